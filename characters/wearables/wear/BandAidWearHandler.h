#pragma once
// The band-aid places of an adult: several places on the body, each holding
// one band-aid. A dropped band-aid takes the first free place, and each of
// the first three places treats its own band-aid thought. The record has one
// key per place, "guid_" and the place's index, naming the band-aid's asset;
// a record without a key for a place leaves that place empty.
#include <vector>

#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class BandAidWearHandler {
 public:
  // One band-aid place: an ordinary slot whose thought depends on its index.
  class Place : public SlotWearHandler {
   public:
    int thought = 0;

   protected:
    SlotStyle Style() const override;
    void OnWorn(IOSimple* item) override;
    void OnTakenOff(IOSimple* item) override;
  };

  // Authored: one per place, each with its anchor.
  std::vector<Place> slots;

  void Init(PaletteObject* owner);
  // Into place `index`, or the first free one for -1; false when there is
  // none free (or no such place). A band-aid already there is dropped.
  bool Apply(IOSimple* item, int index = -1);
  // True when the item was in one of the places.
  bool OnRemoveExternally(IOSimple* item);
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game::Characters