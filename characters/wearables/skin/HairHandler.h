#pragma once
// A character's hair: a front and a back layer, each a catalogued sprite
// named by the record ("foreHair", "backHair") with its gradient values
// ("foreHairData", "backHairData") kept as renderer properties. Hats hide the
// layers they cover until a hat comes off. The adult can wear a wig over its
// own hair; the record then names the wig under "wig".
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "characters/wearables/skin/SkinHandler.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}

namespace Game::inline Characters {

class IOWig;

class HairHandler : public SkinHandler {
 public:
  // Gradient values of the hair: record key and renderer property, in the
  // order they are applied.
  static constexpr const char* kGradientKeys[][2] = {{"Offset", "_Offset"},     {"Spacing", "_Spacing"},
                                                     {"Spread", "_Spread"},     {"TopColor", "_TopColor"},
                                                     {"MidColor", "_MidColor"}, {"BottomColor", "_BottomColor"}};

  HairHandler() = default;
  explicit HairHandler(bool withWig, bool withBack = true) : writesWig(withWig), hasBack(withBack) {}

  // The adult's hair writes "wig" into its record on every save.
  bool writesWig = true;
  // The new-born has no back hair.
  bool hasBack = true;
  engine::Ref<engine::SpriteRenderer> foreHair;
  engine::Ref<engine::SpriteRenderer> backHair;
  engine::Ref<engine::SpriteRenderer> extensionHairRenderer;
  // The hair renderers' properties while a wig is worn (the wig's picture
  // is drawn plain).
  engine::MaterialPropertyBlock defaultLitMaterial;
  engine::Color hairColor = engine::Color::white();

  // Captures the own hair and puts on the wig the record named.
  void Init(PaletteObject* owner) override;
  // Puts a wig on; one worn before falls off. Always taken.
  bool ApplyWig(IOWig* wig);
  // A wig left the character: its own hair comes back when it was the worn one.
  void OnRemoveExternally(IOWig* wig);
  IOWig* CurrentWig() const;
  // The wig template the record named, waiting for Init.
  IOWig* PendingWig() const;

  void HideHair(bool front, bool back);
  void UnHideHair();
  engine::Color GetHairColor() const;
  void SetHairColor(engine::Color color);
  // Both layers take the colour; the record keeps it as "color".
  void Apply(engine::Color color);

  void FromJSON(const nlohmann::json& node) override;
  nlohmann::json ToJSON() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The sprites and gradient values of "foreHair"/"backHair" and their data.
  void ReadLayers(const nlohmann::json& node, bool withBack);

 private:
  engine::Ref<IOWig> currentWig_;
  IOWig* pendingWig_ = nullptr;
  std::shared_ptr<engine::Sprite> defaultFrontSprite_, defaultBackSprite_;
  engine::MaterialPropertyBlock defaultFrontMaterial_, defaultBackMaterial_;
};

// A toddler's hair: front and back, no wig.
class BabyHairHandler : public HairHandler {
 public:
  BabyHairHandler() : HairHandler(false, true) {}
  void FromJSON(const nlohmann::json& node) override;
};

// A new-born's hair: the front layer only.
class NewBornHairHandler : public BabyHairHandler {
 public:
  NewBornHairHandler() { hasBack = false; }
};

}  // namespace Game::Characters