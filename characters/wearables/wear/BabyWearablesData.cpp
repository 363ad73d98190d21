/*
 * Directs a toddler's five wear slots: hat, pacifier, glasses, shoes and clothes. An item put on
 * is sent by its id to one slot, whose answer goes back to the caller. Saving and loading use the
 * same five record keys, while the authored settings sit under longer names ending in "Handler".
 * UpdateHandlers gives the slots their owner and then marks the data as initialized.
 */
#include "characters/wearables/wear/BabyWearablesData.h"

#include "engine/scene/Fields.h"
#include "characters/wearables/RecordKey.h"
#include "characters/wearables/wear/IOPacifier.h"
#include "characters/wearables/wear/FootWear.h"
#include "characters/wearables/wear/WearRecord.h"

namespace Game::inline Characters {

void BabyWearablesData::UpdateHandlers(PaletteObject* character) {
  headWearHandler.Init(character);
  pacifierHandler.Init(character);
  eyeWearHandler.Init(character);
  footWearHandler.Init(character);
  bodyWearHandler.Init(character);
  initialized = true;
}

nlohmann::json BabyWearablesData::ToJSON(PaletteObject*) {
  nlohmann::json record = nlohmann::json::object();
  // These keys must match the ones FromJSON reads, or a worn item would be lost on reload.
  record["headWear"] = headWearHandler.ToJSON();
  record["pacifier"] = pacifierHandler.ToJSON();
  record["eyeWear"] = eyeWearHandler.ToJSON();
  record["footWear"] = footWearHandler.ToJSON();
  record["bodyWear"] = bodyWearHandler.ToJSON();
  return record;
}

void BabyWearablesData::FromJSON(const nlohmann::json& record) {
  // The type argument names the class each slot asks for; the shoes use the general FootWear,
  // which the toddler's shoes derive from.
  headWearHandler.FromJSON<IOSimple>(RecordKey(record, "headWear"));
  pacifierHandler.FromJSON<IOPacifier>(RecordKey(record, "pacifier"));
  eyeWearHandler.FromJSON(RecordKey(record, "eyeWear"));
  footWearHandler.FromJSON<FootWear>(RecordKey(record, "footWear"));
  bodyWearHandler.Load(RecordKey(record, "bodyWear"));
}

bool BabyWearablesData::Apply(Core::IObject* object) {
  auto* item = dynamic_cast<IOSimple*>(object);
  // Anything that is not a simple item, null included, is turned down before its id is read.
  if (!item) return false;
  switch (item->id) {
    case Core::ID::BABY_PACIFIER: return pacifierHandler.Apply(item);
    case Core::ID::BABYHEADWEAR: return headWearHandler.Apply(item);
    case Core::ID::BABYEYEWEAR: return eyeWearHandler.Apply(item);
    case Core::ID::BABYBODYWEAR: return bodyWearHandler.Apply(item, true);
    case Core::ID::BABYFOOTWEAR: return footWearHandler.Apply(item, false);
    // An id outside the five kinds is refused and no slot is touched.
    default: return false;
  }
}

bool BabyWearablesData::OnRemoveExternally(Core::IEntity* child) {
  auto* item = dynamic_cast<IOSimple*>(child);
  if (!item) return false;
  // The slots are tried in this order and the search ends at the first that reports success. Shoes
  // and clothes are not tried, so removing one of those gives false here.
  return WearRecord::TakeOff(pacifierHandler, item) || WearRecord::TakeOff(headWearHandler, item) ||
         WearRecord::TakeOff(eyeWearHandler, item);
}

void BabyWearablesData::SerializeFields(engine::Fields& f) {
  f.object("headWearHandler", [&](engine::Fields& g) { headWearHandler.SerializeFields(g); });
  f.object("pacifierHandler", [&](engine::Fields& g) { pacifierHandler.SerializeFields(g); });
  f.object("eyeWearHandler", [&](engine::Fields& g) { eyeWearHandler.SerializeFields(g); });
  f.object("footWearHandler", [&](engine::Fields& g) { footWearHandler.SerializeFields(g); });
  f.object("bodyWearHandler", [&](engine::Fields& g) { bodyWearHandler.SerializeFields(g); });
}

}  // namespace Game::Characters
