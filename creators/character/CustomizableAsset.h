#pragma once
// The item assets of the creators: every choice a creator offers (a shirt,
// a nose, a hair style, a colour swatch, a gradient) is one small record
// authored in an asset database. An item knows the GUIDs of the sprites or
// wearable templates it stands for and draws itself into the images of a
// list cell; the mannequins read the same fields to dress the figure.
//
// Authored as {"kind": "SpriteItemAsset", "identifier": ..., "assetName":
// ..., and the kind's own fields}; MakeAsset builds the kind a node names.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Game::inline Creators {

// What the editor publishes for the cells: its invisible sprite, the mark of
// an empty ("none") choice and the item cell's size in canvas units.
struct CreatorCellLook {
  static inline std::shared_ptr<engine::Sprite> transparentSprite;
  static inline std::shared_ptr<engine::Sprite> emptyItemSprite;
  static inline float displayCellSize = 180;
};

using CellImages = std::vector<engine::Image*>;

class CustomizableAsset;
using AssetList = std::vector<std::shared_ptr<CustomizableAsset>>;

class CustomizableAsset {
 public:
  virtual ~CustomizableAsset() = default;
  std::string identifier;
  // "none" marks the empty choice of sleeve assets.
  std::string assetName;

  virtual const char* Kind() const = 0;
  virtual void FromJSON(const nlohmann::json& node);
  // Draws the item into the cell's images (missing images are skipped).
  virtual void ConfigureItemDisplay(const CellImages& images) = 0;
  virtual void UpdateDisplayColor(const CellImages& /*images*/) {}

  // A 2 x 2 transparent sprite made on first use, the default of LoadSprites.
  static std::shared_ptr<engine::Sprite> TransparentSprite();
  // The sprite of a catalogue GUID; TransparentSprite for "", "none" or a
  // GUID that loads nothing.
  static std::shared_ptr<engine::Sprite> LoadSprites(const std::string& guid);
  // The sprite's box around its pivot moved by offset (z extents 0).
  static engine::Bounds CalculateBoundsRuntime(const engine::Sprite& sprite, engine::Vector2 offset = {});

  static bool IsEmptyGuid(const std::string& guid) { return guid.empty() || guid == "none"; }
};

// Every creator item asset of the character creator.
class WearableAsset : public CustomizableAsset {};

class IColorable {
 public:
  virtual ~IColorable() = default;
  virtual bool CanEditColor() const = 0;
};

// A single sprite item: drapes, front, back and extension hair.
class SpriteItemAsset : public WearableAsset, public IColorable {
 public:
  bool canEditColor = true;
  std::string spriteGuid;
  // Centre and extents of the sprite on the character (world units).
  engine::Vector2 boundsCenter, boundsExtents;
  bool isMagicalItem = false;

  const char* Kind() const override { return "SpriteItemAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
  bool CanEditColor() const override { return canEditColor; }
};

// One sprite of a face, drawn into image 0 (eyes, mouth, nose).
class SingleSpriteAsset : public WearableAsset {
 public:
  std::string guid;
  void ConfigureItemDisplay(const CellImages& images) override;
};

class EyeAsset : public SingleSpriteAsset {
 public:
  const char* Kind() const override { return "EyeAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& eyeBallGuid() const { return guid; }
};
class MouthAsset : public SingleSpriteAsset {
 public:
  const char* Kind() const override { return "MouthAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& mouthGuid() const { return guid; }
};
class NoseAsset : public SingleSpriteAsset {
 public:
  const char* Kind() const override { return "NoseAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& noseGuid() const { return guid; }
};

// A tinted face sprite whose colour the colour panel sets. Each kind keeps
// one applied colour shared by all its assets, which the cells tint with.
class TintedSpriteAsset : public WearableAsset, public IColorable {
 public:
  bool canEditColor = true;
  std::string guid;
  bool CanEditColor() const override { return canEditColor; }
  void ConfigureItemDisplay(const CellImages& images) override;
  void UpdateDisplayColor(const CellImages& images) override;

