#pragma once
// Base of every skin handler: one feature of a character's looks (hair, skin
// colour, mouth, eyes, ...). Its record is the node it was given and is
// written back as that node with the handler's own changes in it, so keys the
// handler does not read survive every save. Handlers are plain records
// embedded in the character's settings, not components.
#include <string>

#include <nlohmann/json.hpp>

#include "characters/PaletteObject.h"
#include "engine/core/Object.h"

namespace engine {
class Fields;
}

namespace Game::inline Characters {

class PaletteObject;

class SkinHandler {
 public:
  virtual ~SkinHandler() = default;

  // The owner; set by Init.
  engine::Ref<PaletteObject> character;
  // The record; null when the handler never received one.
  nlohmann::json customizedData;

  const nlohmann::json& CustomizedData() const { return customizedData; }
  void SetCustomizedData(nlohmann::json data) { customizedData = std::move(data); }

  virtual void Init(PaletteObject* owner) { character = owner; }
  // Shows an expression's sprite (a GUID); nothing here.
  virtual void ApplyExpressionSprites(const std::string& /*guid*/) {}
  virtual nlohmann::json ToJSON() { return customizedData; }
  // Keeps the node as the record (a missing key arrives as null).
  virtual void FromJSON(const nlohmann::json& node) { customizedData = node; }
  virtual void SerializeFields(engine::Fields& /*f*/) {}
};

}  // namespace Game::Characters