/*
 * Fills one screen of the palette with slots and swaps what sits in them. Init makes a placeholder
 * for each GUID; Load replaces these in place with the real characters, and Unload saves the
 * characters and puts placeholders back, so only a shown batch carries the cost of loaded ones.
 * The order of paletteObjects is the order from left to right, and UpdatePositions derives each
 * place from it. Characters dragged in or out change that list through OnCharacterDropped and
 * RemoveObjectFromBatch.
 */
#include "characters/palette/Batch.h"

#include <algorithm>

#include "foundation/assets/AssetLoader.h"
#include "characters/BabyCharacter.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/PaletteObject.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/PalettePlaceHolder.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/SortingLayer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingGroup.h"

namespace Game::inline Characters {

namespace {
constexpr float kLerp = 0.2f;

bool IsPlaceHolder(PaletteObject* o) { return dynamic_cast<PalettePlaceHolder*>(o) != nullptr; }

// A null collider or one of another shape fails the cast and is left as it is.
void SetBox(engine::Collider2D* c, engine::Vector2 size, engine::Vector2 offset) {
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) {
    box->SetSize(size);
    box->SetOffset(offset);
  }
}
}  // namespace

void Batch::Init(const std::vector<std::string>& guids, CharacterPalette* owner, BatchPaletteContent* strip) {
  palette = owner;
  content = strip;
  if (content) transform()->SetParent(content->transform(), false);
  for (const auto& guid : guids) {
    if (guid.empty()) continue;
    if (PalettePlaceHolder* p = GetPlaceHolder(guid)) paletteObjects.emplace_back(p);
  }
  currentCharacterCount = static_cast<int>(paletteObjects.size());
  // Placed at once, as new slots have no earlier place to glide from.
  UpdatePositions(false);
  IsLoaded = false;
}

PalettePlaceHolder* Batch::GetPlaceHolder(const std::string& guid) {
  auto* tpl = AssetLoader::LoadAssetByPath<PalettePlaceHolder>(kPlaceHolderPath);
  if (!tpl) {
    engine::Log::Error(std::string("No palette placeholder at ") + kPlaceHolderPath);
    return nullptr;
  }
  PalettePlaceHolder* p = engine::Instantiate(static_cast<PalettePlaceHolder*>(tpl), transform());
  if (!p) return nullptr;
  p->gameObject()->SetActive(true);
  p->transform()->SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
  p->guid = guid;
  p->Init();
  // A substring match, so a longer GUID that contains the marker also becomes the creator's slot.
  // Its own GUID is replaced by kEmpty.
  if (guid.find(kSilhouette) != std::string::npos) {
    p->guid = PalettePlaceHolder::kEmpty;
    p->gameObject()->SetName(PalettePlaceHolder::kSilhouetteName);
    p->transform()->SetLocalScale({1, 1, 1});
    // The creator's slot answers taps.
    if (palette) p->SetISystem(palette->HeldSystem());
    // The offset counts in SlotTarget: at scale 1 and the default rest line this slot sits at
    // -1.38 + 0.86 + 0.36 = -0.16 while the strip is visible.
    SetBox(p->MainCollider(), {1.0f, 1.72f}, {0, -0.36f});
    SetBox(p->TouchCollider(), {2.0f, 2.0f}, {0, -0.3f});
    p->LoadOriginalObject(nullptr);
  }
  return p;
}

engine::Vector3 Batch::SlotTarget(PaletteObject* o, float x) const {
  float y = restLine;
  if (engine::BoxCollider2D* c = o->MainCollider()) {
    // For example, scale 0.75, height 2 and offset 0.2 give -1.38 + 0.75 * (1 - 0.2) = -0.78.
    // Without a main collider the object's origin goes on the rest line.
    const float s = o->transform()->localScale().y;
    // The object's bottom on the rest line.
    y = restLine + s * (c->size().y / 2 - c->offset().y);
  }
  if (!palette || palette->IsShowing != CharacterPalette::State::Visible) y -= kHiddenDrop;
  return {x, y, zOrder};
}

void Batch::UpdatePositions(bool lerp) {
  // Centres the row on the batch: three slots with gap 2.5 have width 10, so they land at -2.5, 0
  // and 2.5.
  float x = gap - Width() / 2;
  for (auto& ref : paletteObjects) {
    PaletteObject* o = ref.get();
    if (!o) continue;
    const engine::Vector3 target = SlotTarget(o, x);
    engine::Transform* t = o->transform();
    // With lerp each call covers a fifth of the distance left, so 1 becomes 0.8, then 0.64. The
    // speed follows the number of calls, not the time.
    t->SetLocalPosition(lerp ? engine::Vector3::Lerp(t->localPosition(), target, kLerp) : target);
    x += gap;
  }
}

