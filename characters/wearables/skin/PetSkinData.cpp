/*
 * Passes one list of eight key and handler pairs to saving, loading and the authored settings, so
 * the three cannot drift apart in their names. Loading hands each handler its own node and keeps a
 * copy of the whole record; saving starts from that copy and lays the handlers' current nodes over
 * it.
 */
#include "characters/wearables/skin/PetSkinData.h"

#include "engine/platform/Log.h"
#include "characters/wearables/RecordKey.h"
#include "characters/wearables/skin/SkinRecord.h"

namespace Game::inline Characters {

template <class F>
void PetSkinData::Each(F&& f) {
  f("faceHandler", static_cast<SkinHandler&>(faceHandler));
  f("mouthHandler", static_cast<SkinHandler&>(mouthHandler));
  f("eyeHandler", static_cast<SkinHandler&>(eyeHandler));
  f("noseHandler", static_cast<SkinHandler&>(noseHandler));
  f("eyebrowHandler", static_cast<SkinHandler&>(eyebrowHandler));
  f("earHandler", static_cast<SkinHandler&>(earHandler));
  f("bodyHandler", static_cast<SkinHandler&>(bodyHandler));
  f("tailHandler", static_cast<SkinHandler&>(tailHandler));
}

void PetSkinData::Init(PaletteObject* pet) {
  petBehaviour = pet;
  faceHandler.Init(pet);
  mouthHandler.Init(pet);
  eyeHandler.Init(pet);
  noseHandler.Init(pet);
  eyebrowHandler.Init(pet);
  earHandler.Init(pet);
  tailHandler.Init(pet);
  bodyHandler.Init(pet);
}

nlohmann::json PetSkinData::ToJSON() {
  // Starting from the kept record carries unknown keys through a save; a handler that holds no
  // record writes null under its key.
  nlohmann::json record = kept_;
  Each([&](const char* key, SkinHandler& h) { record[key] = h.ToJSON(); });
  return record;
}

void PetSkinData::FromJSON(const nlohmann::json& record) {
  if (!record.is_null() && !record.is_object()) {
    engine::Log::Warning("Pet skin record is not an object; the pet keeps its looks");
    return;
  }
  if (record.is_object()) kept_ = record;
  Each([&](const char* key, SkinHandler& h) {
    // A null node is skipped, so that handler keeps the record and look it already has.
    if (const nlohmann::json& node = RecordKey(record, key); !node.is_null()) h.FromJSON(node);
  });
}

void PetSkinData::SerializeFields(engine::Fields& f) {
  Each([&](const char* key, SkinHandler& h) { SkinRecord::Handler(f, key, h); });
}

}  // namespace Game::Characters
