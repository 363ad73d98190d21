#pragma once
// The items of the object creator: base shapes, sleeves, drapes, patterns,
// stickers and gradients of a garment; shapes, textures, embellishments,
// feathers and stickers of a hat. Each draws itself into a list cell's
// images. Authored like the character creator's items,
//   {"kind": "TextureItemAsset", "identifier": ..., "assetName": ..., fields},
// with GUIDs of the main bundle's catalogue ("" or "none" for nothing).
#include <memory>
#include <string>
#include <vector>

#include "creators/character/CustomizableAsset.h"

namespace Game::inline Creators {

class ObjectAsset : public CustomizableAsset {};

// The thumbnail sprites of the object creator's cells; the character
// creator's look until the object creator publishes its own.
struct ObjectCreatorLook {
  static std::shared_ptr<engine::Sprite> TransparentSprite();
  static std::shared_ptr<engine::Sprite> EmptyItemSign();
};

class TextureItemAsset : public ObjectAsset, public IColorable {
 public:
  // Shared by every texture item for the app's run: the colour the garment
  // designer last chose for its pattern.
  static inline engine::Color appliedColor = engine::Color::white();
  bool canEditColor = true;
  std::string spriteGuid;
  // Centre and half extents of the visible sprite (world units).
  engine::Vector2 boundsCenter, boundsExtents;

  const char* Kind() const override { return "TextureItemAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
  void UpdateDisplayColor(const CellImages& images) override;
  bool CanEditColor() const override { return canEditColor; }
};

class HatShapeAsset : public ObjectAsset {
 public:
  engine::Vector2 embellishmentPos, featherPos;
  std::string baseSpriteGuid, borderSpriteGuid, uvTexGuid;
  engine::Vector2 boundsCenter, boundsExtents;

  const char* Kind() const override { return "HatShapeAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A three-stop gradient ("top", "mid", "bottom" as "RRGGBBAA").
class ObjectGradientColorAsset : public ObjectAsset {
 public:
  GradientColorAsset gradient;
  const char* Kind() const override { return "ObjectGradientColorAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  // The cell has no gradient material: its swatch takes the middle colour.
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A whole garment shape: the twelve body parts and their borders.
class CustomDressAsset : public ObjectAsset, public IColorable {
 public:
  bool canEditColor = true;
  std::string lUHandGuid, lLHandGuid, rUHandGuid, rLHandGuid, shirtGuid, lowerBodyGuid, drapeGuid, foldedGuid,
      rULegGuid, rLLegGuid, lULegGuid, lLLegGuid;
  std::string borderLuHandGuid, borderLlHandGuid, borderRuHandGuid, borderRlHandGuid, borderShirtGuid,
      borderLowerBodyGuid, borderDrapeGuid, borderFoldedGuid, borderRuLegGuid, borderRlLegGuid, borderLuLegGuid,
      borderLlLegGuid;
  float ShirtSleeveDistance = 0, PantSleeveDistance = 0;

  const char* Kind() const override { return "CustomDressAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  // The upper body: arms, shirt and their borders.
  void ConfigureItemDisplay(const CellImages& images) override;
  bool CanEditColor() const override { return canEditColor; }
};

class CustomSleeveAsset : public ObjectAsset, public IColorable {
 public:
  bool canEditColor = true;
  std::string lUHandGuid, lLHandGuid, rUHandGuid, rLHandGuid;
  std::string borderLuHandGuid, borderLlHandGuid, borderRuHandGuid, borderRlHandGuid;

  const char* Kind() const override { return "CustomSleeveAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  // The left sleeve.
  void ConfigureItemDisplay(const CellImages& images) override;
  bool CanEditColor() const override { return canEditColor; }
};

class CustomDrapeAsset : public ObjectAsset, public IColorable {
 public:
  bool canEditColor = true;
  std::string drapeGuid, borderDrapeGuid;

  const char* Kind() const override { return "CustomDrapeAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
  bool CanEditColor() const override { return canEditColor; }
};

// Shows nothing; no catalogue lists it.
class SpriteObjectAsset : public ObjectAsset {
 public:
  const char* Kind() const override { return "SpriteObjectAsset"; }
  void ConfigureItemDisplay(const CellImages& /*images*/) override {}
};

// An object creator item, or a colour swatch (ColorAsset) of the
// character creator's kinds; null (logged) for anything else.
std::shared_ptr<CustomizableAsset> MakeObjectAsset(const nlohmann::json& node, const std::string& source);

struct ObjectAssetConverter {
  template <class T>
  static std::vector<std::shared_ptr<ObjectAsset>> ConvertToObjectAssets(const std::vector<std::shared_ptr<T>>& list) {
    return {list.begin(), list.end()};
  }
};

}  // namespace Game::Creators