#pragma once
// A fixed object of a room through which characters travel to another room.
// The characters standing in it leave with the player when it opens its
// target room (they wait in the portal tab of the scene tabs), and in the
// target room they come out of that room's portal. The lift is a portal
// with its own load.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace Game::inline Characters {

class PaletteObject;

class Portal : public Core::IObject {
  ENGINE_COMPONENT(Portal)
 public:
  // --- authored ---
  std::string sceneName;
  // The target room's id without slot prefix.
  std::string sceneID;
  // Value names of IslandNames and TownNames.
  std::string islanName;
  std::string townName;
  // The portal tab that departures fill.
  std::string portalKey = "Portal";
  // The lift's floors, by floor number.
  std::vector<std::string> sceneList;
  // Where arrivals stand and where departures are looked for; the portal's
  // own node when not set.
  engine::Ref<engine::Transform> slot;

  // --- run time ---
  // The riders of the lift.
  std::vector<engine::Ref<Core::IObject>> Characters;

  // The room id a trip opens: the current room's slot prefix + sceneID.
  // sceneID itself is left as authored, so every trip prefixes it once.
  std::string TargetSceneId() const;
  // The configuration of the trip to the target room.
  nlohmann::json TripConfig() const;
  // The target room has no build mode (its scene description says so).
  bool TargetIsPlayOnly() const;

  // Travel: the characters standing here go into the portal tab, the
  // history becomes home screen and town map, and the target room opens.
  virtual void OpenRandomScene();
  // The trip itself; false when the target room could not be opened (the
  // travellers then stay in this room).
  virtual bool Travel();
  // Moves the characters standing here into the portal tab.
  virtual void SaveTeleporter(const std::string& sceneNames);
  // A floor button of the lift; a plain portal has no floors.
  virtual void OnButtonPress(int /*floorNo*/) {}
  // One arrival (from the portal tab, with its scene state).
  virtual void PortalOut(PaletteObject* character, const nlohmann::json& node);
  // The lift's hand-over record; nothing for a plain portal.
  virtual void SaveToJson() {}
  virtual void LoadFromJson(const nlohmann::json& /*node*/) {}

  engine::Transform* Slot() const;
  // The preferred GUID of the adult whose hand carried the traveller, from
  // its scene state ("" when none).
  static std::string CarrierOf(const nlohmann::json& node);
  // Characters dropped here stand in the portal.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // Never dragged, never tapped itself (a button of the room opens it).
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void Init() override;
  void SerializeFields(engine::Fields& f) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;

 protected:
  // After the load, the arrivals move into the room's tab.
  virtual engine::Routine OnSceneLoad(engine::Ref<PaletteObject> character);
  // The palette objects of the room on screen (none outside play mode).
  std::vector<engine::Ref<PaletteObject>>* RoomCharacters() const;
  // Puts the character into the room's list and the room's tab.
  void JoinRoomTab(PaletteObject* character) const;
  engine::RoutineHandle arrival_;
  // Everyone who came out during this load, for the arrival routine.
  std::vector<engine::Ref<PaletteObject>> arrivals_;
};

}  // namespace Game::Characters