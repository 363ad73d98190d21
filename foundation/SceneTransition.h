#pragma once
// The loading screen. Made by the scene builder for each load; it picks its
// panel at start (the lift ride when "LiftLoadingScreen" asks for it), and its
// animator plays the enter and exit loops, whose end events call
// OnEnterFinish and OnExitFinish.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
class Prefab;
}  // namespace engine

namespace Game::inline Foundation {

class SceneTransition : public engine::Component {
  ENGINE_COMPONENT(SceneTransition)
 public:
  static constexpr const char* LiftLoadingScreenKey = "LiftLoadingScreen";

  engine::Ref<engine::Animator> animator;
  // The first is the normal loading panel.
  std::vector<std::shared_ptr<engine::Prefab>> loadingPanels;
  std::shared_ptr<engine::Prefab> liftLoadingPanel;
  // Where panels are put (the animated curtain); the object itself when unset.
  engine::Ref<engine::SceneObject> panelParent;
  bool enterFinished = false;
  bool exitFinished = false;
  engine::Signal<> OnEnterEvent;
  engine::Signal<> OnExitEvent;

  // Play the enter (or exit) animation and wait for its end event.
  engine::Routine OnEnter();
  engine::Routine OnExit();
  void OnEnterFinish() { enterFinished = true; }
  void OnExitFinish() { exitFinished = true; }

  // The panel made at start (null before).
  engine::SceneObject* panel() const { return panel_.get(); }

  void Awake() override;
  void Start() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Ref<engine::SceneObject> panel_;
};

}  // namespace Game::Foundation