engine::Routine Batch::Load(CharacterDatabase* database) {
  engine::Ref<Batch> self(this);
  for (size_t i = 0; i < paletteObjects.size(); ++i) {
    auto* holder = dynamic_cast<PalettePlaceHolder*>(paletteObjects[i].get());
    if (!holder) continue;
    PaletteObject* character = holder->LoadOriginalObject(database);
    // A character that cannot be loaded leaves its placeholder in the slot.
    if (!character) continue;
    character->transform()->SetParent(transform(), false);
    character->transform()->SetLocalPosition(holder->transform()->localPosition());
    holder->UnloadObject();
    // The slot must hold the character before AddObjectInBatch runs, which would otherwise append
    // it as a second entry.
    paletteObjects[i] = character;
    character->gameObject()->SetActive(true);
    AddObjectInBatch(character);
    character->transform()->SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
    co_await engine::Wait::NextFrame();
    // The batch can be destroyed during the wait, for example by Unload(true), so no member may be
    // touched before this test.
    if (!self) co_return;
  }
  if (content) content->currentCount = static_cast<int>(paletteObjects.size());
  IsLoaded = true;
}

void Batch::Unload(bool dispose) {
  // Taken before slots are dropped; the strip's OnSwipe reads it to pass over empty batches.
  currentCharacterCount = static_cast<int>(paletteObjects.size());
  CharacterDatabase* database = palette ? &palette->database : nullptr;
  for (auto& ref : paletteObjects) {
    PaletteObject* o = ref.get();
    if (!o || IsPlaceHolder(o)) continue;
    const std::string key = o->PreferredGuid();
    // Its record is kept; the object itself goes (the batch bounds memory).
    if (database) database->SaveCharacterState(o);
    o->SetISystem(nullptr);
    engine::Destroy(o->gameObject());
    // GetPlaceHolder does not touch paletteObjects, so filling the slot inside this loop keeps the
    // iteration valid.
    ref = dispose ? nullptr : GetPlaceHolder(key);
  }
  if (dispose) {
    paletteObjects.clear();
    engine::Destroy(gameObject());
  } else {
    // A slot whose placeholder could not be made is null by now; it leaves the list and the rest
    // close up.
    paletteObjects.erase(std::remove_if(paletteObjects.begin(), paletteObjects.end(), [](auto& r) { return !r; }),
                         paletteObjects.end());
    UpdatePositions(false);
  }
  IsLoaded = false;
}

// Can be called again for an object already in the list: it is set up anew but not listed twice.
// An object that the palette finds in the current scene is refused unchanged.
bool Batch::AddObjectInBatch(PaletteObject* o) {
  if (!o || (palette && palette->IsObjectInCurrentScene(o))) return false;
  Core::InteractiveSystem* room = palette ? palette->HeldSystem() : nullptr;
  if (room) o->SetISystem(room);
  // Only the strip takes the pointer while it sits here.
  if (room) room->UnRegisterTouchCollider(o->TouchCollider());
  o->transform()->SetParent(transform(), true);
  if (std::none_of(paletteObjects.begin(), paletteObjects.end(), [o](auto& r) { return r.get() == o; }))
    paletteObjects.emplace_back(o);
  if (auto* group = o->GetComponent<engine::SortingGroup>()) group->SetSortingLayerName(Core::SortingLayer::NoLighting);
  return true;
}

// Takes the object off the list only; its parent and room stay as they are. Dead references go in
// the same pass.
void Batch::RemoveObjectFromBatch(PaletteObject* o) {
  paletteObjects.erase(std::remove_if(paletteObjects.begin(), paletteObjects.end(),
                                      [o](auto& r) { return !r || r.get() == o; }),
                       paletteObjects.end());
}

void Batch::OnCharacterDropped(PaletteObject* o) {
  if (!o) return;
  // Adding sets room, parent and sorting layer but appends at the end, so the entry is taken out
  // again and inserted by position below.
  AddObjectInBatch(o);
  RemoveObjectFromBatch(o);
  // Read after the reparenting, so that it is in the same local space as the slots. With slots at
  // -2.5, 0 and 2.5, a drop at 1 goes in before the third; beyond the last slot it is appended.
  const float x = o->transform()->localPosition().x;
  auto at = std::find_if(paletteObjects.begin(), paletteObjects.end(), [x](auto& r) {
    PaletteObject* slot = r.get();
    return slot && slot->transform()->localPosition().x > x;
  });
  paletteObjects.insert(at, engine::Ref<PaletteObject>(o));
  o->SetLocalScaleLerped({scaleFactor, scaleFactor, scaleFactor});
  if (auto* baby = dynamic_cast<BabyCharacter*>(o)) baby->EnterState("Stand");
}

PaletteObject* Batch::GetDragCharacter(engine::Vector2 worldPoint) const {
  for (auto& ref : paletteObjects) {
    PaletteObject* o = ref.get();
    // Placeholders cannot be lifted or tapped, even where they lie under the finger.
    if (!o || IsPlaceHolder(o)) continue;
    engine::Collider2D* c = o->TouchCollider();
    if (c && c->OverlapPoint(worldPoint)) return o;
  }
  return nullptr;
}

// Returns what is in the slots now, which includes placeholders not yet swapped or whose character
// did not load.
std::vector<PaletteObject*> Batch::GetCharactersLoadedInPalette() const {
  std::vector<PaletteObject*> out;
  for (auto& ref : paletteObjects)
    if (PaletteObject* o = ref.get()) out.push_back(o);
  return out;
}

}  // namespace Game::Characters
