#pragma once
// The band-aid slots of an adult: several places on the body, each holding
// one band-aid. A dropped band-aid takes the first free place. The record has
// one key per place, "guid_" and the place's index; a record without a key
// for a place leaves that place empty.
#include <vector>

#include "wearables/wear/SlotWearHandler.h"

namespace Game {

class BandAidWearHandler {
 public:
  // Authored: one per place, each with its anchor.
  std::vector<SlotWearHandler> slots;

  void Init(PaletteObject* owner);
  // Into the first free place; false when all are taken.
  bool Apply(IOSimple* item);
  // True when the item was in one of the places.
  bool OnRemoveExternally(IOSimple* item);
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game
