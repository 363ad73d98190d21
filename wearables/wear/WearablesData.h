#pragma once
// What an adult wears, one handler per slot, saved as the "wearables" value
// of its record. The adult sends a wearable released over it to Apply, and a
// child that leaves it to OnRemoveExternally; both route by the item's kind.
#include <nlohmann/json.hpp>

#include "wearables/wear/BandAidWearHandler.h"
#include "wearables/wear/EyeWearHandler.h"
#include "wearables/wear/GloveHandler.h"
#include "wearables/wear/GloveWear.h"
#include "wearables/wear/IOSalineBand.h"
#include "wearables/wear/MaskWear.h"
#include "wearables/wear/HeadWearHandler.h"
#include "wearables/wear/MaskWearHandler.h"
#include "wearables/wear/PlasterHandler.h"
#include "wearables/wear/SalineBandHandler.h"
#include "wearables/wear/BodyWearHandler.h"
#include "wearables/wear/FootWearHandler.h"
#include "wearables/wear/StethoscopeHandler.h"
#include "wearables/wear/WearablesData_Base.h"

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game {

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

}  // namespace Game
