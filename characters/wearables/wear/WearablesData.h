#pragma once
// What an adult wears, one handler per slot, saved as the "wearables" value
// of its record. The adult sends a wearable released over it to Apply, and a
// child that leaves it to OnRemoveExternally; both route by the item's kind.
#include <nlohmann/json.hpp>

#include "characters/wearables/wear/BandAidWearHandler.h"
#include "characters/wearables/wear/EyeWearHandler.h"
#include "characters/wearables/wear/GloveHandler.h"
#include "characters/wearables/wear/GloveWear.h"
#include "characters/wearables/wear/IOSalineBand.h"
#include "characters/wearables/wear/MaskWear.h"
#include "characters/wearables/wear/HeadWearHandler.h"
#include "characters/wearables/wear/MaskWearHandler.h"
#include "characters/wearables/wear/NeckWearHandler.h"
#include "characters/wearables/wear/WaistWearHandler.h"
#include "characters/wearables/wear/PlasterHandler.h"
#include "characters/wearables/wear/SalineBandHandler.h"
#include "characters/wearables/wear/BodyWearHandler.h"
#include "characters/wearables/wear/FootWearHandler.h"
#include "characters/wearables/wear/StethoscopeHandler.h"
#include "characters/wearables/wear/WearablesData_Base.h"

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game::inline Characters {

class CharacterBehaviour;

class WearablesData : public WearablesData_Base {
 public:
  HeadWearHandler headWearHandler;
  EyeWearHandler eyeWearHandler;
  BodyWearHandler bodyWearHandler;
  FootWearHandler footWearHandler;
  MaskWearHandler maskWearHandler;
  BandAidWearHandler bandAidWearHandler;
  GloveHandler rightGloveHandler;
  GloveHandler leftGloveHandler;
  SalineBandHandler salineBandHandler;
  StethoscopeHandler stethoscopeHandler;
  PlasterHandler plasterHandler;
  // A scarf or tie at the neck, a swim ring round the waist.
  NeckWearHandler neckWearHandler;
  WaistWearHandler waistWearHandler;

  void UpdateHandlers(PaletteObject* character) override;
  nlohmann::json ToJSON(CharacterBehaviour* character);
  // Before set-up. A missing key leaves its slot as it is, except the
  // band-aid places, which are emptied.
  void FromJSON(const nlohmann::json& record, CharacterBehaviour* character = nullptr);

  // The release of a wearable over the adult: true when a slot took it.
  // Hats are refused while the adult lies in bed; gloves go right, then left.
  bool Apply(Core::IObject* item);
  // A child left the adult: true when it was worn in a slot.
  bool OnRemoveExternally(Core::IEntity* child);

  // The authored settings of every slot.
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game::Characters