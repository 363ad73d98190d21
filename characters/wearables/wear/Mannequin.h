#pragma once
// The preview body a garment shows while it is held: a set of part renderers
// with no body under them that takes the garment's part sprites and follows
// the garment about. One template serves adult garments, one toddler ones,
// one pet ones.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "characters/wearables/wear/GarmentParts.h"

namespace Game::inline Objects { class IOSimple; }
namespace Game::inline Objects { class IOSimple; }
namespace Game::inline Characters {

class BabyBodyWear;
class BodyWear;
class PetBodyWear;

class Mannequin : public engine::Component {
  ENGINE_COMPONENT(Mannequin)
 public:
  // Where the templates are packaged, for garments whose room has none.
  static constexpr const char* kAdultTemplatePath = "prefabs/characters/bodywear/Mannequin.json";
  static constexpr const char* kBabyTemplatePath = "prefabs/characters/bodywear/BabyBodyWearMannequin.json";
  static constexpr const char* kPetTemplatePath = "prefabs/characters/bodywear/PetWearableMannequin.json";

  // --- authored ---
  // One per part; "lower" is the lower body and "headWear" the cap.
  PartRenderers renderers;

  // --- state ---
  // The garment shown; the preview stands where it is.
  engine::Ref<IOSimple> current;

  // Shows an adult garment's parts; tail, wing and cap keep their sprites.
  // None clears `current` and changes no sprite.
  void SetBodyWear(BodyWear* bodyWear);
  // Shows a toddler garment's parts (no lower body; the cap from its head wear).
  void SetBodyWear(BabyBodyWear* bodyWear);
  // Shows a pet garment's shirt, drape and leg sleeves.
  void SetBodyWear(PetBodyWear* bodyWear);

  void LateUpdate() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters