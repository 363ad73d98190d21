#pragma once
// The character's skin record as the character sees it: set up once, saved
// with the character, and the hair handler that takes wigs.
#include <nlohmann/json.hpp>

namespace Core {
class IObject;
}

namespace Game {

class CharacterBehaviour;

class ISkinRecord {
 public:
  virtual ~ISkinRecord() = default;
  // Captures the character's sprites and true skin colour.
  virtual void Init(CharacterBehaviour* /*character*/) {}
  // True when the hair handler put the wig on.
  virtual bool ApplyWig(Core::IObject* /*wig*/) { return false; }
  virtual void OnWigRemovedExternally(Core::IObject* /*wig*/) {}
  virtual nlohmann::json ToJSON() const { return nlohmann::json::object(); }
  // A missing node keeps the authored looks.
  virtual void FromJSON(const nlohmann::json& /*node*/) {}
};

}  // namespace Game
