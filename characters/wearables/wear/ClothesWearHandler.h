#pragma once
// Base of the clothes slots of adults and toddlers. A character always wears
// some clothes: set-up falls back to the packaged no-clothes outfit, and a
// character with neither raises "<kind> is missing in <name>", which leaves
// it out of the room. Putting clothes on is the only way to take clothes off:
// the old outfit comes out active beside the wearer and is dropped there.
// The slot writes {"guid"} of the worn outfit, or {} when there is none.
#include <string>

#include "characters/wearables/wear/GarmentParts.h"
#include "characters/wearables/wear/SpriteCopyWearHandler.h"

namespace Game::inline Characters {

class ClothesWearHandler : public SpriteCopyWearHandler {
 public:
  // Authored: played as clothes go on.
  std::string applySound = "Clothes Wear";
  // The outfit being put on, only while Apply runs (the wearer leaves it
  // out when it finds a pile for the old one).
  engine::Ref<IOSimple> bodyWearToBeApplied;
  // Authored: the wearer's part renderers.
  PartRenderers renderers;

  // Makes the outfit (or the no-clothes one) live and puts it on quietly.
  // Throws std::runtime_error when there is nothing to wear.
  void Init(PaletteObject* owner);
  // The outfit goes on; the effect shows only when playVfx. Always taken.
  bool Apply(IOSimple* garment, bool playVfx);
  // The worn outfit leaves the slot, active and loose at the top of the
  // room, for the caller to put down; the limbs keep its look until the
  // next outfit goes on. Null when nothing live is worn.
  IOSimple* TakeOff();
  nlohmann::json ToJSON() override;
  // A missing or empty record keeps the slot; a GUID neither worn nor
  // resolvable leaves it for the no-clothes outfit.
  void Load(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f) override;

  // Where the switch effect appears, from the wearer's position.
  static constexpr engine::Vector3 kVfxOffset{0, 1, -0.75f};
  // Seconds the effect's object lives.
  static constexpr float kVfxLifetime = 2.0f;

 protected:
  // The parts of an outfit this slot wears; none for anything else.
  virtual const GarmentSprites* PartsOf(const IOSimple* item) const = 0;
  virtual GarmentFit Fit() const = 0;
  virtual const char* NoClothesPath() const = 0;
  virtual const char* MissingMessage() const = 0;
  virtual IOSimple* LoadGarment(const std::string& guid) const = 0;

 private:
  // The no-clothes outfit when the slot is empty.
  void FallBack();
  void PlaySwitchEffect() const;
};

}  // namespace Game::Characters