 protected:
  virtual engine::Color AppliedColor() const = 0;
  // The beard shows the empty mark on its empty choice.
  virtual bool MarksEmpty() const { return false; }
  virtual bool Tints() const { return true; }
};

class EyebrowsAsset : public TintedSpriteAsset {
 public:
  static inline engine::Color appliedColor = engine::Color::white();
  const char* Kind() const override { return "EyebrowsAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& eyebrowGuid() const { return guid; }

 protected:
  engine::Color AppliedColor() const override { return appliedColor; }
};

class BeardAsset : public TintedSpriteAsset {
 public:
  static inline engine::Color appliedColor = engine::Color::white();
  const char* Kind() const override { return "BeardAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& beardGuid() const { return guid; }

 protected:
  engine::Color AppliedColor() const override { return appliedColor; }
  bool MarksEmpty() const override { return true; }
};

// No mannequin publishes a face colour, so face pictures stay untinted.
class FaceAsset : public TintedSpriteAsset {
 public:
  static inline engine::Color appliedColor = engine::Color::white();
  const char* Kind() const override { return "FaceAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& faceGuid() const { return guid; }

 protected:
  engine::Color AppliedColor() const override { return appliedColor; }
  bool Tints() const override { return false; }
};

class HairAsset : public WearableAsset, public IColorable {
 public:
  static inline engine::Color appliedColor{0.5f, 0.5f, 0.5f, 1};
  bool canEditColor = true;
  std::string backHairGuid, foreHairGuid, extensionHairGuid;
  const char* Kind() const override { return "HairAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
  void UpdateDisplayColor(const CellImages& images) override;
  bool CanEditColor() const override { return canEditColor; }
};

class TailAsset : public WearableAsset {
 public:
  std::string tailGuid;
  const char* Kind() const override { return "TailAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// Hats and glasses: the picture of a wearable template, placed by the
// template's main box collider.
class TemplateWearAsset : public WearableAsset {
 public:
  std::string templateGuid;
  void ConfigureItemDisplay(const CellImages& images) override;
};
class HeadWearAsset : public TemplateWearAsset {
 public:
  const char* Kind() const override { return "HeadWearAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& headWearGuid() const { return templateGuid; }
};
class EyeWearAsset : public TemplateWearAsset {
 public:
  const char* Kind() const override { return "EyeWearAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& eyeWearGuid() const { return templateGuid; }
};

class FootWearAsset : public WearableAsset {
 public:
  std::string footWearGuid;
  const char* Kind() const override { return "FootWearAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

class ShirtAsset : public WearableAsset {
 public:
  bool isSleeveAssetOnly = false;
  std::string shirtGuid, foldedGuid, rightUpperHandGuid, rightLowerHandGuid, leftUpperHandGuid, leftLowerHandGuid;
  const char* Kind() const override { return "ShirtAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

class PantAsset : public WearableAsset {
 public:
  std::string rightUpperLegGuid, rightLowerLegGuid, leftUpperLegGuid, leftLowerLegGuid, lowerBodyGuid;
  const char* Kind() const override { return "PantAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A whole outfit (the random look dresses with these).
class DressUpAsset : public WearableAsset {
 public:
  std::string shirtGuid, foldedGuid, rightUpperHandGuid, rightLowerHandGuid, rightUpperLegGuid, rightLowerLegGuid,
      leftUpperHandGuid, leftLowerHandGuid, leftUpperLegGuid, leftLowerLegGuid, lowerBodyGuid, drapeGuid;
  const char* Kind() const override { return "DressUpAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

class ColorAsset : public WearableAsset {
 public:
  engine::Color color = engine::Color::white();
  const char* Kind() const override { return "ColorAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A three-stop hair gradient: top at 0, middle at 0.5, bottom at 1.
class GradientColorAsset : public WearableAsset {
 public:
  engine::Color top = engine::Color::white(), mid = engine::Color::white(), bottom = engine::Color::white();
  const char* Kind() const override { return "GradientColorAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  // The gradient at t in 0..1 (linear between the stops).
  engine::Color Evaluate(float t) const;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// --- the toddler's and new-born's items ---

// A toddler's whole outfit: identifier names the BabyBodyWear template.
class BabyDressUpAsset : public WearableAsset {
 public:
  const char* Kind() const override { return "BabyDressUpAsset"; }
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A dummy: the picture of the IOSimple template pacifierGuid names.
class PacifierAsset : public TemplateWearAsset {
 public:
  const char* Kind() const override { return "PacifierAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  const std::string& pacifierGuid() const { return templateGuid; }
};

// A new-born's suit: clothGuid names the NewBornBabyWear template.
class NewBornDressAsset : public WearableAsset {
 public:
  std::string clothGuid;
  const char* Kind() const override { return "NewBornDressAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// --- the pet's items ---

// One sprite shown on both ears.
class EarAsset : public WearableAsset {
 public:
  std::string earGuid;
  const char* Kind() const override { return "EarAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A nose and a mouth chosen together.
class NoseMouthAsset : public WearableAsset {
 public:
  std::string noseGuid, mouthGuid;
  const char* Kind() const override { return "NoseMouthAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A pet's body: its standing and sitting sprites and eight leg parts.
class PetBodyAsset : public WearableAsset {
 public:
  std::string bodyIdleGuid, bodySitGuid, leftBackUpperGuid, leftBackLowerGuid, rightBackUpperGuid,
      rightBackLowerGuid, leftFrontUpperGuid, leftFrontLowerGuid, rightFrontUpperGuid, rightFrontLowerGuid;
  const char* Kind() const override { return "PetBodyAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A pet's garment: shirt, drape, folded picture and three leg sleeves.
class PetShirtAsset : public WearableAsset {
 public:
  std::string shirtGuid, drapeGuid, foldedGuid, leftFrontLegSleeveGuid, leftBackLegSleeveGuid,
      rightFrontLegSleeveGuid;
  const char* Kind() const override { return "PetShirtAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A pet's shoes: the PetFootWear template named by footWearGuid.
class PetFootWearAsset : public WearableAsset {
 public:
  std::string footWearGuid;
  const char* Kind() const override { return "PetFootWearAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// A collar: the PetNeckWear template named by neckWearGuid.
class PetNeckWearAsset : public WearableAsset {
 public:
  std::string neckWearGuid;
  const char* Kind() const override { return "PetNeckWearAsset"; }
  void FromJSON(const nlohmann::json& node) override;
  void ConfigureItemDisplay(const CellImages& images) override;
};

// The kind the node's "kind" names, read from the node; null (logged) for
// an unknown kind or a node that is no object.
std::shared_ptr<CustomizableAsset> MakeAsset(const nlohmann::json& node, const std::string& source);

struct CustomizableAssetConverter {
  template <class T>
  static std::vector<std::shared_ptr<CustomizableAsset>> ConvertToCustomizableAssets(
      const std::vector<std::shared_ptr<T>>& list) {
    return {list.begin(), list.end()};
  }
};

struct WearableAssetConverter {
  template <class T>
  static std::vector<std::shared_ptr<WearableAsset>> ConvertToWearableAsset(const std::vector<std::shared_ptr<T>>& list) {
    return {list.begin(), list.end()};
  }
};

}  // namespace Game::Creators