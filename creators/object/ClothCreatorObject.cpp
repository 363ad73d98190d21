/*
 * Holds the garment being designed as twelve parts, changes them as assets are picked, and turns
 * the result into one picture per part. Choices reach a part's unpainted sprite or its look, and
 * Repaint combines the two into what the renderer shows. The record follows the sprites: a part is
 * either set or written as none. Saving puts the garment on its own layer, isolates one part at a
 * time before the camera and writes its picture, and reopening loads those pictures back as part
 * sprites. The edited flag decides whether stored pictures are kept or drawn again.
 */
#include "creators/object/ClothCreatorObject.h"

#include <algorithm>
#include <cmath>

#include "characters/wearables/wear/StoredPartSprite.h"
#include "core/ID.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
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
// Stored pictures are twice the catalogue sprites' resolution.
constexpr float kPicturePixelsPerUnit = 200;
// The largest image a part is rendered at (what the room item will read).
constexpr int kMaxImageSide = StoredPartSprite::kMaxImageSide;
// A soft pink.
constexpr engine::Color kFirstPatternColor{0.95f, 0.36f, 0.48f, 1};
// The limbs' pieces and the pieces a drape hides.
constexpr const char* kDrapeHides[] = {"Lower", "LULeg", "LLLeg", "RULeg", "RLLeg"};
}  // namespace

void ClothCreatorObject::Init() {
  INewCreatorObject::Init();
  BindParts();
}

// Runs once, however often it is called, so methods that may come before Init can call it first. A
// part whose child object is missing keeps its key but has null renderer, mask and border, which
// is why later code tests those pointers.
void ClothCreatorObject::BindParts() {
  if (bound_) return;
  bound_ = true;
  for (size_t i = 0; i < parts_.size(); ++i) {
    Part& p = parts_[i];
    p.key = ClothPartInfo::kPartKeys[i];
    engine::Transform* t = transform()->Find(p.key);
    if (!t) continue;
    p.renderer = t->GetComponent<engine::SpriteRenderer>();
    p.mask = t->GetComponent<engine::SpriteMask>();
    if (engine::Transform* b = t->Find("Border")) p.border = b->GetComponent<engine::SpriteRenderer>();
    if (p.renderer) p.sprite = p.renderer->sprite();
    if (p.mask && p.sprite) p.mask->SetSprite(p.sprite);
  }
}

// Binds first, because the keys compared here are empty until BindParts has filled them in.
ClothCreatorObject::Part* ClothCreatorObject::FindPart(const std::string& key) {
  BindParts();
  for (Part& p : parts_)
    if (p.key == key) return &p;
  return nullptr;
}

std::shared_ptr<engine::Sprite> ClothCreatorObject::GetSprite(const std::string& guid) {
  if (CustomizableAsset::IsEmptyGuid(guid)) return nullptr;
  return AssetLoader::LoadAssetByGUID<engine::Sprite>(guid);
}

// Paints from the untouched sprite rather than from what the renderer shows now, so repeated
// colour changes do not pile up. When the painter gives nothing back, the plain sprite is shown,
// and a null sprite leaves the part empty.
void ClothCreatorObject::Repaint(Part& p) {
  if (!p.renderer) return;
  std::shared_ptr<engine::Sprite> painted = GradientPartPainter::Paint(p.sprite, p.look);
  p.renderer->SetSprite(painted ? painted : p.sprite);
}

// The look is left alone, so a new shape takes on the colours and pattern the part already had.
// The mask gets the unpainted sprite.
void ClothCreatorObject::SetPartSprite(Part& p, const std::string& guid) {
  p.sprite = GetSprite(guid);
  p.fromPicture = false;
  if (p.mask) p.mask->SetSprite(p.sprite);
  Repaint(p);
  if (p.sprite)
    record_.SetPart(p.key);
  else
    record_.ClearPart(p.key);
  edited = true;
}

// Touches neither the record nor the edited flag: a border has no entry of its own and ends up
// inside its part's picture. A GUID without a sprite removes the border.
void ClothCreatorObject::SetBorder(Part& p, const std::string& guid) {
  if (p.border) p.border->SetSprite(GetSprite(guid));
}

void ClothCreatorObject::ClearPart(Part& p) {
  p.sprite = nullptr;
  p.fromPicture = false;
  if (p.renderer) p.renderer->SetSprite(nullptr);
  if (p.mask) p.mask->SetSprite(nullptr);
  if (p.border) p.border->SetSprite(nullptr);
  // Written as "none", so the room item shows nothing there.
  record_.ClearPart(p.key);
  edited = true;
}

// The result tells whether the category belongs to the garment, not whether something changed: an
// asset of the wrong kind under a known category still gives true and leaves the garment as it
// was.
bool ClothCreatorObject::ApplyWearableAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) {
  switch (category) {
    case ItemCategoryType::Drapery:
      if (auto* a = dynamic_cast<CustomDrapeAsset*>(asset.get())) ApplyDrape(*a);
      return true;
    case ItemCategoryType::ShirtSleeve:
      if (auto* a = dynamic_cast<CustomSleeveAsset*>(asset.get())) ApplyShirtSleeve(*a);
      return true;
    case ItemCategoryType::BaseShape:
      if (auto* a = dynamic_cast<CustomDressAsset*>(asset.get())) ApplyBaseShape(*a);
      return true;
    case ItemCategoryType::Sticker:
      if (dynamic_cast<TextureItemAsset*>(asset.get())) ApplySticker(asset);
      return true;
    case ItemCategoryType::Pattern:
      if (auto* a = dynamic_cast<TextureItemAsset*>(asset.get())) ApplyPattern(*a);
      return true;
    default:
      return false;
  }
}

void ClothCreatorObject::ApplyBaseShape(const CustomDressAsset& d) {
  BindParts();
  const std::pair<const char*, const std::string*> sprites[] = {
      {"Shirt", &d.shirtGuid},   {"RUHand", &d.rUHandGuid}, {"RLHand", &d.rLHandGuid}, {"LLHand", &d.lLHandGuid},
      {"LUHand", &d.lUHandGuid}, {"Lower", &d.lowerBodyGuid}, {"RULeg", &d.rULegGuid}, {"RLLeg", &d.rLLegGuid},
      {"LULeg", &d.lULegGuid},   {"LLLeg", &d.lLLegGuid},  {"Folded", &d.foldedGuid}, {"Drape", &d.drapeGuid}};
  // All twelve keys are listed, so a base shape replaces the whole garment: a part for which it
  // has no sprite is emptied, including a drape or sleeve chosen earlier.
  for (auto [key, guid] : sprites)
    if (Part* p = FindPart(key)) SetPartSprite(*p, *guid);
  const std::pair<const char*, const std::string*> borders[] = {
      {"Shirt", &d.borderShirtGuid},  {"RUHand", &d.borderRuHandGuid}, {"RLHand", &d.borderRlHandGuid},
      {"LLHand", &d.borderLlHandGuid}, {"LUHand", &d.borderLuHandGuid}, {"Lower", &d.borderLowerBodyGuid},
      {"RULeg", &d.borderRuLegGuid},  {"RLLeg", &d.borderRlLegGuid},   {"LULeg", &d.borderLuLegGuid},
      {"LLLeg", &d.borderLlLegGuid},  {"Folded", &d.borderFoldedGuid}, {"Drape", &d.borderDrapeGuid}};
  for (auto [key, guid] : borders)
    if (Part* p = FindPart(key)) SetBorder(*p, *guid);
  // Has to follow the sprite loop, since the gradient values are measured from the sprites the two
  // pieces of a limb hold at this moment.
  CalculateColorInfo("RUHand", "RLHand", ItemCategoryType::ShirtSleeve);
  CalculateColorInfo("LUHand", "LLHand", ItemCategoryType::ShirtSleeve);
  CalculateColorInfo("LULeg", "LLLeg", ItemCategoryType::PantSleeve);
  CalculateColorInfo("RULeg", "RLLeg", ItemCategoryType::PantSleeve);
}

void ClothCreatorObject::ApplyShirtSleeve(const CustomSleeveAsset& s) {
  // Each side is ruled out only by the opposite wing. With Both, right and left are both true;
  // with Left, right is false and the right arm keeps its sleeve.
  const bool right = currentShirtSleeveWing != SleeveWing::Left;
  const bool left = currentShirtSleeveWing != SleeveWing::Right;
  if (right) {
    if (Part* p = FindPart("RUHand")) SetPartSprite(*p, s.rUHandGuid), SetBorder(*p, s.borderRuHandGuid);
    if (Part* p = FindPart("RLHand")) SetPartSprite(*p, s.rLHandGuid), SetBorder(*p, s.borderRlHandGuid);
    CalculateColorInfo("RUHand", "RLHand", ItemCategoryType::ShirtSleeve);
  }
  if (left) {
    if (Part* p = FindPart("LUHand")) SetPartSprite(*p, s.lUHandGuid), SetBorder(*p, s.borderLuHandGuid);
    if (Part* p = FindPart("LLHand")) SetPartSprite(*p, s.lLHandGuid), SetBorder(*p, s.borderLlHandGuid);
    CalculateColorInfo("LUHand", "LLHand", ItemCategoryType::ShirtSleeve);
  }
}

void ClothCreatorObject::ApplyDrape(const CustomDrapeAsset& d) {
  // Lower body and legs are emptied and recorded as none, so they are missing from the saved
  // garment too. Their sprites are not remembered here; picking a base shape fills them again.
  for (const char* key : kDrapeHides)
    if (Part* p = FindPart(key)) ClearPart(*p);
  if (Part* p = FindPart("Drape")) {
    SetPartSprite(*p, d.drapeGuid);
    SetBorder(*p, d.borderDrapeGuid);
  }
}

void ClothCreatorObject::ApplyPattern(const TextureItemAsset& pattern) {
  std::shared_ptr<engine::Sprite> s = GetSprite(pattern.spriteGuid);
  // "Nothing" takes the pattern off.
  // A new pattern shows in a colour even before one is chosen.
  if (s) {
    // The pink is used only if the last applied colour and the part's own pattern colour are both
    // nearly white. With an applied colour of (1, 1, 1), a part at (1, 1, 1) turns pink, while one
    // at (0.2, 0.4, 1) keeps its blue.
    const engine::Color c = TextureItemAsset::appliedColor;
    const bool white = c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
    for (Part& p : parts_)
      if (white && p.look.patternColor.r > 0.99f && p.look.patternColor.g > 0.99f && p.look.patternColor.b > 0.99f)
        p.look.patternColor = kFirstPatternColor;
  }
  for (Part& p : parts_) {
    // Parts without a sprite get the pattern as well, so a sleeve or drape added later appears
    // with it at its first repaint.
    p.look.pattern = s;
    p.fromPicture = false;
    Repaint(p);
  }
  edited = true;
}

void ClothCreatorObject::ApplySticker(const std::shared_ptr<CustomizableAsset>& sticker) {
  auto* system = dynamic_cast<ObjectCreatorInteractiveSystem*>(HeldSystem());
  if (!system || !system->objectCreator) return;
  const engine::Vector3 at = transform()->position();
  // Shifts the sticker by a random offset of at most one unit, so several picked in a row do not
  // lie exactly on top of each other. A garment at (2, 3) with offset (0.5, -0.25) gives (2.5,
  // 2.75).
  const engine::Vector2 r = engine::Random::insideUnitCircle();
  if (DraggableCreatorItem* item = system->objectCreator->GetDraggableItem(sticker, {at.x + r.x, at.y + r.y})) {
    // Picks the item up and lets go at the same point, so it goes through the steps of a drag
    // without being moved.
    item->OnPointerDown({at.x + r.x, at.y + r.y}, 0);
    item->LetGo();
  }
}

bool ClothCreatorObject::ApplyColorAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) {
  if (category == ItemCategoryType::Pattern) {
    if (auto* c = dynamic_cast<ColorAsset*>(asset.get())) {
      // Kept outside the garment as well, because ApplyPattern reads it to tell whether a colour
      // other than white has been chosen.
      TextureItemAsset::appliedColor = c->color;
      for (Part& p : parts_) {
        p.look.patternColor = c->color;
        p.fromPicture = false;
        Repaint(p);
      }
      edited = true;
    }
    return true;
  }
  auto* g = dynamic_cast<ObjectGradientColorAsset*>(asset.get());
  if (!g) return true;
  // A category with no branch below leaves the list empty: nothing is coloured, yet the call still
  // counts as handled. For sleeves the wing narrows the list, so Right gives just RUHand and
  // RLHand.
  std::vector<const char*> keys;
  if (category == ItemCategoryType::BaseShape) {
    for (const char* k : ClothPartInfo::kPartKeys) keys.push_back(k);
  } else if (category == ItemCategoryType::ShirtSleeve) {
    if (currentShirtSleeveWing != SleeveWing::Left) keys.insert(keys.end(), {"RUHand", "RLHand"});
    if (currentShirtSleeveWing != SleeveWing::Right) keys.insert(keys.end(), {"LUHand", "LLHand"});
  } else if (category == ItemCategoryType::Drapery) {
    keys.push_back("Drape");
  }
  for (const char* k : keys)
    if (Part* p = FindPart(k)) Colour(*p, g->gradient);
  return true;
}

void ClothCreatorObject::Colour(Part& p, const GradientColorAsset& g) {
  // The gradient is reduced to three samples, at its start, middle and end; colour stops between
  // them have no effect of their own.
  p.look.top = g.Evaluate(0);
  p.look.mid = g.Evaluate(0.5f);
  p.look.bottom = g.Evaluate(1);
  if (p.renderer) {
    engine::MaterialPropertyBlock block;
    // The block is read before it is written back so that other values in it, such as the _Offset,
    // _Spacing and _Spread from CalculateColorInfo, stay in place.
    p.renderer->GetPropertyBlock(block);
    block.SetColor("_TopColor", p.look.top);
    block.SetColor("_MidColor", p.look.mid);
    block.SetColor("_BottomColor", p.look.bottom);
    p.renderer->SetPropertyBlock(block);
  }
  p.fromPicture = false;
  Repaint(p);
  edited = true;
}

// Repaints nothing: it only sets which arm the next sleeve or sleeve colour goes to. The category
// is ignored.
void ClothCreatorObject::ApplySleeveWing(ItemCategoryType, SleeveWing wing) { currentShirtSleeveWing = wing; }

// Measures both pieces of a limb together. They receive the same spacing and spread and differ
// only in their offset. A piece without a sprite is passed on as having no bounds, and if either
// key is unknown nothing is set.
void ClothCreatorObject::CalculateColorInfo(const char* upperKey, const char* lowerKey, ItemCategoryType category) {
  Part* upper = FindPart(upperKey);
  Part* lower = FindPart(lowerKey);
  if (!upper || !lower) return;
  std::optional<engine::Bounds> u, l;
  if (upper->sprite) u = CustomizableAsset::CalculateBoundsRuntime(*upper->sprite);
  if (lower->sprite) l = CustomizableAsset::CalculateBoundsRuntime(*lower->sprite);
  const ClothPartInfo::Gradient g = ClothPartInfo::CalculateColorInfo(u, l, category);
  auto set = [](Part& p, float offset, float spacing, float spread) {
    if (!p.renderer) return;
    engine::MaterialPropertyBlock block;
    p.renderer->GetPropertyBlock(block);
    block.SetFloat("_Offset", offset);
    block.SetFloat("_Spacing", spacing);
    block.SetFloat("_Spread", spread);
    p.renderer->SetPropertyBlock(block);
  };
  set(*upper, g.upperOffset, g.spacing, g.spread);
  set(*lower, g.lowerOffset, g.spacing, g.spread);
}

float ClothCreatorObject::MaterialFloat(const Part& part, const char* name) {
  return part.renderer ? part.renderer->propertyBlock().GetFloat(name) : 0.0f;
}

engine::Transform* ClothCreatorObject::PartAt(engine::Vector2 w) {
  // The front-most part under the point, so the sticker is cut to it.
  Part* best = nullptr;
  for (Part& p : parts_) {
    if (!p.renderer || !p.sprite || !p.renderer->gameObject()->activeInHierarchy()) continue;
    // The test uses the renderer's bounding box, not the picture's pixels, so a point in a
    // transparent corner still counts as on the part.
    const engine::Bounds b = p.renderer->bounds();
    if (w.x < b.min().x || w.x > b.max().x || w.y < b.min().y || w.y > b.max().y) continue;
    // With orders 3 and 5 under the point, 5 wins. On equal orders the part earlier in the array
    // stays, because the comparison is strict.
    if (!best || p.renderer->sortingOrder() > best->renderer->sortingOrder()) best = &p;
  }
  return best ? best->renderer->transform() : nullptr;
}

bool ClothCreatorObject::OnHandleInteractee(Core::IObject* interactee) {
  auto* sticker = dynamic_cast<DraggableCreatorItem*>(interactee);
  if (!sticker) return false;
  // The sticker's own position decides which part it belongs to, even if its edges reach over a
  // neighbouring part.
  const engine::Vector3 p = sticker->transform()->position();
  engine::Transform* part = PartAt({p.x, p.y});
  // Off every part it does not stick.
  if (!part) return false;
  return TakeSticker(sticker, part, 100);
}

CustomizableData ClothCreatorObject::GetCustomizableData() {
  EnsureCustomisedGuid();
  // A record made for another GUID is dropped along with its part entries. SaveData makes the same
  // check, so entries it has filled in survive here as long as the GUID has not changed in
  // between.
  if (record_.customisedGuid() != CustomizedGuid()) record_ = ClothRecord(CustomizedGuid());
  CustomizableData data;
  data.guid = templatePrefabGuid;
  data.path = CustomizedGuid();
  data.node = nlohmann::json::parse(record_.ToJson(creatorEntityGuid, templatePrefabGuid).dump());
  // The template's GUID already travels in data.guid, so it is not repeated in the node.
  data.node.erase("PrefabGuid");
  return data;
}

void ClothCreatorObject::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  BindParts();
  SetCustomizedGuid(guid);
  record_ = ClothRecord(guid);
  edited = false;
  fromStore_ = false;
  if (!node.is_object()) return;
  // An empty object counts as a new garment, which later lets SaveData draw the folded view even
  // without an edit.
  fromStore_ = !node.empty();
  if (auto it = node.find("PrefabGuid"); it != node.end() && it->is_string()) templatePrefabGuid = *it;
  if (auto it = node.find("MannequinGuid"); it != node.end() && it->is_string()) creatorEntityGuid = *it;
  // A reopened garment shows what was stored: each part its picture, or
  // nothing for "none". Parts the record does not name keep the template.
  for (Part& p : parts_) {
    auto it = node.find(p.key);
    if (it == node.end() || !it->is_string()) continue;
    const std::string value = *it;
    if (value == ClothRecord::kNone) {
      ClearPart(p);
      continue;
    }
    // The whole-design view written for a garment without a folded part is
    // written again at each save; the folded part stays empty.
    if (p.key == "Folded" && !p.sprite) {
      // The sprite is left null on purpose. Loading the picture would make the whole-design view
      // look like a real folded part, and SaveData would no longer renew it after a change.
      record_.SetPart(p.key);
      continue;
    }
    // The stored text must equal the path built from this record's slot and key; any other path is
    // not loaded, and the part keeps its template sprite.
    const std::string expected = ClothPartInfo::ImagePath(record_.slotId(), p.key);
    std::shared_ptr<engine::Sprite> picture;
    if (value == expected) picture = StoredPartSprite::LoadPicture(value, kPicturePixelsPerUnit);
    if (!picture) {
      engine::Log::Warning("ClothCreatorObject: part " + p.key + " of " + guid + " has no usable picture; it shows the template");
      // A stored picture that cannot be read is kept aside, not written over.
      if (value == expected && StorageManager::IsFileExist(StorageManager::ExternalLocation() + value))
        StorageManager::MoveAside(value);
      continue;
    }
    p.sprite = picture;
    p.fromPicture = true;
    // Set directly, without Repaint, because the stored picture already contains the colours and
    // pattern. It contains the border too, which is why the separate border is taken off below;
    // otherwise it would be drawn twice.
    if (p.renderer) p.renderer->SetSprite(picture);
    if (p.mask) p.mask->SetSprite(picture);
    if (p.border) p.border->SetSprite(nullptr);
    record_.SetPart(p.key);
  }
  // Cleared a second time because ClearPart sets the flag for parts stored as none, and merely
  // opening a garment must not count as a change.
  edited = false;
}

void ClothCreatorObject::RenderPart(Part& p, engine::Camera* camera) {
  RenderImage(p.renderer->bounds(), p.renderer->transform()->rotation(), p.key, camera);
}

// Puts back the camera's target and size itself, but leaves its position, rotation and culling
// mask to SaveData, which restores them once after the last picture.
void ClothCreatorObject::RenderImage(const engine::Bounds& b, engine::Quaternion rotation, const std::string& key,
                                     engine::Camera* camera) {
  // What the part covers, at twice the catalogue resolution.
  // The garment is shown larger on the stand than it is worn: the image has
  // the pixels of its worn size.
  const float scale = std::max(0.01f, std::fabs(transform()->lossyScale().y));
  // On a stand that shows the garment at scale 2, this gives 100 pixels per unit: a part 3 units
  // wide there becomes 300 pixels, the same as its worn 1.5 units at 200.
  const float ppu = kPicturePixelsPerUnit / scale;
  const int w = std::clamp(static_cast<int>(std::lround(b.size().x * ppu)), 2, kMaxImageSide);
  const int h = std::clamp(static_cast<int>(std::lround(b.size().y * ppu)), 2, kMaxImageSide);
  engine::RenderTexture target(w, h);
  engine::RenderTexture* previousTarget = camera->targetTexture();
  const float previousSize = camera->orthographicSize();
  camera->SetTargetTexture(&target);
  camera->transform()->SetPosition({b.center.x, b.center.y, transform()->position().z - 5});
  camera->transform()->SetRotation(rotation);
  // The orthographic size is half the view's height in world units: 300 pixels at 100 per unit
  // give 1.5, a view 3 units high.
  camera->SetOrthographicSize(static_cast<float>(h) / (2 * ppu));
  engine::RenderTexture* previous = engine::RenderTexture::active();
  camera->Render();
  engine::RenderTexture::SetActive(&target);
  std::shared_ptr<engine::Texture2D> texture = target.ReadBack();
  engine::RenderTexture::SetActive(previous);
  // Must come before any return, since the target is a local object and the camera would otherwise
  // keep a pointer to it after it is gone.
  camera->SetTargetTexture(previousTarget);
  camera->SetOrthographicSize(previousSize);
  if (!texture) return;
  const std::string path = ClothPartInfo::ImagePath(record_.slotId(), key);
  if (!StorageManager::Write(path, texture->EncodeToPNG()))
    engine::Log::Warning("ClothCreatorObject: the picture " + path + " was not written");
}

void ClothCreatorObject::SaveData(engine::Camera* camera) {
  BindParts();
  if (!camera) return;
  EnsureCustomisedGuid();
  if (record_.customisedGuid() != CustomizedGuid()) record_ = ClothRecord(CustomizedGuid());
  // The garment is drawn alone, part by part, on a layer of its own; its
  // state is put back afterwards, so the stand shows it as before.
  const int imageLayer = engine::Layers::Index("ObjectImage");
  // Walks the whole tree, the garment itself included, and notes each object's own layer, as
  // children may be on different ones.
  std::vector<std::pair<engine::SceneObject*, int>> layers;
  std::vector<engine::Transform*> stack{transform()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    layers.push_back({t->gameObject(), t->gameObject()->layer()});
    t->gameObject()->SetLayer(imageLayer);
    for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
  }
  const unsigned previousMask = camera->cullingMask();
  const engine::Vector3 cameraPos = camera->transform()->position();
  const engine::Quaternion cameraRot = camera->transform()->rotation();
  camera->SetCullingMask(1u << imageLayer);

  std::vector<engine::Renderer*> renderers = gameObject()->GetComponentsInChildren<engine::Renderer>();
  std::vector<engine::SpriteMask*> masks = gameObject()->GetComponentsInChildren<engine::SpriteMask>();
  std::vector<bool> rendererOn, maskOn;
  for (auto* r : renderers) rendererOn.push_back(r->enabled());
  for (auto* m : masks) maskOn.push_back(m->enabled());
  // Climbs the parents, so a part counts together with all that hangs below it, such as its border
  // and the stickers attached to it.
  auto inside = [](engine::Transform* t, engine::Transform* root) {
    for (; t; t = t->parent())
      if (t == root) return true;
    return false;
  };
  for (Part& p : parts_) {
    if (!p.renderer || !p.sprite || !p.renderer->gameObject()->activeInHierarchy()) {
      // Nothing shows there: the room item shows nothing either.
      if (p.renderer && !p.sprite) record_.ClearPart(p.key);
      continue;
    }
    // Recorded before the skip below, so a part that keeps its stored picture is still named in
    // the record. The edited flag covers the whole garment: one changed part causes all the shown
    // ones to be drawn again.
    record_.SetPart(p.key);
    // A stored picture not changed since it was read stays as it is.
    if (p.fromPicture && !edited) continue;
    engine::Transform* root = p.renderer->transform();
    // Works from the saved states, not the current ones, which the previous part's turn has
    // altered. What was switched off before saving stays off in the picture.
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetEnabled(rendererOn[i] && inside(renderers[i]->transform(), root));
    for (size_t i = 0; i < masks.size(); ++i) masks[i]->SetEnabled(maskOn[i] && inside(masks[i]->transform(), root));
    RenderPart(p, camera);
  }
  // Needed before the folded view as well, which draws all parts together and would otherwise show
  // only the last one isolated.
  for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetEnabled(rendererOn[i]);
  for (size_t i = 0; i < masks.size(); ++i) masks[i]->SetEnabled(maskOn[i]);
  // Without a folded view of its own, the garment lying in a room shows the
  // whole design.
  Part* folded = FindPart("Folded");
  // The loop above has recorded an empty folded part as none, so both branches set the key again.
  // A reopened garment without changes takes the second branch, which keeps the key only while the
  // stored file exists.
  if (folded && !folded->sprite && (edited || !fromStore_)) {
    std::optional<engine::Bounds> all;
    for (Part& p : parts_) {
      if (!p.renderer || !p.sprite || !p.renderer->gameObject()->activeInHierarchy()) continue;
      if (all) all->Encapsulate(p.renderer->bounds());
      else all = p.renderer->bounds();
    }
    if (all) {
      RenderImage(*all, transform()->rotation(), "Folded", camera);
      record_.SetPart("Folded");
    }
  } else if (folded && !folded->sprite && fromStore_ && FoldedStored()) {
    record_.SetPart("Folded");
  }
  for (auto& [o, layer] : layers) o->SetLayer(layer);
  camera->SetCullingMask(previousMask);
  camera->transform()->SetPosition(cameraPos);
  camera->transform()->SetRotation(cameraRot);
}

bool ClothCreatorObject::FoldedStored() const {
  return StorageManager::IsFileExist(StorageManager::ExternalLocation() + ClothPartInfo::ImagePath(record_.slotId(), "Folded"));
}

void ClothCreatorObject::OnReset() {
  BindParts();
  for (const char* key : {"Shirt", "RUHand", "RLHand", "LLHand", "LUHand", "Lower", "Drape", "RULeg", "RLLeg", "LULeg",
                          "LLLeg", "Folded"}) {
    Part* p = FindPart(key);
    if (!p || !p->renderer || !p->sprite) continue;
    if (p->mask) p->mask->SetSprite(p->sprite);
    record_.SetPart(p->key);
  }
  // Makes the next save draw all shown parts again, including those that still show a stored
  // picture.
  edited = true;
}

}  // namespace Game::inline Creators
