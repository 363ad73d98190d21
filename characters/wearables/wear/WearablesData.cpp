/*
 * Spreads each operation on an adult's wear over the slot handlers. Loading and saving go slot by
 * slot under fixed keys, while Apply and OnRemoveExternally switch on the item's kind to find its
 * slot. A record is loaded first, which leaves templates pending in the slots, and UpdateHandlers
 * then gives the handlers their owner so that these are put on.
 */
#include "characters/wearables/wear/WearablesData.h"

#include "characters/CharacterBehaviour.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/RecordKey.h"
#include "characters/wearables/wear/BodyWear.h"
#include "characters/wearables/wear/FootWear.h"
#include "characters/wearables/wear/IOFloatingTube.h"
#include "characters/wearables/wear/NeckWear.h"
#include "characters/wearables/wear/WearRecord.h"

namespace Game::inline Characters {

// Nothing here tests initialized, so a second call runs every Init again. The flag is set last,
// once all slots have had their turn.
void WearablesData::UpdateHandlers(PaletteObject* character) {
  headWearHandler.Init(character);
  eyeWearHandler.Init(character);
  footWearHandler.Init(character);
  maskWearHandler.Init(character);
  bodyWearHandler.Init(character);
  bandAidWearHandler.Init(character);
  rightGloveHandler.Init(character);
  leftGloveHandler.Init(character);
  salineBandHandler.Init(character);
  stethoscopeHandler.Init(character);
  plasterHandler.Init(character);
  neckWearHandler.Init(character);
  waistWearHandler.Init(character);
  initialized = true;
}

// Every slot gets a key, even an empty one. The base handler writes "none" for an empty slot, and
// that matters at load: a missing "guid" would keep the authored default, while "none" takes it
// off. The keys must match those read in FromJSON.
nlohmann::json WearablesData::ToJSON(CharacterBehaviour*) {
  nlohmann::json record = nlohmann::json::object();
  record["headWear"] = headWearHandler.ToJSON();
  record["eyeWear"] = eyeWearHandler.ToJSON();
  record["footWear"] = footWearHandler.ToJSON();
  record["maskWear"] = maskWearHandler.ToJSON();
  record["bodyWear"] = bodyWearHandler.ToJSON();
  record["bandAidWear"] = bandAidWearHandler.ToJSON();
  record["rightGlove"] = rightGloveHandler.ToJSON();
  record["leftGlove"] = leftGloveHandler.ToJSON();
  record["salineBand"] = salineBandHandler.ToJSON();
  record["stethoscope"] = stethoscopeHandler.ToJSON();
  record["plaster"] = plasterHandler.ToJSON();
  record["neckWear"] = neckWearHandler.ToJSON();
  record["waistWear"] = waistWearHandler.ToJSON();
  return record;
}

// The type argument is the asset type a GUID has to resolve to for that slot; calls without one go
// to a handler's own load. A slot added to ToJSON needs its line here too, or its saved item is
// ignored.
void WearablesData::FromJSON(const nlohmann::json& record, CharacterBehaviour*) {
  headWearHandler.FromJSON<HeadWear>(RecordKey(record, "headWear"));
  eyeWearHandler.FromJSON(RecordKey(record, "eyeWear"));
  footWearHandler.FromJSON<FootWear>(RecordKey(record, "footWear"));
  maskWearHandler.FromJSON<MaskWear>(RecordKey(record, "maskWear"));
  bodyWearHandler.Load(RecordKey(record, "bodyWear"));
  bandAidWearHandler.FromJSON(RecordKey(record, "bandAidWear"));
  rightGloveHandler.FromJSON<GloveWear>(RecordKey(record, "rightGlove"));
  leftGloveHandler.FromJSON<GloveWear>(RecordKey(record, "leftGlove"));
  salineBandHandler.FromJSON<IOSalineBand>(RecordKey(record, "salineBand"));
  stethoscopeHandler.FromJSON(RecordKey(record, "stethoscope"));
  plasterHandler.FromJSON(RecordKey(record, "plaster"));
  neckWearHandler.FromJSON<NeckWear>(RecordKey(record, "neckWear"));
  waistWearHandler.FromJSON<IOFloatingTube>(RecordKey(record, "waistWear"));
}

bool WearablesData::Apply(Core::IObject* object) {
  auto* item = dynamic_cast<IOSimple*>(object);
  // The cast also gives null for a null object, so both cases end here.
  if (!item) return false;
  switch (item->id) {
    case Core::ID::BANDAID: return bandAidWearHandler.Apply(item, -1);
    case Core::ID::EYE_WEAR: return eyeWearHandler.Apply(item);
    case Core::ID::HEAD_WEAR: {
      // Nobody puts a hat on someone lying in bed.
      const PaletteObject* owner = headWearHandler.character.get();
      // Only the direct parent is looked at. With no owner bound, or an owner without a parent,
      // the hat goes on to the handler.
      if (owner && owner->Parent() && owner->Parent()->id == Core::ID::BED) return false;
      return headWearHandler.Apply(item);
    }
    case Core::ID::MASKWEAR: return maskWearHandler.Apply(item);
    // Only an outfit has parts to copy onto the limbs.
    case Core::ID::BODY_WEAR: return dynamic_cast<BodyWear*>(item) && bodyWearHandler.Apply(item, true);
    case Core::ID::FOOT_WEAR: return footWearHandler.Apply(item, false);
    case Core::ID::GLOVE:
      // A slot counts as taken as soon as current is set, even by a template still pending. The
      // first glove goes to the right slot and the second to the left; a third is refused rather
      // than swapped with one of them. If the right slot is empty but refuses the glove, the left
      // is not tried.
      if (!rightGloveHandler.current) return rightGloveHandler.Apply(item);
      if (!leftGloveHandler.current) return leftGloveHandler.Apply(item);
      return false;
    case Core::ID::SALINEBAND: return salineBandHandler.Apply(item);
    case Core::ID::STETHOSCOPE: return stethoscopeHandler.Apply(item);
    case Core::ID::PLASTER: return plasterHandler.Apply(item);
    case Core::ID::NECKWEAR: return neckWearHandler.Apply(item);
    case Core::ID::FLOATINGTUBE: return waistWearHandler.Apply(item);
    default: return false;
  }
}

// Body wear and footwear have no case here, so for them the answer is false. A kind's match alone
// is not enough for the slots that go through off: the slot must hold this very item, so a loose
// hat leaving the adult does not empty the head slot.
bool WearablesData::OnRemoveExternally(Core::IEntity* child) {
  auto* item = dynamic_cast<IOSimple*>(child);
  if (!item) return false;
  // Suits the handlers that derive from SlotWearHandler and turns the identity test into the
  // result. The band-aid and plaster handlers are called directly and give their own answer.
  auto off = [item](SlotWearHandler& h) { return WearRecord::TakeOff(h, item); };
  switch (item->id) {
    case Core::ID::BANDAID: return bandAidWearHandler.OnRemoveExternally(item);
    case Core::ID::EYE_WEAR: return off(eyeWearHandler);
    case Core::ID::HEAD_WEAR: return off(headWearHandler);
    case Core::ID::MASKWEAR: return off(maskWearHandler);
    // The left slot is asked only when the right one does not hold this glove, so one removal
    // empties one slot.
    case Core::ID::GLOVE: return off(rightGloveHandler) || off(leftGloveHandler);
    case Core::ID::SALINEBAND: return off(salineBandHandler);
    case Core::ID::STETHOSCOPE: return off(stethoscopeHandler);
    case Core::ID::PLASTER: return plasterHandler.OnRemoveExternally(item);
    case Core::ID::NECKWEAR: return off(neckWearHandler);
    case Core::ID::FLOATINGTUBE: return off(waistWearHandler);
    default: return false;
  }
}

// Each handler gets an object of its own because the base handler names its field "current" for
// every slot; side by side they would collide. These authored names end in "Handler", unlike the
// saved keys such as "headWear", so the two sets are not interchangeable.
void WearablesData::SerializeFields(engine::Fields& f) {
  f.object("headWearHandler", [&](engine::Fields& g) { headWearHandler.SerializeFields(g); });
  f.object("eyeWearHandler", [&](engine::Fields& g) { eyeWearHandler.SerializeFields(g); });
  f.object("bodyWearHandler", [&](engine::Fields& g) { bodyWearHandler.SerializeFields(g); });
  f.object("footWearHandler", [&](engine::Fields& g) { footWearHandler.SerializeFields(g); });
  f.object("maskWearHandler", [&](engine::Fields& g) { maskWearHandler.SerializeFields(g); });
  f.object("bandAidWearHandler", [&](engine::Fields& g) { bandAidWearHandler.SerializeFields(g); });
  f.object("rightGloveHandler", [&](engine::Fields& g) { rightGloveHandler.SerializeFields(g); });
  f.object("leftGloveHandler", [&](engine::Fields& g) { leftGloveHandler.SerializeFields(g); });
  f.object("salineBandHandler", [&](engine::Fields& g) { salineBandHandler.SerializeFields(g); });
  f.object("stethoscopeHandler", [&](engine::Fields& g) { stethoscopeHandler.SerializeFields(g); });
  f.object("plasterHandler", [&](engine::Fields& g) { plasterHandler.SerializeFields(g); });
  f.object("neckWearHandler", [&](engine::Fields& g) { neckWearHandler.SerializeFields(g); });
  f.object("waistWearHandler", [&](engine::Fields& g) { waistWearHandler.SerializeFields(g); });
}

}  // namespace Game::Characters
