#pragma once
// Brings a design into a room. When the room opens with an "objectPath" in
// its configuration (the object creator hands back what was made from the
// room's design button), the camera pans to the spawn point, a poof plays
// and the design drops there like any item let go. Touch is off only from
// the end of the pan to the drop.
#include <string>

#include <nlohmann/json.hpp>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Game::inline Creators {

class HandleCreatorEntityFromLevelSelectScene : public Core::IObject {
  ENGINE_COMPONENT(HandleCreatorEntityFromLevelSelectScene)
 public:
  static constexpr const char* kObjectPathKey = "objectPath";
  static constexpr double kStartDelay = 0.425, kPoofDelay = 0.15;
  static constexpr float kSpawnZ = -45;

  // --- authored ---
  engine::Ref<engine::Transform> spawnPointInScene;
  engine::Ref<engine::ParticleSystem> poofVfx;

  void OnCreated() override {}
  void Init() override;
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void OnReleased() override {}
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

  // Loads the design the configuration names; nothing for none, for a path
  // outside the creator's folder or for one that loads nothing.
  void HandleCreatorEntity(const nlohmann::json& config);
  engine::Routine PlaceCreatorEntityInsideSceneCoroutine(engine::Ref<Core::IObject> object);

 private:
  int listener_ = -1;
  engine::Ref<Core::InteractiveSystem> listenedRoom_;
};

}  // namespace Game::inline Creators
