#pragma once
// The hat on the hat stand while the child designs it: the hat sprite
// ("Hat", with the sprite mask that cuts its stickers), its "Border", an
// "Embellishment" and a "Feather" at points the shape gives. Colours and the
// base texture are painted into the hat. Saving writes the record
// {"ColliderData", "MaterialData", "MannequinGuid", "spritePath",
//  "Extras": {"embellishment", "feather", "embellishmentPos", "featherPos", "stickers"}}
// and renders the whole hat into one 512 x 512 PNG at "spritePath"; in the
// rooms the record becomes a head wear showing that image. A reopened hat
// comes back whole (border, embellishment, feather and stickers too); left
// unchanged it keeps its image.
#include <memory>
#include <optional>
#include <string>

#include "creators/object/GradientPartPainter.h"
#include "creators/object/HatDesign.h"
#include "creators/object/INewCreatorObject.h"
#include "creators/object/ObjectAsset.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace Game::inline Creators {

class HatCreatorObject : public INewCreatorObject {
  ENGINE_COMPONENT(HatCreatorObject)
 public:
  // The image camera sees this many world units each way from the hat's
  // middle (the room item reads the image at 100 pixels a unit).
  static constexpr float kImageOrthographicSize = HatDesign::kTextureSize / 200.0f;

  // --- state ---
  // The shape ("MainTex"), border, base texture and UV texture GUIDs, the
  // gradient and the colours, as the record keeps them.
  HatDesign::Material material;
  std::string embellishmentGuid, featherGuid;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool ApplyWearableAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) override;
  bool ApplyColorAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) override;
  void ApplyBaseShape(const HatShapeAsset& shape);
  void ApplyBaseTexture(const TextureItemAsset& texture);
  void ApplyEmbellishment(const TextureItemAsset& texture);
  void ApplyFeather(const TextureItemAsset& texture);
  void ApplyBaseTexColor(const ObjectGradientColorAsset& gradient);

  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;
  void SaveData(engine::Camera* camera) override;
  void OnReset() override;

  engine::SpriteRenderer* HatRenderer() { return Bind(), hat_; }
  engine::SpriteRenderer* BorderRenderer() { return Bind(), border_; }
  engine::SpriteRenderer* EmbellishmentRenderer() { return Bind(), embellishment_; }
  engine::SpriteRenderer* FeatherRenderer() { return Bind(), feather_; }

 private:
  void Bind();
  static std::shared_ptr<engine::Sprite> GetSprite(const std::string& guid);
  void Repaint();
  void SetShapeSprite(std::shared_ptr<engine::Sprite> s);

  engine::SpriteRenderer *hat_ = nullptr, *border_ = nullptr, *embellishment_ = nullptr, *feather_ = nullptr;
  engine::SpriteMask* mask_ = nullptr;
  std::shared_ptr<engine::Sprite> shapeSprite_;
  GradientLook look_;
  bool bound_ = false;
};

}  // namespace Game::inline Creators
