/*
 * Runs a set of band-aid places as one wear handler: calls are spread over the slots vector, and
 * the index in it ties a place to its thought and its record key. Init gives a place its thought
 * before the slot's own set-up, and Style passes that thought on to the base slot. Records go by
 * index, so reordering the authored places changes where saved band-aids end up.
 */
#include "characters/wearables/wear/BandAidWearHandler.h"

#include "engine/scene/Fields.h"
#include "characters/wearables/wear/BandAid.h"
#include "characters/wearables/wear/WearRecord.h"

namespace Game::inline Characters {

namespace {
std::string KeyOf(size_t i) { return "guid_" + std::to_string(i); }

// BandAid1, BandAid2, BandAid3; further places treat nothing.
int ThoughtOf(size_t i) {
  // Index 1 gives 41; index 3 is past the table and gives 0.
  static constexpr int kThoughts[] = {31, 41, 42};
  return i < std::size(kThoughts) ? kThoughts[i] : 0;
}

// A fifth of the way back to upright, once: a band-aid keeps a little of
// the tilt it had.
void Straighten(IOSimple* item) {
  // A tilt of 30 degrees becomes 24 after one call.
  item->SetLocalRotation(engine::Quaternion::Slerp(item->LocalRotation(), engine::Quaternion::identity(), 0.2f));
}
}  // namespace

SlotWearHandler::SlotStyle BandAidWearHandler::Place::Style() const {
  SlotStyle s;
  s.thought = thought;
  return s;
}

void BandAidWearHandler::Place::OnWorn(IOSimple* item) { Straighten(item); }

void BandAidWearHandler::Place::OnTakenOff(IOSimple* item) { Straighten(item); }

void BandAidWearHandler::Init(PaletteObject* owner) {
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].thought = ThoughtOf(i);
    slots[i].Init(owner);
  }
}

bool BandAidWearHandler::Apply(IOSimple* item, int index) {
  if (!item) return false;
  if (index < 0) {
    // With place 0 taken and place 1 free, the item goes to place 1.
    for (auto& s : slots)
      if (!s.current) return s.Apply(item);
    return false;
  }
  if (static_cast<size_t>(index) >= slots.size()) return false;
  return slots[static_cast<size_t>(index)].Apply(item);
}

bool BandAidWearHandler::OnRemoveExternally(IOSimple* item) {
  bool found = false;
  // TakeOff stands before the ||, so the places after a match are still asked.
  for (auto& s : slots) found = WearRecord::TakeOff(s, item) || found;
  return found;
}

nlohmann::json BandAidWearHandler::ToJSON() {
  nlohmann::json record = nlohmann::json::object();
  for (size_t i = 0; i < slots.size(); ++i) {
    const IOSimple* item = slots[i].current.get();
    record[KeyOf(i)] = item ? item->PrefabGuid() : std::string("none");
  }
  return record;
}

void BandAidWearHandler::FromJSON(const nlohmann::json& record) {
  static const nlohmann::json kEmpty{{"guid", "none"}};
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string key = KeyOf(i);
    // A missing, non-text or empty value is loaded as "none", so the place does not keep what it
    // held.
    if (record.is_object() && record.contains(key) && record[key].is_string() && !record[key].get<std::string>().empty())
      slots[i].FromJSON<BandAid>(nlohmann::json{{"guid", record[key]}});
    else
      slots[i].FromJSON<BandAid>(kEmpty);
  }
}

void BandAidWearHandler::SerializeFields(engine::Fields& f) { f.objects("slots", slots); }

}  // namespace Game::Characters
