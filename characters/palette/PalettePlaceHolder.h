#pragma once
// What fills a palette slot while its character is not loaded: it knows the
// character's GUID, loads it on request and leaves with a puff when the
// character takes its place. The "EMPTY" placeholder is the grey silhouette
// that opens the character creator when tapped.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "characters/PaletteObject.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

class CharacterDatabase;

class PalettePlaceHolder : public PaletteObject {
  ENGINE_COMPONENT(PalettePlaceHolder)
 public:
  static constexpr const char* kEmpty = "EMPTY";
  static constexpr const char* kCreatorScene = "CharacterCreator";
  // The scene node name of the creator's slot.
  static constexpr const char* kSilhouetteName = "CreatorSilhouette";
  // Seconds the puff plays before the placeholder is gone.
  static constexpr float kPuffSeconds = 3.0f;

  std::shared_ptr<engine::Sprite> silhouette;
  engine::Ref<engine::SpriteRenderer> silhouetteRenderer;
  std::string guid;
  engine::Ref<PaletteObject> originalObject;
  engine::Ref<engine::ParticleSystem> poof;

  // The character of `guid` from the database; null for "EMPTY" (which
  // shows the silhouette) and for a GUID that yields nothing.
  PaletteObject* LoadOriginalObject(CharacterDatabase* database);
  // The configuration the silhouette opens the character creator with.
  static nlohmann::json CreatorConfig();

  void Init() override;
  bool OnObstructInteractee(Core::IObject*) override { return false; }
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // Leaves with its puff.
  void UnloadObject();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters