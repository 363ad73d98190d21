#pragma once
// A face or body feature shown by one or more renderers: its record names
// the feature's sprite by catalogue GUID under `spriteKey` and, for features
// that are coloured, a colour text under "color". What the record does not
// name (or names badly) keeps the authored look; a colour that does not parse
// is logged and gives `badColorFallback` when the feature has one. The horn
// shows exactly what its record names (no horn when it names none; with no
// record of its own it keeps the authored horn); the
// beard and the face tattoo show their scene node when a sprite comes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "characters/wearables/skin/SkinHandler.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

class SpriteFeatureHandler : public SkinHandler {
 public:
  // What happens to the renderers' scene node when a sprite is shown.
  enum class NodeRule {
    Untouched,
    // Active while it shows a sprite (the beard).
    ActiveWithSprite,
    // Activated by every setter call, sprite or not (the face tattoo).
    ActiveOnApply,
  };

  SpriteFeatureHandler() = default;
  SpriteFeatureHandler(std::string sprite, bool colored, std::optional<engine::Color> fallback = std::nullopt)
      : spriteKey(std::move(sprite)), hasColor(colored), badColorFallback(fallback) {}

  // The record key of the sprite GUID ("mouth", "nose", ...).
  std::string spriteKey;
  // Whether the record's "color" is read.
  bool hasColor = false;
  std::optional<engine::Color> badColorFallback;
  // The record's sprite replaces the authored one even when it names none.
  bool clearsWhenUnnamed = false;
  NodeRule nodeRule = NodeRule::Untouched;
  // Authored: the renderers that show the feature.
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers;

  // Captures the sprite shown now (after any restore) as the feature's own.
  void Init(PaletteObject* owner) override;
  // The catalogued sprite, or the feature's own one when there is none.
  void ApplyExpressionSprites(const std::string& guid) override;
  // Keeps the record and shows what it names.
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // Setters of the character creator and the tattoo machine: show the sprite
  // a GUID names (none for an unknown one) and write the GUID into the record.
  void Apply(const std::string& guid);
  // The same, then the renderers and the record's "color" take `c`.
  void Apply(const std::string& guid, engine::Color c);
  // Colours the feature and writes "color".
  void ApplyColor(engine::Color c);
  // The builder's way of setting the options.
  SpriteFeatureHandler& ClearedWhenUnnamed() {
    clearsWhenUnnamed = true;
    return *this;
  }
  SpriteFeatureHandler& WithNode(NodeRule rule) {
    nodeRule = rule;
    return *this;
  }

  // The sprite a GUID names in the catalogues; null (and `known` false) for a
  // GUID they do not hold. "" and "none" name no sprite.
  static std::shared_ptr<engine::Sprite> CatalogueSprite(const std::string& guid, bool& known);

 protected:
  void ShowSprite(const std::shared_ptr<engine::Sprite>& s);
  void ShowColor(engine::Color c);
  void ShowNode(bool active);
  nlohmann::json& Record();
  std::shared_ptr<engine::Sprite> ownSprite_;
};

}  // namespace Game::Characters