/*
 * Bundles the suit, hat and pacifier slots and passes work on to them. UpdateHandlers binds the
 * slots to their owner, ToJSON and FromJSON carry them to and from the record, and Apply picks a
 * slot by the item's id.
 */
#include "characters/wearables/wear/NewBornBabyWearablesData.h"

#include "engine/scene/Fields.h"
#include "characters/wearables/RecordKey.h"
#include "characters/wearables/wear/IOPacifier.h"
#include "characters/wearables/wear/NewBornBabyWear.h"
#include "characters/wearables/wear/WearRecord.h"

namespace Game::inline Characters {

void NewBornBabyWearablesData::UpdateHandlers(PaletteObject* character) {
  // The suit goes first and throws when there is none; the hat and pacifier are then not set up
  // and initialized is not set.
  newBabyWearHandler.Init(character);
  headWearHandler.Init(character);
  pacifierHandler.Init(character);
  initialized = true;
}

nlohmann::json NewBornBabyWearablesData::ToJSON(PaletteObject*) {
  nlohmann::json record = nlohmann::json::object();
  record["bodyWear"] = newBabyWearHandler.ToJSON();
  record["headWear"] = headWearHandler.ToJSON();
  record["pacifier"] = pacifierHandler.ToJSON();
  return record;
}

void NewBornBabyWearablesData::FromJSON(const nlohmann::json& record) {
  headWearHandler.FromJSON<IOSimple>(RecordKey(record, "headWear"));
  pacifierHandler.FromJSON<IOPacifier>(RecordKey(record, "pacifier"));
  newBabyWearHandler.FromJSON<NewBornBabyWear>(RecordKey(record, "bodyWear"));
}

bool NewBornBabyWearablesData::Apply(Core::IObject* object) {
  auto* item = dynamic_cast<IOSimple*>(object);
  if (!item) return false;
  switch (item->id) {
    case Core::ID::NEWBORN_HEADWEAR: return headWearHandler.Apply(item);
    case Core::ID::BABY_PACIFIER: return pacifierHandler.Apply(item);
    case Core::ID::NEW_BORN_BABY_WEAR: return newBabyWearHandler.Apply(item);
    // An item of another kind is refused with false, and no slot changes.
    default: return false;
  }
}

bool NewBornBabyWearablesData::OnRemoveExternally(Core::IEntity* child) {
  auto* item = dynamic_cast<IOSimple*>(child);
  if (!item) return false;
  // The hat slot is asked first, and the pacifier slot only if that one did not take the item off.
  // The suit slot is not asked, so removing a suit returns false here.
  return WearRecord::TakeOff(headWearHandler, item) || WearRecord::TakeOff(pacifierHandler, item);
}

void NewBornBabyWearablesData::SerializeFields(engine::Fields& f) {
  f.object("newBabyWearHandler", [&](engine::Fields& g) { newBabyWearHandler.SerializeFields(g); });
  f.object("headWearHandler", [&](engine::Fields& g) { headWearHandler.SerializeFields(g); });
  f.object("pacifierHandler", [&](engine::Fields& g) { pacifierHandler.SerializeFields(g); });
}

}  // namespace Game::Characters
