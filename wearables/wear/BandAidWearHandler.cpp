/*
 * Spreads band-aids over a list of slots and converts between their separate records and one flat
 * one. A place's index fixes its key, so reordering the slots moves saved band-aids.
 */
#include "wearables/wear/BandAidWearHandler.h"

#include "engine/scene/Fields.h"
#include "wearables/wear/WearRecord.h"

namespace Game {

namespace {
std::string KeyOf(size_t i) { return "guid_" + std::to_string(i); }
}  // namespace

void BandAidWearHandler::Init(PaletteObject* owner) {
  for (auto& s : slots) s.Init(owner);
}

bool BandAidWearHandler::Apply(IOSimple* item) {
  // The first free place decides: its answer is returned even when false, and later places are not
  // tried.
  for (auto& s : slots)
    if (!s.current) return s.Apply(item);
  return false;
}

bool BandAidWearHandler::OnRemoveExternally(IOSimple* item) {
  for (auto& s : slots)
    if (WearRecord::TakeOff(s, item)) return true;
  return false;
}

nlohmann::json BandAidWearHandler::ToJSON() {
  nlohmann::json record = nlohmann::json::object();
  // Unwraps the slot's record: {"guid": "abc"} in slot 1 becomes "guid_1": "abc".
  for (size_t i = 0; i < slots.size(); ++i) record[KeyOf(i)] = slots[i].ToJSON()["guid"];
  return record;
}

void BandAidWearHandler::FromJSON(const nlohmann::json& record) {
  static const nlohmann::json kEmpty{{"guid", "none"}};
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string key = KeyOf(i);
    // A non-object record or a non-string value also ends in "none", not just a missing key.
    if (record.is_object() && record.contains(key) && record[key].is_string())
      slots[i].FromJSON<IOSimple>(nlohmann::json{{"guid", record[key]}});
    else
      slots[i].FromJSON<IOSimple>(kEmpty);
  }
}

void BandAidWearHandler::SerializeFields(engine::Fields& f) { f.objects("slots", slots); }

}  // namespace Game
