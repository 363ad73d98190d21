#pragma once
// A room mode (play or build). Both handlers live inside the room's root, so
// they always exist; the room makes one of them active at load. The layers
// that own the modes register their makers (SystemHandlerFactory.h).
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Fields;
}

namespace Core {

class IEntity;
class IObject;
class InteractiveSystem;

class ISystemHandler {
 public:
  virtual ~ISystemHandler() = default;

  InteractiveSystem* iSystem = nullptr;

  // The handler's part of the room load, with its own part of the room
  // file (an empty object when the file has none).
  virtual engine::Routine OnSceneLoaded(nlohmann::json configData, nlohmann::json part);
  // The handler's part of the unload save: it may fill `part` (null when it
  // writes nothing), which the room file keeps under the handler's key.
  virtual engine::Routine OnSceneUnload(nlohmann::json* part);
  // The camera's local position for this frame.
  virtual engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) = 0;
  virtual engine::Routine OnEnter(ISystemHandler* prev);
  virtual engine::Routine OnExit(ISystemHandler* next);
  // Re-initialises the room's entities for `next`, then exits and enters.
  virtual engine::Routine SwitchTo(ISystemHandler* next);
  // The mode set-up of one entity.
  virtual void InitIEntity(IEntity* iEntity) = 0;

  // The handler's authored parts, read and written with the room's fields.
  virtual void SerializeFields(engine::Fields& f);
  // Once the room's entities are fetched, before they start.
  virtual void OnEntitiesFetched() {}
  // The pause save: fills the handler's `part` of the room file, as the
  // unload does, and writes its own files.
  virtual void SaveOnPause(nlohmann::json& part);
  // The mode's palette, once the load has made one.
  virtual IObject* Palette() const { return nullptr; }
  // Takes the palette off screen (a room under construction shows none).
  virtual void HidePalette() {}
  // The back key; true when the handler kept it.
  virtual bool OnBack() { return false; }
  // A tap on the empty room.
  virtual void OnEmptySpaceTap() {}
  // True for an entity whose record this handler writes itself (a fixed
  // scene item), so the room's "items" leave it out and it is restored once.
  virtual bool WritesRecordOf(const IEntity*) const { return false; }
};

}  // namespace Core
