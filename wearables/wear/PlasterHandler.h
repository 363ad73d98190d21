#pragma once
// The plaster places of an adult (hands, legs, face), one plaster each. The
// record names each place's plaster by GUID; a missing name keeps the place.
#include <array>

#include "wearables/wear/SlotWearHandler.h"

namespace Game {

class PlasterHandler {
 public:
  static constexpr std::array<const char*, 5> kPlaces{"leftHandPlaster", "rightHandPlaster", "leftLegPlaster",
                                                      "rightLegPlaster", "facePlaster"};
  // Authored, in kPlaces order.
  std::array<SlotWearHandler, 5> places;

  void Init(PaletteObject* owner);
  bool OnRemoveExternally(IOSimple* item);
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game
