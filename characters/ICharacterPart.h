#pragma once
// A part of a character with a record of its own (hands, head, mouth, hair).
// Components on the character that implement it are its parts, saved under
// their object names in the character record's "parts".
#include <nlohmann/json.hpp>

namespace Core {
class IObject;
}

namespace Game::inline Characters {

class PaletteObject;

class ICharacterPart {
 public:
  virtual ~ICharacterPart() = default;
  // Binds the part to its character (after set-up and every registration).
  virtual void ReInitialize(PaletteObject* /*character*/) {}
  // Each frame, from the character's update.
  virtual void PartUpdate() {}
  // Null: nothing to save.
  virtual nlohmann::json PartToJSON() { return nullptr; }
  // A missing entry (null) means nothing to restore.
  virtual void PartFromJSON(const nlohmann::json& /*node*/) {}
  // What a hand holds, or null.
  virtual Core::IObject* HeldObject() const { return nullptr; }
  // A hand lets go of what it holds.
  virtual void RemoveItemFromHand() {}
  // A hand replays the animation of what it holds.
  virtual void ReplayHeldAnimation() {}
};

}  // namespace Game::Characters