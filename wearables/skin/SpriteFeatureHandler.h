#pragma once
// A face or body feature shown by one or more renderers: its record names
// the feature's sprite by catalogue GUID under `spriteKey` and, for features
// that are coloured, a colour text under "color". What the record does not
// name (or names badly) keeps the authored look; a colour that does not parse
// is logged and gives `badColorFallback` when the feature has one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "wearables/skin/SkinHandler.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class SpriteFeatureHandler : public SkinHandler {
 public:
  SpriteFeatureHandler() = default;
  SpriteFeatureHandler(std::string sprite, bool colored, std::optional<engine::Color> fallback = std::nullopt)
      : spriteKey(std::move(sprite)), hasColor(colored), badColorFallback(fallback) {}

  // The record key of the sprite GUID ("mouth", "nose", ...).
  std::string spriteKey;
  // Whether the record's "color" is read.
  bool hasColor = false;
  std::optional<engine::Color> badColorFallback;
  // Authored: the renderers that show the feature.
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers;

  // Captures the sprite shown now (after any restore) as the feature's own.
  void Init(PaletteObject* owner) override;
  // The catalogued sprite, or the feature's own one when there is none.
  void ApplyExpressionSprites(const std::string& guid) override;
  // Keeps the record and shows what it names.
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // The sprite a GUID names in the catalogues; null (and `known` false) for a
  // GUID they do not hold. "" and "none" name no sprite.
  static std::shared_ptr<engine::Sprite> CatalogueSprite(const std::string& guid, bool& known);

 protected:
  void ShowSprite(const std::shared_ptr<engine::Sprite>& s);
  void ShowColor(engine::Color c);
  std::shared_ptr<engine::Sprite> ownSprite_;
};

}  // namespace Game
