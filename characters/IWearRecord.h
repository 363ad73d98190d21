#pragma once
// The character's wear record as the character's drop and pick-off rules
// see it: one handler per slot, chosen by the dropped item's kind. Until a
// wear record is attached the character wears nothing it is given.
#include <nlohmann/json.hpp>

namespace Core {
class IObject;
}

namespace Game {

class CharacterBehaviour;

class IWearRecord {
 public:
  enum class Slot {
    BandAid,
    EyeWear,
    HeadWear,
    MaskWear,
    BodyWear,
    FootWear,
    GloveRight,
    GloveLeft,
    SalineBand,
    Stethoscope,
    Plaster
  };

  virtual ~IWearRecord() = default;
  // Puts the recorded items on the character (once, at set-up).
  virtual void UpdateHandlers(CharacterBehaviour* /*character*/) {}
  // The slot's handler puts the item on; true when it took it.
  virtual bool Apply(Slot /*slot*/, Core::IObject* /*item*/) { return false; }
  // A worn item has been taken off the character by hand.
  virtual void OnRemoveExternally(Slot /*slot*/, Core::IObject* /*item*/) {}
  // What the slot wears now, or null.
  virtual Core::IObject* Current(Slot /*slot*/) const { return nullptr; }
  virtual nlohmann::json ToJSON() const { return nlohmann::json::object(); }
  // A missing node keeps the authored defaults.
  virtual void FromJSON(const nlohmann::json& /*node*/, CharacterBehaviour* /*character*/) {}
};

}  // namespace Game
