#pragma once
// The head of a character (kind 503): what hover tools aim at (thermometer,
// hair colour, tattoo remover). The only thing it takes is a pet to sit on it. An object it
// holds is saved in the character's record and restored under it.
#include <nlohmann/json.hpp>

#include "characters/CharacterPart.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Characters {

class CharacterHead : public CharacterPart {
  ENGINE_COMPONENT(CharacterHead)
 public:
  // Restored objects look this much bigger on the head.
  static constexpr float kChildScale = 4.0f / 3.0f;
  // Longest GUID and record excerpt a log line names.
  static constexpr size_t kMaxLoggedGuid = 64;

  // --- authored ---
  engine::Ref<engine::SpriteRenderer> backHair;
  engine::Ref<engine::SpriteRenderer> frontHair;
  engine::Vector3 restPoint;
  engine::Ref<engine::Transform> content;

  // --- state ---
  engine::Ref<Core::IObject> child;

  engine::SpriteRenderer* FrontHair() const { return frontHair.get(); }
  engine::SpriteRenderer* BackHair() const { return backHair.get(); }
  // The front hair's colour (white without one).
  engine::Color HairColor() const;

  void Init() override;
  // How far in front of the head a pet sitting on it is drawn.
  static constexpr float kPetDepth = 0.5f;

  // A pet dropped on it sits on it (one at a time); nothing else is taken.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // The hair colour tool's step: both hair renderers take `color` (not saved).
  void ChangeHairColor(engine::Color color);
  void OnChildRemoved(Core::IEntity* leaving) override;
  // {"child": the held object's record with "localPos"}; nothing without one
  // or when it holds a character.
  nlohmann::json ToJSON(nlohmann::json node) override;
  // Re-creates a saved child under the head; the head does not take it, so
  // it is put down in the room.
  void FromJSON(const nlohmann::json& node) override;
  std::string GetPrefabGuidForStaticObject() override;

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters