/*
 * Builds, shows and hides the thumbnail of one palette item and makes room copies from it.
 * LoadAsync copies a template under an anchor, waits for its collider to get a size, works out the
 * scale that fits the cell and starts the grow-in. From then on loadedObject is what IUpdate,
 * IsOverlapPoint and Width read and what the copying methods duplicate. Such a copy starts from a
 * renamed, lifted thumbnail, so CopyUnder restores name and orders while its callers set the
 * scale. The routines hold Refs and check them again after each wait, since Unload may destroy the
 * thumbnail in between.
 */
#include "creators/scene/PaletteWrapper.h"

#include <algorithm>

#include "foundation/assets/AssetLoader.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorContent.h"
#include "creators/scene/IOCustomBgPaper.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Creators {

namespace {
// Frames a loading thumbnail may take to get a size before it counts as broken.
constexpr int kSizeFrames = 30;

// Moves linearly and clamps at 1, so the last step lands exactly on `to`. At 60 frames a second
// each step adds 8/60, about 0.13, and the eighth one finishes.
engine::Routine Grow(engine::Ref<engine::Transform> target, float from, float to) {
  for (float t = 0; t < 1;) {
    engine::Transform* tr = target.get();
    if (!tr) co_return;
    t = engine::Mathf::Clamp01(t + PaletteWrapper::kGrowRate * engine::Time::deltaTime());
    const float s = from + (to - from) * t;
    tr->SetLocalScale({s, s, s});
    if (t >= 1) co_return;
    co_await engine::Wait::NextFrame();
  }
}

// Grows a tapped-out copy to full size, then lets it settle like a dropped object.
engine::Routine GrowAndRelease(engine::Ref<Core::IObject> object, float from) {
  constexpr float kSeconds = 0.4f;
  for (float t = 0;;) {
    Core::IObject* o = object.get();
    if (!o) co_return;
    t = std::min(1.0f, t + engine::Time::deltaTime() / kSeconds);
    const float s = from + (1.0f - from) * t;
    o->transform()->SetLocalScale({s, s, s});
    if (t >= 1) break;
    co_await engine::Wait::NextFrame();
  }
  if (Core::IObject* o = object.get()) o->OnReleased();
}

// World height of the main collider; 0 stands for no object, no collider or no size yet, which is
// what the load loops wait on.
float HeightOf(Core::IObject* o) {
  engine::BoxCollider2D* c = o ? o->MainCollider() : nullptr;
  return c ? c->bounds().size().y : 0.0f;
}

std::string CleanName(std::string name) {
  const std::string clone = " (Clone)";
  for (size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
  return name;
}

// The item's own name from its thumbnail's.
std::string ItemName(const std::string& thumbName) {
  const std::string prefix = PaletteWrapper::kThumbPrefix;
  std::string name = CleanName(thumbName);
  return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// A live copy of `source` under `parent`, named like the item.
Core::IObject* CopyUnder(Core::IObject* source, engine::Transform* parent, const std::string& name) {
  engine::SceneObject* copy = engine::Instantiate(source->gameObject(), parent);
  if (!copy) return nullptr;
  // The source may be a thumbnail that IUpdate has switched off, so the copy is switched on
  // explicitly.
  copy->SetActive(true);
  copy->SetName(name);
  Core::IObject* o = copy->GetComponent<Core::IObject>();
  // A copy of a thumbnail draws at its item's own orders again.
  if (o && source->GetName().rfind(PaletteWrapper::kThumbPrefix, 0) == 0) PaletteWrapper::LiftOrders(o, -PaletteWrapper::kOrderLift);
  return o;
}
}  // namespace

PaletteWrapper::~PaletteWrapper() { Unload(); }

// A sorting group sorts its children as one unit, so where there is one only the group is moved;
// otherwise each renderer is, inactive ones included.
void PaletteWrapper::PutOnUnlitLayer(Core::IObject* o) {
  if (!o) return;
  if (auto* group = o->GetComponent<engine::SortingGroup>()) {
    group->SetSortingLayerName("Layer_NoLighting");
    return;
  }
  for (auto* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetSortingLayerName("Layer_NoLighting");
}

// The shift is relative, so the item's own layering survives: orders 3 and 5 become 103 and 105
// with kOrderLift, and CopyUnder brings them back to 3 and 5.
void PaletteWrapper::LiftOrders(Core::IObject* o, int by) {
  if (!o) return;
  if (auto* group = o->GetComponent<engine::SortingGroup>()) {
    group->SetSortingOrder(group->sortingOrder() + by);
    return;
  }
  for (auto* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetSortingOrder(r->sortingOrder() + by);
}

void PaletteWrapper::StartGrow(float from, float to) {
  Core::IObject* o = loadedObject.get();
  if (!o || !creatorContent) return;
  o->transform()->SetLocalScale({from, from, from});
  creatorContent->StartCoroutine(Grow(engine::Ref<engine::Transform>(o->transform()), from, to));
}

void PaletteWrapper::IUpdate() {
  Core::IObject* o = loadedObject.get();
  if (!o || !creatorContent) return;
  const float y = o->transform()->position().y;
  const bool visible = y > creatorContent->BotObjectVisibleLimit() && y < creatorContent->TopObjectVisibleLimit();
  // Acts only when the answer changes. A hidden thumbnail keeps its position, so it is switched on
  // again once it is back between the limits.
  if (visible != o->gameObject()->activeSelf()) {
    o->gameObject()->SetActive(visible);
    if (engine::Transform* c = card.get()) c->gameObject()->SetActive(visible);
  }
}

bool PaletteWrapper::IsOverlapPoint(engine::Vector2 p) const {
  Core::IObject* o = loadedObject.get();
  if (!o || !o->gameObject()->activeInHierarchy()) return false;
  engine::BoxCollider2D* c = o->MainCollider();
  return c && c->OverlapPoint(p);
}

// Clearing both refs makes a second call do nothing and lets LoadAsync build the thumbnail again,
// since that ends early while loadedObject is set.
void PaletteWrapper::Unload() {
  if (Core::IObject* o = loadedObject.get()) engine::Destroy(o->gameObject());
  if (engine::Transform* c = card.get()) engine::Destroy(c->gameObject());
  loadedObject = nullptr;
  card = nullptr;
}

float PaletteWrapper::Width() const {
  Core::IObject* o = loadedObject.get();
  engine::BoxCollider2D* c = o ? o->MainCollider() : nullptr;
  return c ? c->bounds().size().x : 0.0f;
}

Core::IObject* PaletteWrapper::GetNewInstance(engine::Transform* parent, engine::Vector3 worldPosition) {
  Core::IObject* thumb = loadedObject.get();
  if (!thumb || !creatorContent) return nullptr;
  Core::InteractiveSystem* room = creatorContent->Room();
  Core::IObject* copy = CopyUnder(thumb, parent, ItemName(thumb->GetName()));
  if (!copy) return nullptr;
  // Starts at the thumbnail's fitted scale, so the copy seems to come straight out of the cell;
  // the lerp at the end takes it to full size.
  copy->transform()->SetLocalScale({scale, scale, scale});
  copy->SetISystem(room);
  if (room && room->IsCreateMode()) room->CreatorHandler()->InitIEntity(copy);
  copy->IObjectGeneratedFromPalette();
  copy->transform()->SetPosition(worldPosition);
  copy->SetLocalScaleLerped(Core::IEntity::VECTORONE);
  return copy;
}

Core::IObject* PaletteWrapper::GetNewInstanceOnTap(engine::Transform* parent, engine::Vector3 worldPosition) {
  Core::IObject* thumb = loadedObject.get();
  if (!thumb || !creatorContent) return nullptr;
  Core::IObject* copy = CopyUnder(thumb, parent, ItemName(thumb->GetName()));
  if (!copy) return nullptr;
  copy->transform()->SetLocalScale({scale, scale, scale});
  Core::InteractiveSystem* room = creatorContent->Room();
  copy->SetISystem(room);
  if (room && room->IsCreateMode()) room->CreatorHandler()->InitIEntity(copy);
  copy->UpdateSortingGroup("Default");
  copy->transform()->SetPosition(worldPosition);
  // Squared, so the sign does not matter: within 0.00001 of 1 there is nothing to grow and the
  // copy is released at once. A scale of 0.5 gives 0.25 and takes the coroutine, which releases it
  // after about 0.4 seconds.
  const float d = scale - 1.0f;
  if (d * d < 1e-10f) copy->OnReleased();
  else copy->StartCoroutine(GrowAndRelease(engine::Ref<Core::IObject>(copy), scale));
  return copy;
}

// --- objects -------------------------------------------------------------------------

engine::Routine EntityPaletteWrapper::LoadAsync(bool* ok) {
  *ok = true;
  if (loadedObject) co_return;
  engine::Transform* anchor = ParentTransform();
  Core::IObject* tpl = container.guid.empty() ? nullptr : AssetLoader::LoadAssetByGUID<Core::IObject>(container.guid);
  if (!tpl || !anchor || !creatorContent) {
    engine::Log::Error("Build palette: nothing to show for " + container.guid);
    *ok = false;
    co_return;
  }
  Core::IObject* thumb = CopyUnder(tpl, anchor, std::string(kThumbPrefix) + CleanName(tpl->GetName()));
  if (!thumb) {
    *ok = false;
    co_return;
  }
  // Sizes are read from world bounds, so the thumbnail has to stand at scale 1 while it is
  // measured; StartGrow shrinks it only afterwards.
  thumb->transform()->SetLocalScale({1, 1, 1});
  // Set before the wait below, so a second LoadAsync ends at once and Unload can already destroy a
  // half-loaded thumbnail.
  loadedObject = thumb;
  if (engine::SceneObject* cardTpl = creatorContent->card.get()) {
    engine::SceneObject* c = engine::Instantiate(cardTpl, anchor);
    c->SetActive(true);
    c->SetName("Card");
    card = c->transform();
  }
  engine::Ref<Core::IObject> keep(thumb);
  // Waits until the collider has a height, for at most kSizeFrames frames. If the thumbnail is
  // destroyed meanwhile, the null check below ends the load with *ok still true.
  for (int i = 0; i < kSizeFrames && keep && HeightOf(keep.get()) <= 0; ++i) co_await engine::Wait::NextFrame();
  thumb = keep.get();
  if (!thumb) co_return;
  PutOnUnlitLayer(thumb);
  LiftOrders(thumb, kOrderLift);
  engine::BoxCollider2D* c = thumb->MainCollider();
  const engine::Vector2 size = c ? engine::Vector2{c->bounds().size().x, c->bounds().size().y} : engine::Vector2{1, 1};
  scale = 1;
  // Only ever shrinks, by the longer side: 3.5 by 2 gives 1.75 / 3.5 = 0.5, while 1 by 1.5 stays
  // at 1.
  if (size.x > kObjectFit || size.y > kObjectFit) scale = kObjectFit / std::max(size.x, size.y);
  const engine::Vector2 off = c ? c->offset() : engine::Vector2{0, 0};
  // Centres the collider, not the pivot, on the cell: an x offset of 0.4 at scale 0.5 is countered
  // by -0.2.
  thumb->transform()->SetLocalPosition({-off.x * scale, yOffset - off.y * scale, zOrder});
  if (engine::Transform* cardT = card.get()) cardT->SetLocalPosition({0, yOffset, -0.15f});
  StartGrow(0, scale);
  thumb->InitAsPaletteObject();
}

// --- papers --------------------------------------------------------------------------

BgPaletteWrapper::BgPaletteWrapper(CreatorContent* content, engine::Transform* parent, BgContainer c, IOCustomBgPaper* tpl)
    : PaletteWrapper(content, parent), container(std::move(c)), templateObject(tpl) {
  // Read from container, because c has already been moved from.
  worldName = container.worldName;
}

engine::Routine BgPaletteWrapper::LoadAsync(bool* ok) {
  *ok = true;
  IOCustomBgPaper* tpl = templateObject.get();
  engine::Transform* anchor = ParentTransform();
  if (!tpl || !anchor || loadedObject) co_return;
  bgSprite = container.spriteGuid.empty() ? nullptr : AssetLoader::LoadAssetByGUID<engine::Sprite>(container.spriteGuid);
  // An empty sprite guid is allowed and leaves bgSprite null; only a guid that loads nothing is a
  // failure.
  if (!container.spriteGuid.empty() && !bgSprite) {
    *ok = false;
    co_return;
  }
  Core::IObject* thumbObject = CopyUnder(tpl, anchor, std::string(kThumbPrefix) + CleanName(tpl->GetName()));
  auto* thumb = dynamic_cast<IOCustomBgPaper*>(thumbObject);
  if (!thumb) {
    *ok = false;
    co_return;
  }
  thumb->UpdateRendererData(bgSprite, container.color, container.spriteGuid);
  loadedObject = thumb;
  engine::Ref<Core::IObject> keep(thumb);
  for (int i = 0; i < kSizeFrames && keep && HeightOf(keep.get()) <= 0; ++i) co_await engine::Wait::NextFrame();
  if (!keep) co_return;
  PutOnUnlitLayer(thumb);
  LiftOrders(thumb, kOrderLift);
  const float h = HeightOf(thumb);
  // Papers are fitted by height alone: 2.5 gives 2 / 2.5 = 0.8, and a height up to 2 keeps its
  // size.
  scale = h > kPaperFit ? kPaperFit / h : 1.0f;
  engine::BoxCollider2D* c = thumb->MainCollider();
  const float offY = c ? c->offset().y : 0.0f;
  thumb->transform()->SetLocalPosition({0, yOffset - offY * scale, zOrder});
  StartGrow(0.5f, scale);
  thumb->InitAsPaletteObject();
}

Core::IObject* BgPaletteWrapper::GetNewInstance(engine::Transform* parent, engine::Vector3 worldPosition) {
  auto* thumb = dynamic_cast<IOCustomBgPaper*>(loadedObject.get());
  if (!thumb || !creatorContent) return nullptr;
  Core::IObject* copyObject = CopyUnder(thumb, parent, ItemName(thumb->GetName()));
  auto* copy = dynamic_cast<IOCustomBgPaper*>(copyObject);
  if (!copy) return copyObject;
  if (SceneCreatorPalette* palette = creatorContent->palette) {
    // A colour paper uses one brush for both walls and floors; the other papers get a separate one
    // for each.
    const bool colour = copy->bgPaperType == IOCustomBgPaper::BgPaperType::ColorPaper;
    copy->wallBrush = colour ? palette->colorBrush : palette->wallBrush;
    copy->floorTile = colour ? palette->colorBrush : palette->floorTile;
    copy->invalidSprite = palette->warning;
  }
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetPosition(worldPosition);
  copy->SetISystem(creatorContent->Room());
  copy->UpdateRendererData(bgSprite, container.color, container.spriteGuid);
  return copy;
}

}  // namespace Game::Creators
