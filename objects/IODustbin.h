#pragma once
// A dustbin: whatever is dropped into it flies in (and, being respawnable,
// comes back a little later). Its lid, dropped on it, closes it; while the
// lid is on it refuses everything. The finger never picks the bin itself up.
#include <string>

#include "objects/IOSimple.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Objects {

class IODustbin : public IOSimple {
  ENGINE_COMPONENT(IODustbin)
 public:
  // Local height where the lid's bottom rests and thrown-in objects land
  // (y), and the depth offset of the landing point (z).
  engine::Vector3 baseLine{0.0f, 0.5f, 0.1f};
  std::string trashSound;
  // Optional: "anim1" open, "anim0" closed.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> vfxPoof;
  // Authored start value; true while the lid is on.
  bool isClosed = false;
  std::string openSound;
  std::string closeSound;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  // The lid hangs under the bin, out of the room's own list: the bin keeps
  // its record and puts it back on at load.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  // For scene bindings; nothing happens without an animator.
  void PlayOpenAnimation();
  void PlayCloseAnimation();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects