/*
 * Runs the editable hat: chosen assets change its sprites, and the same choices are kept as GUIDs,
 * colours and positions for the record. Shape, texture and colour changes end in Repaint, which
 * paints from shapeSprite_ and look_ and leaves both as they are. GetCustomizableData writes the
 * state out, SetCustomizableData rebuilds it, and SaveData renders the picture. The edited flag
 * links them: changes set it, loading clears it, and SaveData uses it to decide whether a stored
 * picture can stay.
 */
#include "creators/object/HatCreatorObject.h"

#include <algorithm>
#include <cmath>

#include "characters/wearables/wear/StoredPartSprite.h"
#include "creators/object/DesignImageCamera.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/storage/StorageManager.h"

namespace Game::inline Creators {

namespace {
// Null when the child or its renderer is missing; callers check for that, so a hat prefab may lack
// a part.
engine::SpriteRenderer* RendererAt(engine::Transform* root, const char* name) {
  engine::Transform* t = root->Find(name);
  return t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
}
// On failure out is left untouched and the caller keeps the position it has. Beyond the pair of
// numbers it wants finite values within 100 either way, so [0.5, 120] is refused.
bool ReadVec(const nlohmann::json& n, const char* key, engine::Vector2& out) {
  auto it = n.find(key);
  if (it == n.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
  const float x = (*it)[0].get<float>(), y = (*it)[1].get<float>();
  if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 100 || std::abs(y) > 100) return false;
  out = {x, y};
  return true;
}
std::string Text(const nlohmann::json& n, const char* key) {
  auto it = n.find(key);
  return it != n.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void HatCreatorObject::Init() {
  INewCreatorObject::Init();
  Bind();
}

// Looks the children up once. Besides Init, the loading, saving and renderer accessors call it, so
// they also work on a hat that has not been through Init. The sprite found on "Hat" becomes the
// first shape, and the mask gets the same one.
void HatCreatorObject::Bind() {
  if (bound_) return;
  bound_ = true;
  hat_ = RendererAt(transform(), "Hat");
  border_ = RendererAt(transform(), "Border");
  embellishment_ = RendererAt(transform(), "Embellishment");
  feather_ = RendererAt(transform(), "Feather");
  if (engine::Transform* t = transform()->Find("Hat")) mask_ = t->GetComponent<engine::SpriteMask>();
  if (hat_) shapeSprite_ = hat_->sprite();
  if (mask_ && shapeSprite_) mask_->SetSprite(shapeSprite_);
}

// Null for an empty GUID, which the callers hand on to a renderer to clear that part.
std::shared_ptr<engine::Sprite> HatCreatorObject::GetSprite(const std::string& guid) {
  if (CustomizableAsset::IsEmptyGuid(guid)) return nullptr;
  return AssetLoader::LoadAssetByGUID<engine::Sprite>(guid);
}

// Paints from shapeSprite_, not from the sprite the renderer shows. That one may already be
// painted, and colouring it again would multiply the new gradient onto the old.
void HatCreatorObject::Repaint() {
  if (!hat_) return;
  look_.top = material.top;
  look_.mid = material.mid;
  look_.bottom = material.bottom;
  std::shared_ptr<engine::Sprite> painted = GradientPartPainter::Paint(shapeSprite_, look_);
  hat_->SetSprite(painted ? painted : shapeSprite_);
  engine::MaterialPropertyBlock block;
  // The block is read before it is written back, so entries set elsewhere, such as "_UVTex" from
  // ApplyBaseShape, are kept.
  hat_->GetPropertyBlock(block);
  block.SetFloat("_Offset", material.gradient.offset);
  block.SetFloat("_Spacing", material.gradient.spacing);
  block.SetFloat("_Spread", material.gradient.spread);
  block.SetColor("_TopColor", material.top);
  block.SetColor("_MidColor", material.mid);
  block.SetColor("_BottomColor", material.bottom);
  hat_->SetPropertyBlock(block);
}

// Shape and mask have to change together, or stickers would be cut along the outline of the
// previous hat.
void HatCreatorObject::SetShapeSprite(std::shared_ptr<engine::Sprite> s) {
  shapeSprite_ = std::move(s);
  if (mask_) mask_->SetSprite(shapeSprite_);
  Repaint();
}

// The result says whether a hat knows the category, not whether anything changed: an asset of the
// wrong type for a known category is ignored and still gives true.
bool HatCreatorObject::ApplyWearableAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) {
  switch (category) {
    case ItemCategoryType::BaseShape:
      if (auto* a = dynamic_cast<HatShapeAsset*>(asset.get())) ApplyBaseShape(*a);
      return true;
    case ItemCategoryType::BaseTexture:
      if (auto* a = dynamic_cast<TextureItemAsset*>(asset.get())) ApplyBaseTexture(*a);
      return true;
    case ItemCategoryType::Embellishment:
      if (auto* a = dynamic_cast<TextureItemAsset*>(asset.get())) ApplyEmbellishment(*a);
      return true;
    case ItemCategoryType::Feather:
      if (auto* a = dynamic_cast<TextureItemAsset*>(asset.get())) ApplyFeather(*a);
      return true;
    case ItemCategoryType::Sticker:
      if (dynamic_cast<TextureItemAsset*>(asset.get())) ThrowSticker(asset, 0.5f);
      return true;
    case ItemCategoryType::BaseColor:
      if (auto* a = dynamic_cast<ObjectGradientColorAsset*>(asset.get())) ApplyBaseTexColor(*a);
      return true;
    default:
      return false;
  }
}

// Gives true for every category, but colours are taken over for BaseTexture alone.
bool HatCreatorObject::ApplyColorAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) {
  if (category == ItemCategoryType::BaseTexture)
    if (auto* a = dynamic_cast<ObjectGradientColorAsset*>(asset.get())) ApplyBaseTexColor(*a);
  return true;
}

// Takes over all that a shape decides: sprites, collider, gradient numbers and the places of the
// decorations. The chosen texture, colours, embellishment and feather stay.
void HatCreatorObject::ApplyBaseShape(const HatShapeAsset& shape) {
  Bind();
  std::shared_ptr<engine::Sprite> uv = GetSprite(shape.uvTexGuid);
  look_.pattern = look_.pattern;  // the base texture stays
  if (hat_) {
    engine::MaterialPropertyBlock block;
    hat_->GetPropertyBlock(block);
    block.SetTexture("_UVTex", uv ? uv->texture() : nullptr);
    hat_->SetPropertyBlock(block);
  }
  if (border_) border_->SetSprite(GetSprite(shape.borderSpriteGuid));
  const HatDesign::Collider c = HatDesign::ColliderFor(shape.boundsCenter, shape.boundsExtents);
  if (engine::BoxCollider2D* main = MainCollider()) {
    main->SetOffset(c.offset);
    main->SetSize(c.size);
  }
  // Has to come before SetShapeSprite below, whose Repaint writes these gradient numbers to the
  // renderer.
  material.gradient = HatDesign::GradientFor(shape.boundsCenter, shape.boundsExtents);
  // The embellishment and the feather get slightly different depths, so they do not share a plane
  // with each other. SetCustomizableData uses the same two values, because the record keeps x and
  // y only.
  if (embellishment_) embellishment_->transform()->SetLocalPosition({shape.embellishmentPos.x, shape.embellishmentPos.y, -0.01f});
  if (feather_) feather_->transform()->SetLocalPosition({shape.featherPos.x, shape.featherPos.y, -0.02f});
  // The GUIDs are kept beside the sprites because the record stores them, and loading finds the
  // sprites again through them.
  material.mainTex = shape.baseSpriteGuid;
  material.uvTex = shape.uvTexGuid;
  material.borderTex = shape.borderSpriteGuid;
  SetShapeSprite(GetSprite(shape.baseSpriteGuid));
  edited = true;
}

// A texture whose sprite is not found leaves the pattern null, and the hat then shows its gradient
// alone.
void HatCreatorObject::ApplyBaseTexture(const TextureItemAsset& texture) {
  std::shared_ptr<engine::Sprite> s = GetSprite(texture.spriteGuid);
  look_.pattern = s;
  material.baseTex = texture.spriteGuid;
  Repaint();
  edited = true;
}

void HatCreatorObject::ApplyEmbellishment(const TextureItemAsset& texture) {
  if (embellishment_) embellishment_->SetSprite(GetSprite(texture.spriteGuid));
  // Kept outside the material, since the record stores it under "Extras".
  embellishmentGuid = texture.spriteGuid;
  edited = true;
}

void HatCreatorObject::ApplyFeather(const TextureItemAsset& texture) {
  if (feather_) feather_->SetSprite(GetSprite(texture.spriteGuid));
  featherGuid = texture.spriteGuid;
  edited = true;
}

// Reduces the gradient to its colours at the start, the middle and the end; whatever it does
// between those points is not kept.
void HatCreatorObject::ApplyBaseTexColor(const ObjectGradientColorAsset& g) {
  material.top = g.gradient.Evaluate(0);
  material.mid = g.gradient.Evaluate(0.5f);
  material.bottom = g.gradient.Evaluate(1);
  Repaint();
  edited = true;
}

// Takes a sticker whose own position lies in the upright rectangle around the hat; depth is
// ignored. With bounds from -1 to 1, a sticker at x 1.2 is refused even if its picture overlaps
// the hat, while one in an empty corner of the rectangle is accepted.
bool HatCreatorObject::OnHandleInteractee(Core::IObject* interactee) {
  auto* sticker = dynamic_cast<DraggableCreatorItem*>(interactee);
  if (!sticker || !hat_ || !shapeSprite_) return false;
  const engine::Vector3 p = sticker->transform()->position();
  const engine::Bounds b = hat_->bounds();
  if (p.x < b.min().x || p.x > b.max().x || p.y < b.min().y || p.y > b.max().y) return false;
  // Under the hat sprite, so the hat's mask cuts it; its order is its own.
  return TakeSticker(sticker, hat_->transform(), -1);
}

CustomizableData HatCreatorObject::GetCustomizableData() {
  // Comes first because both the record's path and "spritePath" are built from this GUID.
  EnsureCustomisedGuid();
  CustomizableData data;
  data.guid = templatePrefabGuid;
  data.path = CustomizedGuid();
  nlohmann::json node = nlohmann::json::object();
  // A hat without a collider records a 1 by 1 box at its origin.
  HatDesign::Collider c{{0, 0}, {1, 1}};
  if (engine::BoxCollider2D* main = MainCollider()) c = {main->offset(), main->size()};
  node["ColliderData"] = HatDesign::ColliderData(c);
  node["MaterialData"] = nlohmann::json::parse(HatDesign::MaterialData(material).dump());
  node["MannequinGuid"] = creatorEntityGuid;
  node["spritePath"] = HatDesign::SpritePath(CustomizedGuid());
  // What the material does not carry, so a reopened hat comes back whole.
  nlohmann::json extras = nlohmann::json::object();
  extras["embellishment"] = embellishmentGuid;
  extras["feather"] = featherGuid;
  // Local to the hat, and 0, 0 when the part is missing. Depth is left out, as loading sets it
  // again.
  auto pos = [](engine::SpriteRenderer* r) {
    const engine::Vector3 p = r ? r->transform()->localPosition() : engine::Vector3{};
    return nlohmann::json::array({p.x, p.y});
  };
  extras["embellishmentPos"] = pos(embellishment_);
  extras["featherPos"] = pos(feather_);
  extras["stickers"] = StickerRecords();
  node["Extras"] = extras;
  data.node = node;
  return data;
}

// Each section is read by itself, and one that is missing or malformed leaves the present state of
// its part alone. The order matters for the stickers: they are tested against the hat's bounds, so
// the shape has to be restored before them.
void HatCreatorObject::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  Bind();
  SetCustomizedGuid(guid);
  edited = false;
  if (!node.is_object()) return;
  if (auto it = node.find("PrefabGuid"); it != node.end() && it->is_string()) templatePrefabGuid = *it;
  if (auto it = node.find("MannequinGuid"); it != node.end() && it->is_string()) creatorEntityGuid = *it;
  if (auto it = node.find("ColliderData"); it != node.end())
    if (auto c = HatDesign::ReadColliderData(*it))
      if (engine::BoxCollider2D* main = MainCollider()) {
        main->SetOffset(c->offset);
        main->SetSize(c->size);
      }
  if (auto it = node.find("MaterialData"); it != node.end() && it->is_object()) {
    material = HatDesign::ReadMaterialData(*it);
    if (border_ && material.borderTex) border_->SetSprite(GetSprite(*material.borderTex));
    // A record without a base texture leaves the current pattern in place.
    if (material.baseTex) {
      std::shared_ptr<engine::Sprite> s = GetSprite(*material.baseTex);
      look_.pattern = s;
    }
    if (material.mainTex) shapeSprite_ = GetSprite(*material.mainTex);
    // Mask and hat are set by hand here, in the same order as in SetShapeSprite, so the outline
    // that cuts the stickers matches the restored shape.
    if (mask_) mask_->SetSprite(shapeSprite_);
    Repaint();
  }
  auto extras = node.find("Extras");
  if (extras == node.end() || !extras->is_object()) return;
  embellishmentGuid = Text(*extras, "embellishment");
  featherGuid = Text(*extras, "feather");
  if (embellishment_) embellishment_->SetSprite(GetSprite(embellishmentGuid));
  if (feather_) feather_->SetSprite(GetSprite(featherGuid));
  engine::Vector2 v;
  if (embellishment_ && ReadVec(*extras, "embellishmentPos", v)) embellishment_->transform()->SetLocalPosition({v.x, v.y, -0.01f});
  if (feather_ && ReadVec(*extras, "featherPos", v)) feather_->transform()->SetLocalPosition({v.x, v.y, -0.02f});
  // Stickers come back only inside the creator (they are its objects).
  auto* system = dynamic_cast<ObjectCreatorInteractiveSystem*>(HeldSystem());
  auto stickers = extras->find("stickers");
  if (!system || !system->objectCreator || stickers == extras->end() || !stickers->is_array()) return;
  size_t n = 0;
  for (const auto& s : *stickers) {
    // A record never holds more stickers than a child could put on a hat.
    if (++n > 64) break;
    // Entries skipped here and below still count towards the limit of 64.
    if (!s.is_object()) continue;
    const std::string g = Text(s, "guid");
    auto x = s.find("x"), y = s.find("y");
    if (g.empty() || x == s.end() || y == s.end() || !x->is_number() || !y->is_number()) continue;
    // The stored x and y are local to the hat, so the sticker lands on the same spot wherever the
    // hat stands now.
    const engine::Vector3 w = transform()->TransformPoint({x->get<float>(), y->get<float>(), 0});
    auto asset = std::make_shared<TextureItemAsset>();
    asset->spriteGuid = g;
    if (DraggableCreatorItem* item = system->objectCreator->GetDraggableItem(asset, {w.x, w.y})) {
      item->transform()->SetPosition({w.x, w.y, w.z});
      // Goes through the same test as a sticker dropped by hand. One that is refused is destroyed,
      // or it would be left loose in the creator.
      if (!OnHandleInteractee(item)) {
        item->DestroySceneNode();
        continue;
      }
      if (item->spriteRenderer) item->spriteRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
      auto scale = s.find("scale");
      if (scale != s.end() && scale->is_number()) {
        // Keeps a stored scale between 0.1 and 4, so a 9 becomes 4, and applies it evenly to width
        // and height.
        const float k = std::clamp(scale->get<float>(), 0.1f, 4.0f);
        item->transform()->SetLocalScale({k, k, 1});
      }
    }
  }
  // Cleared once more after the stickers, so nothing done while rebuilding counts as an edit and
  // the stored picture can stay.
  edited = false;
}

void HatCreatorObject::SaveData(engine::Camera* camera) {
  Bind();
  if (!camera) return;
  EnsureCustomisedGuid();
  const std::string path = HatDesign::SpritePath(CustomizedGuid());
  // A reopened hat left as it was keeps its image.
  if (!edited && StorageManager::IsFileExist(StorageManager::ExternalLocation() + path)) return;
  // The hat is drawn alone, with everything on it.
  const engine::Vector3 at = transform()->position();
  // The view grows and shrinks with the hat, so it fills the same share of the picture at any
  // size: 512 / 200 gives 2.56 units, and a hat at scale 0.5 is seen with 1.28. The floor of 0.01
  // keeps the view from collapsing to nothing.
  const float scale = std::max(0.01f, std::fabs(transform()->lossyScale().y));
  DesignImageCamera image(camera, transform());
  std::shared_ptr<engine::Texture2D> texture = image.Render(HatDesign::kTextureSize, HatDesign::kTextureSize, {at.x, at.y},
                                                            at.z - 50, engine::Quaternion::identity(), kImageOrthographicSize * scale);
  // A failed render skips the encoding and ends in the same warning as a failed write.
  if (!texture || !StorageManager::Write(path, texture->EncodeToPNG()))
    engine::Log::Warning("HatCreatorObject: the picture " + path + " was not written");
}

// Gives the mask the current shape again and marks the hat as edited, so the next SaveData draws a
// new picture instead of keeping the stored one.
void HatCreatorObject::OnReset() {
  Bind();
  if (mask_ && hat_) mask_->SetSprite(shapeSprite_);
  edited = true;
}

}  // namespace Game::inline Creators
