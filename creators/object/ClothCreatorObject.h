#pragma once
// The garment on the shirt stand while the child designs it: twelve parts
// (torso, four arm pieces, lower body, drape, folded view, four leg pieces),
// each a child object named after its record key with its sprite, a sprite
// mask (stickers on it are cut to it) and a child "Border" drawn on top. The
// child picks a base shape, sleeves, a drape, a pattern and stickers and
// colours them; colours and the pattern are painted into each part.
// Saving renders every part into its own PNG (stickers included) at
// "ObjectCreator/Shirt/Sprites/<slot>/<key>.png" and writes the record
// (ClothRecord): in the rooms it becomes a body wear drawn from those images.
// A reopened garment shows its stored images; left unchanged it keeps them.
#include <array>
#include <memory>
#include <string>

#include "creators/object/ClothPartInfo.h"
#include "creators/object/ClothRecord.h"
#include "creators/object/GradientPartPainter.h"
#include "creators/object/INewCreatorObject.h"
#include "creators/object/ObjectAsset.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace Game::inline Creators {

class ClothCreatorObject : public INewCreatorObject {
  ENGINE_COMPONENT(ClothCreatorObject)
 public:
  struct Part {
    std::string key;
    engine::SpriteRenderer* renderer = nullptr;
    engine::SpriteRenderer* border = nullptr;
    engine::SpriteMask* mask = nullptr;
    // What the part shows before painting (its catalogue sprite, or its
    // stored picture).
    std::shared_ptr<engine::Sprite> sprite;
    GradientLook look;
    // Shown from a stored picture and not changed since.
    bool fromPicture = false;
  };

  SleeveWing currentShirtSleeveWing = SleeveWing::Both;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;

  bool ApplyWearableAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) override;
  bool ApplyColorAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) override;
  void ApplySleeveWing(ItemCategoryType category, SleeveWing wing);
  void ApplyBaseShape(const CustomDressAsset& dress);
  void ApplyShirtSleeve(const CustomSleeveAsset& sleeve);
  void ApplyDrape(const CustomDrapeAsset& drape);
  void ApplyPattern(const TextureItemAsset& pattern);
  void ApplySticker(const std::shared_ptr<CustomizableAsset>& sticker);

  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;
  void SaveData(engine::Camera* camera) override;
  void OnReset() override;

  // By record key; null for an unknown key.
  Part* FindPart(const std::string& key);
  const std::array<Part, 12>& Parts() const { return parts_; }
  const ClothRecord& Record() const { return record_; }
  const std::string& SlotId() const { return record_.slotId(); }
  // The gradient values a limb's two pieces were given ("_Offset",
  // "_Spacing", "_Spread" of the part's renderer).
  static float MaterialFloat(const Part& part, const char* name);

 protected:
  engine::Transform* PartAt(engine::Vector2 worldPoint) override;

 private:
  void BindParts();
  // The sprite of a GUID ("", "none" and unknown GUIDs give none).
  static std::shared_ptr<engine::Sprite> GetSprite(const std::string& guid);
  // Shows a catalogue sprite (none hides the part) and records the key:
  // the part's image, or "none".
  void SetPartSprite(Part& p, const std::string& guid);
  void SetBorder(Part& p, const std::string& guid);
  void ClearPart(Part& p);
  void Repaint(Part& p);
  void CalculateColorInfo(const char* upper, const char* lower, ItemCategoryType category);
  void Colour(Part& p, const GradientColorAsset& g);
  void RenderPart(Part& p, engine::Camera* camera);
  void RenderImage(const engine::Bounds& b, engine::Quaternion rotation, const std::string& key, engine::Camera* camera);
  bool FoldedStored() const;

  std::array<Part, 12> parts_;
  ClothRecord record_{""};
  bool bound_ = false;
  // Opened from a stored record.
  bool fromStore_ = false;
};

}  // namespace Game::inline Creators
