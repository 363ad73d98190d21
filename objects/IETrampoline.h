#pragma once
// A trampoline: up to three characters or toys dropped on it bounce on it
// for as long as they stay, each on its own two-second rhythm from the height
// at which it landed. The toys on it are saved with it (characters are saved
// with the character files); the finger never picks the trampoline up.
#include <vector>

#include "core/IObject.h"

namespace engine {
class Animator;
}

namespace Game::inline Objects {

class IETrampoline : public Core::IObject {
  ENGINE_COMPONENT(IETrampoline)
 public:
  static constexpr int kMaxBouncing = 3;
  // Below this height over its start point a bouncer counts as landing.
  static constexpr float kLandingBand = 0.25f;
  // Start points sit just in front of the trampoline.
  static constexpr float kBounceDepth = -0.5f;

  // --- authored ---
  // Bounce height in the trampoline's local units.
  float jumpHeight = 1.5f;
  // Only characters may bounce.
  bool characterOnly = false;
  // Played at each landing; "anim0" when empty.
  std::string jumpState = "anim0";

  // --- state ---
  std::vector<engine::Ref<Core::IObject>> child;
  std::vector<engine::RoutineHandle> coroutine;
  engine::Ref<engine::Animator> animator;
  // Landings seen, for every bouncer together.
  int landings = 0;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

  // Local height of a bouncer that started at `startY`, `t` seconds in:
  // at the start at t = 0, 2, 4..., `jumpHeight` higher at t = 1, 3...
  float BounceHeight(float startY, float t) const;

 private:
  void StartBounce(Core::IObject* o, engine::Vector3 start);
  engine::Routine Jump(engine::Ref<Core::IObject> obj, engine::Vector3 p);
};

}  // namespace Game::Objects