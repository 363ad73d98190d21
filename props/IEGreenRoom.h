#pragma once
// A changing booth with several interiors and a row of buttons, one per
// interior. Choosing another interior puts the characters in the booth out,
// drops the curtain, swaps the interior and raises the curtain again; taps
// on the buttons are ignored meanwhile. The entities inside (hangers, say)
// are saved with the booth, one "children" entry each, null for none.
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/routine/Routine.h"
#include "props/TapData.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Objects { class IEWallOnly; }
namespace Game::inline Props {

class IEToggleButtonGroup;

class IEGreenRoom : public Core::IObject {
  ENGINE_COMPONENT(IEGreenRoom)
 public:
  // Curtain heights (local y): down over the booth, and up out of the way.
  static constexpr float kCurtainDown = 1.32f;
  static constexpr float kCurtainUp = 13.41f;
  static constexpr float kCurtainSeconds = 2.0f;
  static constexpr float kSwapPause = 0.32f;
  static constexpr float kCurtainZ = -36.0f;

  // --- authored ---
  std::vector<engine::Ref<engine::SceneObject>> rooms;
  std::vector<engine::Ref<Core::IEntity>> allEntities;
  engine::Ref<engine::Transform> curtain;
  engine::Ref<IEToggleButtonGroup> buttonGroup;
  // Swallows taps while a swap runs.
  engine::Ref<engine::SceneObject> blocker;
  engine::Ref<IEWallOnly> greenWall;
  std::string roomChangingSound;

  // --- state ---
  engine::RoutineHandle swap;
  engine::Ref<engine::SceneObject> currentRoom;

  bool IsSwapping() const { return swap.IsRunning(); }

  void Init() override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnBackButton() override;

  void ChangeRoom(TapData tapData);
  // Every adult in the booth stands and is set down below it.
  void RemoveCharacterFromRoom();

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Swap(TapData tapData);
};

}  // namespace Game::Props