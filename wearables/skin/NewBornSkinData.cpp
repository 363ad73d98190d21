/*
 * Handles a new-born's feature handlers as one skin record. Writing, reading and field set-up pass
 * SkinRecord the same handlers in the same order, so a new feature has to join all three calls.
 */
#include "wearables/skin/NewBornSkinData.h"

#include "wearables/skin/SkinRecord.h"

namespace Game {

void NewBornSkinData::Init(PaletteObject* owner) {
  character = owner;
  bodyColorHandler.Init(owner);
  eyeHandler.Init(owner);
  mouthHandler.Init(owner);
  eyebrowHandler.Init(owner);
}

nlohmann::json NewBornSkinData::ToJSON() {
  // Starts as an object, so the result is {} rather than null if nothing is written.
  nlohmann::json record = nlohmann::json::object();
  SkinRecord::Write(record, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
  return record;
}

void NewBornSkinData::FromJSON(const nlohmann::json& record) {
  SkinRecord::Read(record, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
}

void NewBornSkinData::SerializeFields(engine::Fields& f) {
  SkinRecord::Settings(f, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
}

}  // namespace Game
