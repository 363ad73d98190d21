#pragma once
// The plaster places of an adult (left hand, right hand, left leg, right leg,
// face), one plaster each. A dropped plaster goes on the first free place it
// overlaps, in that order, and treats that place's thought; dropped away from
// the body it goes on the first free place and treats nothing; with every
// place taken it falls below the character. A face plaster hides the hair
// until it comes off. The record names each place's plaster by asset GUID; a
// missing name keeps the place.
#include <array>

#include "characters/wearables/wear/SlotWearHandler.h"

namespace engine {
class BoxCollider2D;
}

namespace Game::inline Characters {

class IOPlaster;

class PlasterHandler {
 public:
  enum class Look { Hand, Leg, Face };

  // One plaster place: its anchor, and the area of the body it covers.
  class Place : public SlotWearHandler {
   public:
    // Authored.
    engine::Ref<engine::BoxCollider2D> area;
    Look look = Look::Hand;
    int thought = 0;

    // The plaster takes this place's look and touch area.
    void Dress(IOPlaster* plaster) const;
    void TreatThought() const { CheckThought(thought); }
    void SerializeFields(engine::Fields& f) override;
  };

  static constexpr std::array<const char*, 5> kPlaces{"leftHandPlaster", "rightHandPlaster", "leftLegPlaster",
                                                      "rightLegPlaster", "facePlaster"};
  static constexpr size_t kFace = 4;
  // Authored, in kPlaces order.
  std::array<Place, 5> places;

  void Init(PaletteObject* owner);
  // Always taken: onto a place, or dropped below the character when all are full.
  bool Apply(IOSimple* item);
  // Onto the first free place wherever it was dropped; false when all are full.
  bool ApplyAnyone(IOSimple* item);
  bool OnRemoveExternally(IOSimple* item);
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f);

 private:
  void Wear(size_t place, IOPlaster* plaster);
  void ScaleHair(float scale, float seconds);
  engine::Ref<PaletteObject> owner_;
};

}  // namespace Game::Characters