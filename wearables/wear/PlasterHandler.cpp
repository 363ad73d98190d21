/*
 * Runs the plaster slots side by side. places[i] takes its name from kPlaces[i] in both the saved
 * record and the authored fields, so a place's settings and its plaster stay matched.
 */
#include "wearables/wear/PlasterHandler.h"

#include "engine/scene/Fields.h"
#include "wearables/wear/WearRecord.h"

namespace Game {

void PlasterHandler::Init(PaletteObject* owner) {
  for (auto& p : places) p.Init(owner);
}

bool PlasterHandler::OnRemoveExternally(IOSimple* item) {
  for (auto& p : places)
    if (WearRecord::TakeOff(p, item)) return true;
  return false;
}

nlohmann::json PlasterHandler::ToJSON() {
  nlohmann::json record = nlohmann::json::object();
  // Keeps only the GUID: {"guid": "abc"} in place 4 becomes "facePlaster": "abc".
  for (size_t i = 0; i < places.size(); ++i) record[kPlaces[i]] = places[i].ToJSON()["guid"];
  return record;
}

void PlasterHandler::FromJSON(const nlohmann::json& record) {
  // A non-object record changes nothing, unlike in BandAidWearHandler, which empties its places.
  if (!record.is_object()) return;
  for (size_t i = 0; i < places.size(); ++i)
    if (auto it = record.find(kPlaces[i]); it != record.end())
      places[i].FromJSON<IOSimple>(nlohmann::json{{"guid", *it}});
}

void PlasterHandler::SerializeFields(engine::Fields& f) {
  for (size_t i = 0; i < places.size(); ++i) f.object(kPlaces[i], [&](engine::Fields& g) { places[i].SerializeFields(g); });
}

}  // namespace Game
