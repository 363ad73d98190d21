#pragma once
// The town map's "new content" popup: once per app version, when the child
// first presses play (and only for a major update), it presents the pet
// clinic and opens it on request.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
}

namespace Game::inline App {

class NewContentHandler : public engine::Component {
  ENGINE_COMPONENT(NewContentHandler)
 public:
  static constexpr const char* NewContentKey = "NewContentAvailable";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> mainPanel;
  engine::Ref<engine::SceneObject> buttonPanel;
  float timerToShowButton = 10;
  bool isMajorUpdate = false;
  bool contentPanelOpen = false;
  engine::Signal<> onExitCallBack;

  // The stored answer differs from this version.
  static bool IsNewContentAvailable();
  void CheckForContent();
  void OnContentClick();
  void Cancel();

  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Present();
};

}  // namespace Game::App