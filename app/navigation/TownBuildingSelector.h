#pragma once
// A building slot of the custom town. Its building (picture and scene) is
// kept in "building.json" under the slot's object name; an empty slot shows
// its authored picture and, when tapped, lets the child pick a building.
#include <functional>

#include "foundation/config/TownNames.h"
#include "app/navigation/SceneSelectionItem.h"
#include "engine/ui/Signal.h"

namespace Game::inline Foundation { struct BuildingData; }
namespace Game::inline App {


class TownBuildingSelector : public SceneSelectionItem {
  ENGINE_COMPONENT(TownBuildingSelector)
 public:
  // The placement file, a JSON object: slot name -> {"scene": <scene name>, ...}.
  static constexpr const char* BuildingJsonPath = "building.json";
  // Pause between recording a building and showing it, seconds.
  static constexpr float kPlaceDelay = 0.225f;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // Raised on a tap outside edit mode; true would mean an empty slot (the
  // tutorial listens).
  engine::Signal<bool> onSlotAreaTapped;
  // Asked when an empty slot is tapped; the town screen opens its popup.
  std::function<void(TownBuildingSelector*)> onEmptySlotTapped;

  TownNames GetTownName() const { return TownNames::Blank; }
  // Shows the building and fits both colliders to its picture; the slot then
  // opens that building's room.
  void SetTown(const BuildingData& data);
  // Records the building for this slot (writing the file when saveJson) and
  // shows it a moment later. Null only closes the current popup.
  void SetBuilding(const BuildingData* data, bool saveJson);
  void PlayParticleEffect(bool /*playSound*/) {}
  // No building placed yet.
  bool IsEmpty() const { return sceneName.empty(); }

  // Reads "building.json" as an object; a file that is not one is logged and
  // moved aside, and reads as {}.
  static nlohmann::json ReadPlacements();

  void OnCreated() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SetAsSlot() override {}
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Place(BuildingData data, bool saveJson);
};

}  // namespace Game::App