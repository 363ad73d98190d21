/*
 * Runs the character strip of a room from load to unload, turning presses into category changes
 * and handing characters between strip and room. Loading fills the database, finds the room's host
 * and tab, and leaves the strip closed; the shown category then flows from GetTab through
 * SetCurrentTab into the batch content. Toggling just sets IsShowing and starts the button tweens,
 * while UpdatePositions eases the strip and the camera offset towards that state. Transfers keep
 * three records in step: currentTab with the content's copy of it, the host's object list, and the
 * tab. Unloading takes all this apart in a fixed order, because later steps clear the handler and
 * the room that earlier ones use.
 */
#include "characters/palette/CharacterPalette.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "foundation/SceneBuilder.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/sound/SoundManager.h"
#include "characters/ICharacterPaletteHost.h"
#include "characters/PaletteObject.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/palette/Batch.h"
#include "characters/palette/BatchPaletteContent.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/SortingLayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Characters {

namespace {

// Shared by the folding of the category row and the growth of the chosen button, so both end
// together.
constexpr float kFoldSeconds = 0.5f;
// Distance of the toggle button from the right edge of the view.
constexpr float kToggleInset = 0.9f;
// Distance of the arrows from the edges of the view.
constexpr float kArrowInset = 1.0f;
// The category row starts this far from the left edge of the view, its
// buttons this far apart.
constexpr float kCategoryInset = 0.9f;
constexpr float kCategoryStep = 1.2f;

// A null object, or one without a sorting group, is passed over, so the transfers can call this
// unconditionally.
void SetSortingLayer(PaletteObject* o, const char* layer) {
  if (!o) return;
  if (auto* group = o->GetComponent<engine::SortingGroup>()) group->SetSortingLayerName(layer);
}

// Null both for a missing renderer and for one without a collider; ButtonAt and RegisterButtons
// rely on that single test.
engine::Collider2D* ButtonCollider(engine::SpriteRenderer* r) {
  return r ? r->GetComponent<engine::Collider2D>() : nullptr;
}

// The authored button sizes are flat; z stays 1 so that scaling leaves the depth alone.
engine::Vector3 Size3(engine::Vector2 v) { return {v.x, v.y, 1.0f}; }

// One step of the unload: a fault is logged and the next step still runs.
void Step(const char* name, const std::function<void()>& body) {
  // Both handlers swallow the fault, so nothing thrown by the body reaches the caller. Steps may
  // be nested: an inner fault ends just the inner body.
  try {
    body();
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("CharacterPalette unload, ") + name + ": " + ex.what());
  } catch (...) {
    engine::Log::Error(std::string("CharacterPalette unload, ") + name + ": unknown error");
  }
}

}  // namespace

void CharacterPalette::Init() {
  IObject::Init();
  id = Core::ID::CHARACTER_PALETTE;
  // Touched, never dragged.
  isStatic = true;
}

// The order matters. SetISystem precedes RegisterButtons and SetButtonPositions, which do nothing
// without a held room, and the database is loaded before GetTab reads it.
engine::Routine CharacterPalette::OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json configData) {
  if (!iSystem) {
    engine::Log::Error("CharacterPalette.OnSceneLoaded without a room");
    co_return;
  }
  Init();
  if (BatchPaletteContent* c = content.get()) c->Init(this);
  if (engine::Collider2D* touch = TouchCollider()) {
    engine::Vector3 lp = touch->transform()->localPosition();
    // In front of the slots, so the strip sees every press first.
    touch->transform()->SetLocalPosition({lp.x, lp.y, -2.0f});
  }
  // While this is set UpdatePositions returns at once, so a frame that passes during the awaited
  // load cannot move a half-built strip. It is cleared as the last act of loading.
  isLoading = true;
  SetISystem(iSystem);
  database = CharacterDatabase(this, configData);
  co_await database.Load();

  // Once the strip rides on the camera, local x 0 is the middle of the view; SetButtonPositions
  // measures from there.
  if (engine::Camera* cam = iSystem->Camera()) transform()->SetParent(cam->transform(), false);
  transform()->SetLocalPosition({0, 0, 10});
  // Null when the room's gameplay handler is not a palette host, so every later use of handler
  // tests it first.
  handler = dynamic_cast<ICharacterPaletteHost*>(iSystem->GameplayHandler());
  tab = ISystemTab::GetSystemTab(iSystem);
  // The tab gets the address of the member, taken after the fresh database has been assigned and
  // loaded.
  if (tab) tab->database = &database;
  if (SceneBuilder* sb = SceneBuilder::Instance()) sb->characterPalette = this;
  if (handler) handler->SetCharacterPalette(tab.get(), this);
  database.SetWorld(PP_JSONHelper::GetTownName(configData), PP_JSONHelper::GetWorldName(configData));

  // The pet shop opens on category 5 instead of 0. Its button also becomes the last selected one,
  // so the next opening of the strip gives that button the chosen picture and size.
  if (database.town == TownNames::PetShop) {
    if (engine::SpriteRenderer* last = lastSelectedSceneNode.get(); last && unselectedSprite)
      last->SetSprite(unselectedSprite);
    lastSelectedSceneNode = petSceneNode;
    SetCurrentTab(GetTab(5));
  } else {
    SetCurrentTab(GetTab(0));
  }
  // Starts closed without easing: the height, the visibility and the camera offset are all set to
  // their hidden values, otherwise the first frames would slide from wherever the strip was
  // authored.
  engine::Vector3 lp = transform()->localPosition();
  transform()->SetLocalPosition({lp.x, paletteHidePosition, lp.z});
  paletteVisibility = 0;
  camOffsetY = cameraHidePosition;
  RegisterButtons(true);
  SetButtonPositions();
  isLoading = false;
}

void CharacterPalette::OnSceneUnload() {
  // Closing comes first, while the room and the handler are still there to play the sound and to
  // be told of the change.
  Step("closing", [this] {
    if (IsShowing == State::Visible) TogglePalette();
  });
  SaveState();
  Step("emptying the strip", [this] {
    if (BatchPaletteContent* c = content.get()) c->SetObjects({}, true);
  });
  Step("parking the room's characters", [this] {
    if (!handler) return;
    // Each character gets a step of its own inside the outer one, so a fault in one does not keep
    // the rest from being stored and parked.
    for (auto& ref : handler->PaletteObjects())
      if (PaletteObject* o = ref.get()) {
        Step("parking a character", [&] {
          // The state is stored before the character goes into the buffer, the order TakeBack
          // follows too.
          database.SaveCharacterState(o);
          database.PutInBuffer(o, false);
        });
      }
    // From here the object lookups report that nothing is in the room, and transfers skip the
    // host's list.
    handler = nullptr;
  });
  Step("leaving the room", [this] {
    // Must come before SetISystem(nullptr): without a held room RegisterButtons returns early and
    // the colliders would stay registered.
    RegisterButtons(false);
    // Cleared just when it still points here, so a palette that has registered itself since then
    // keeps its place.
    if (SceneBuilder* sb = SceneBuilder::Instance(); sb && sb->characterPalette.get() == this)
      sb->characterPalette = nullptr;
    gameObject()->SetActive(false);
    SetISystem(nullptr);
  });
}

// The shown batch is unloaded before the files are written, so that what unloading records is part
// of the write. A failed write is logged and not reported to the caller.
void CharacterPalette::SaveState() {
  Step("unloading the shown batch", [this] {
    if (BatchPaletteContent* c = content.get()) c->UnloadCurrentBatch();
  });
  Step("writing the character files", [this] {
    if (!database.SaveAll()) engine::Log::Error("CharacterPalette: the character files were not all written");
  });
}

// The back press is consumed just when there was an open strip to close; otherwise it is left to
// the caller.
bool CharacterPalette::OnBack() {
  if (IsShowing != State::Visible) return false;
  TogglePalette();
  return true;
}

void CharacterPalette::TogglePalette() {
  // Taken before the call below changes IsShowing, since the choice of sound afterwards still
  // needs the direction.
  const bool show = IsShowing != State::Visible;
  TogglePalette(show ? State::Visible : State::Hidden);
  if (handler) handler->ToggleAnimationPalette();
  if (Core::InteractiveSystem* room = HeldSystem())
    if (SoundManager* audio = room->Audio()) audio->PlayOneShot(show ? paletteShowAudio : paletteHideAudio, 1.0f);
}

// Sets the state and the look of the buttons. It plays no sound and does not notify the handler;
// the overload without a parameter adds both.
void CharacterPalette::TogglePalette(State newState) {
  IsShowing = newState;
  const bool visible = newState == State::Visible;
  if (engine::SpriteRenderer* button = toggleButton.get()) {
    const auto& sprite = visible ? paletteCancelSprite : paletteVisibleSprite;
    if (sprite) button->SetSprite(sprite);
  }
  for (auto& ref : toggleCategoryRect) {
    engine::SpriteRenderer* b = ref.get();
    if (!b) continue;
    // A running tween is stopped first, or a quick close and reopen would leave two tweens pulling
    // at the same scale.
    engine::Tweens::Kill(b->transform());
    // Closed, the row folds away; open, every button but the chosen one
    // rests at its plain size.
    const engine::Vector3 size = visible ? Size3(categoryUnSelectSize) : engine::Vector3{1, 0, 1};
    engine::DOScale(b->transform(), size, kFoldSeconds);
  }
  if (!visible) return;
  // The loop above has just sent the chosen button to its plain size as well, so that tween is
  // killed and replaced by one to the selected size.
  if (engine::SpriteRenderer* last = lastSelectedSceneNode.get()) {
    if (selectedSprite) last->SetSprite(selectedSprite);
    engine::Tweens::Kill(last->transform());
    engine::DOScale(last->transform(), Size3(categorySelectSize), kFoldSeconds);
  }
}

// Translates a category number into a button index. With the default categoryTypes, 50 is found at
// index 6 and goes through ShowCategory with the animation.
void CharacterPalette::ToggleCharacters(int types) {
  for (size_t i = 0; i < categoryTypes.size(); ++i)
    if (categoryTypes[i] == types) {
      ShowCategory(static_cast<int>(i), true);
      return;
    }
  // A category without a button still shows.
  if (types == currentCharacterCategoryIndex) return;
  if (Core::InteractiveSystem* room = HeldSystem())
    if (SoundManager* audio = room->Audio()) audio->PlayOneShot(categoryClickAudio, 1.0f);
  currentCharacterCategoryIndex = types;
  SetCurrentTab(GetTab(types));
}

void CharacterPalette::Bounce(engine::SpriteRenderer* button, bool selected) {
  engine::Transform* t = button->transform();
  engine::Tweens::Kill(t);
  // Squashed, a pause, then the resting size; the picture on it grows while
  // it is the chosen one.
  const float squash = selected ? 0.125f : 0.25f;
  const float pause = selected ? 0.125f : 0.25f;
  const float settle = selected ? 0.25f : 0.125f;
  const engine::Ease in = selected ? engine::Ease::OutQuad : engine::Ease::InQuad;
  auto seq = engine::Tweens::Sequence();
  // Makes the button's transform the target of the whole sequence, so a later Kill on that
  // transform, from another bounce or a toggle, stops it.
  seq->SetTarget(t);
  seq->SetLink(t);
  seq->Append(engine::DOScale(t, engine::Vector3{1.075f, 0.925f, 1}, squash)->SetEase(in));
  if (t->childCount() > 0) {
    engine::Transform* icon = t->GetChild(0);
    auto it = iconScales_.find(icon);
    // The scale is remembered the first time an icon is seen. Read again in the middle of a
    // bounce, it could already be enlarged: an icon of 1.0 grows to 1.2, and taking 1.2 as the
    // base would make the next growth end at 1.4.
    if (it == iconScales_.end()) it = iconScales_.emplace(icon, icon->localScale()).first;
    const engine::Vector3 base = it->second;
    const engine::Vector3 grown{base.x + 0.2f, base.y + 0.2f, base.z};
    // Joined, not appended: the icon changes size alongside the squash of its button.
    seq->Join(engine::DOScale(icon, selected ? grown : base, 0.25f)->SetEase(in));
  }
  seq->AppendInterval(pause);
  seq->Append(engine::DOScale(t, Size3(selected ? categorySelectSize : categoryUnSelectSize), settle)
                  ->SetEase(engine::Ease::OutQuad));
}

// An index out of range and the category already current are both ignored, so pressing the chosen
// button again makes no sound and does not rebuild the strip.
void CharacterPalette::ShowCategory(int index, bool animate) {
  if (index < 0 || index >= static_cast<int>(categoryTypes.size())) return;
  const int types = categoryTypes[static_cast<size_t>(index)];
  if (types == currentCharacterCategoryIndex) return;
  // Null when there are fewer buttons than category numbers; the category is still switched, just
  // without a bounce.
  engine::SpriteRenderer* pressed =
      index < static_cast<int>(toggleCategoryRect.size()) ? toggleCategoryRect[static_cast<size_t>(index)].get()
                                                          : nullptr;
  if (animate) {
    // The previous button is released first, unless it is the pressed one, which would otherwise
    // get two opposite bounces.
    if (engine::SpriteRenderer* last = lastSelectedSceneNode.get(); last && last != pressed) {
      if (unselectedSprite) last->SetSprite(unselectedSprite);
      Bounce(last, false);
    }
    if (pressed) {
      if (selectedSprite) pressed->SetSprite(selectedSprite);
      Bounce(pressed, true);
      // TogglePalette reads this to know which button to enlarge when the strip next opens.
      lastSelectedSceneNode = pressed;
    }
  }
  if (Core::InteractiveSystem* room = HeldSystem())
    if (SoundManager* audio = room->Audio()) audio->PlayOneShot(categoryClickAudio, 1.0f);
  currentCharacterCategoryIndex = types;
  SetCurrentTab(GetTab(types));
}

// Builds the list afresh from up to three sources, in a fixed order that decides where each
// character appears. From the custom characters, the pet tab takes just the GUIDs that begin with
// "CustomPets/".
std::vector<std::string> CharacterPalette::GetTab(int types) const {
  std::vector<std::string> out;
  // Drops empty GUIDs and keeps the first of any duplicates, so a later source cannot move a
  // character that is already listed.
  auto add = [&out](const std::string& guid) {
    if (!guid.empty() && std::find(out.begin(), out.end(), guid) == out.end()) out.push_back(guid);
  };
  if (types == 50) add(Batch::kSilhouette);
  // The town's palette entries first; the authored lists stand in for
  // categories the entries leave empty.
  for (const std::string& g : const_cast<CharacterDatabase&>(database).GetTab(types).characters) add(g);
  // The silhouette already counts as one entry in category 50, so a size of 1 there means the town
  // listed nobody; elsewhere that is a size of 0.
  if (out.size() <= (types == 50 ? 1u : 0u)) {
    // JSON object keys are text, so category 5 is looked up as "5". A missing key, a value that is
    // not a list and entries that are not strings are skipped.
    const std::string key = std::to_string(types);
    if (categories.is_object() && categories.contains(key) && categories[key].is_array())
      for (const auto& g : categories[key])
        if (g.is_string()) add(g.get<std::string>());
  }
  // Pets made in the creator join the pet tab, after the town's own.
  if (types == CharacterDatabase::Pet)
    for (const std::string& g : database.GetCustomCharactersTab().characters)
      if (g.rfind("CustomPets/", 0) == 0) add(g);
  return out;
}

// The palette keeps its own copy, which the transfers edit as characters come and go.
void CharacterPalette::SetCurrentTab(std::vector<std::string> guids) {
  currentTab = std::move(guids);
  if (BatchPaletteContent* c = content.get()) c->SetObjects(currentTab);
}

void CharacterPalette::SetButtonPositions() {
  Core::InteractiveSystem* room = HeldSystem();
  if (!room) return;
  const float w = room->cameraSize.x;
  // UpdatePositions calls this repeatedly, so an unchanged width returns early. A width of zero or
  // less is not remembered, and the layout is tried again on the next call.
  if (w <= 0 || w == laidOutWidth_) return;
  laidOutWidth_ = w;
  // The strip's own picture and touch area span the view.
  for (engine::Collider2D* c : {static_cast<engine::Collider2D*>(MainCollider()), TouchCollider(), InteracteeCollider()})
    if (auto* area = dynamic_cast<engine::BoxCollider2D*>(c)) area->SetSize({w, area->size().y});
  if (auto* strip = GetComponent<engine::SpriteRenderer>()) strip->SetSize({w, strip->size().y});
  if (BatchPaletteContent* c = content.get()) {
    // Moves an object sideways and keeps its authored height and depth.
    auto place = [](engine::SceneObject* o, float x) {
      if (!o) return;
      engine::Vector3 lp = o->transform()->localPosition();
      o->transform()->SetLocalPosition({x, lp.y, lp.z});
    };
    // The arrows mirror each other about the middle: in a view 12 wide they stand at 5 and -5.
    place(c->rightScroll.get(), w / 2 - kArrowInset);
    place(c->leftScroll.get(), kArrowInset - w / 2);
  }
  if (engine::SpriteRenderer* button = toggleButton.get()) {
    engine::Vector3 lp = button->transform()->localPosition();
    button->transform()->SetLocalPosition({w / 2 - kToggleInset, lp.y, lp.z});
  }
  for (size_t i = 0; i < toggleCategoryRect.size(); ++i)
    if (engine::SpriteRenderer* b = toggleCategoryRect[i].get()) {
      engine::Transform* t = b->transform();
      // Goes through world space into the palette's own space, so the result holds even if a
      // button hangs under another parent. Height and depth are kept.
      engine::Vector3 p = transform()->InverseTransformPoint(t->position());
      // In a view 12 wide the first button lands at 0.9 - 6 = -5.1, the second at -3.9 and the
      // seventh at 2.1.
      p.x = kCategoryInset - w / 2 + kCategoryStep * static_cast<float>(i);
      t->SetPosition(transform()->TransformPoint(p));
    }
}

void CharacterPalette::UpdatePositions() {
  if (isLoading) return;
  const float target = static_cast<float>(static_cast<int>(IsShowing));
  // Covers a share of the remaining distance: at 0.025 s per frame the share is 0.2, so visibility
  // goes from 0 to 0.2 and then to 0.36. The clamp caps the share at 1, so a frame longer than
  // 0.125 s lands on the target instead of overshooting it.
  paletteVisibility += (target - paletteVisibility) * engine::Mathf::Clamp01(8.0f * engine::Time::deltaTime());
  engine::Vector3 lp = transform()->localPosition();
  // With the default positions, a visibility of 0.5 puts the strip at -6 + 2.4 * 0.5 = -4.8, and
  // the camera offset below at -1.4.
  lp.y = paletteHidePosition + (paletteShowPosition - paletteHidePosition) * paletteVisibility;
  transform()->SetLocalPosition(lp);
  camOffsetY = cameraHidePosition + (cameraShowPosition - cameraHidePosition) * engine::Mathf::Clamp01(paletteVisibility);
  SetButtonPositions();
}

void CharacterPalette::IUpdate() {
  if (BatchPaletteContent* c = content.get()) c->UpdatePositions(true);
}

// Takes a character out of the strip's list and enters it in the room's records. The GUID is the
// key in currentTab, whereas the host's list is compared by pointer.
void CharacterPalette::TransferObjectToCurrentScene(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  SetSortingLayer(paletteObject, Core::SortingLayer::Lighting);
  const std::string key = paletteObject->PreferredGuid();
  currentTab.erase(std::remove(currentTab.begin(), currentTab.end(), key), currentTab.end());
  // The list is assigned directly here; SetCurrentTab would go through SetObjects instead.
  if (BatchPaletteContent* c = content.get()) c->currentTab = currentTab;
  // Out of the strip (which rides on the camera) and into the room.
  if (Core::InteractiveSystem* room = HeldSystem()) paletteObject->transform()->SetParent(room->transform(), true);
  // The tutorial's character has left the strip and joined the room by now, but is entered neither
  // in the host's list nor in the tab.
  if (IsTutorialPalette()) return;
  if (handler) {
    // The character may be in the list already; a second entry would make the unload store and
    // park it twice.
    auto& list = handler->PaletteObjects();
    if (std::none_of(list.begin(), list.end(), [&](auto& r) { return r.get() == paletteObject; }))
      list.emplace_back(paletteObject);
  }
  ISystemTab::AddObjectTo(paletteObject, tab.get());
  if (tab) tab->SaveObjectData(paletteObject);
  if (auto* thought = paletteObject->GetComponent<ThoughtBehaviour>(); thought && thought->Owner())
    thought->CheckAndSpawnThought();
}

// Shared by a drop on the strip and by TakeBack. The object is dereferenced without a test, so
// callers must rule out null first.
void CharacterPalette::LeaveRoomRecords(PaletteObject* paletteObject) {
  if (handler) {
    auto& list = handler->PaletteObjects();
    // Empty references are swept out in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& r) { return !r || r.get() == paletteObject; }),
               list.end());
  }
  if (tab) tab->RemoveObjectFrom({paletteObject->PreferredGuid()});
  if (auto* thought = paletteObject->GetComponent<ThoughtBehaviour>()) {
    thought->StopSpawning();
    thought->OnThoughtDisable();
  }
  database.SaveCharacterState(paletteObject);
}

// The reverse of the transfer into the room. A GUID no longer in currentTab is added at the end,
// so a returning character does not regain its former place; one still listed keeps its position.
void CharacterPalette::TransferObjectFromCurrentScene(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  SetSortingLayer(paletteObject, Core::SortingLayer::NoLighting);
  const std::string key = paletteObject->PreferredGuid();
  if (std::find(currentTab.begin(), currentTab.end(), key) == currentTab.end()) currentTab.push_back(key);
  if (BatchPaletteContent* c = content.get()) c->currentTab = currentTab;
  LeaveRoomRecords(paletteObject);
}

bool CharacterPalette::IsObjectInCurrentScene(PaletteObject* paletteObject) const {
  if (!handler || !paletteObject) return false;
  for (auto& ref : handler->PaletteObjects())
    if (ref.get() == paletteObject) return true;
  return false;
}

// Compares GUIDs instead of pointers, for callers that hold just the key; empty references are
// skipped.
bool CharacterPalette::IsObjectInCurrentScene(const std::string& preferredGuid) const {
  if (!handler) return false;
  for (auto& ref : handler->PaletteObjects())
    if (PaletteObject* o = ref.get(); o && o->PreferredGuid() == preferredGuid) return true;
  return false;
}

std::vector<PaletteObject*> CharacterPalette::GetCharacterLoadedInPalette() const {
  BatchPaletteContent* c = content.get();
  return c ? c->GetCharactersLoadedInPalette() : std::vector<PaletteObject*>{};
}

// Whether the character is already back in the strip is decided by pointer, before any record is
// touched.
void CharacterPalette::TakeBack(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  for (PaletteObject* o : GetCharacterLoadedInPalette())
    if (o == paletteObject) return;
  LeaveRoomRecords(paletteObject);
  database.PutInBuffer(paletteObject, false);
}

bool CharacterPalette::OnHandleInteractee(Core::IObject* interactee) {
  if (IsShowing != State::Visible) return false;
  BatchPaletteContent* c = content.get();
  // An interactee that is not a palette character reaches the content as null. With no content the
  // drop is refused.
  return c && c->OnCharacterDropped(dynamic_cast<PaletteObject*>(interactee));
}

int CharacterPalette::ButtonAt(engine::Vector2 p) const {
  auto holds = [p](engine::SpriteRenderer* r) {
    engine::Collider2D* c = ButtonCollider(r);
    // A collider on an inactive object does not count, even if the point lies inside it.
    return c && c->gameObject()->activeInHierarchy() && c->OverlapPoint(p);
  };
  // Tested before the state, because the toggle must also answer while the strip is closed. It
  // wins over a category button that overlaps it.
  if (holds(toggleButton.get())) return -1;
  // A folded row takes no presses.
  if (IsShowing != State::Visible) return -2;
  for (size_t i = 0; i < toggleCategoryRect.size(); ++i)
    if (holds(toggleCategoryRect[i].get())) return static_cast<int>(i);
  return -2;
}

// The category buttons stay registered while the row is folded; ButtonAt is what turns their
// presses away then.
void CharacterPalette::RegisterButtons(bool on) {
  Core::InteractiveSystem* room = HeldSystem();
  if (!room) return;
  auto apply = [&](engine::SpriteRenderer* r) {
    engine::Collider2D* c = ButtonCollider(r);
    if (!c) return;
    if (on) room->RegisterTouchCollider(c, this);
    else room->UnRegisterTouchCollider(c);
  };
  apply(toggleButton.get());
  for (auto& ref : toggleCategoryRect) apply(ref.get());
}

Core::IObject* CharacterPalette::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // Remembered for the whole gesture: drag and release then stay with the palette even if the
  // finger slides off the button, and the content never sees part of a press it did not get from
  // the start.
  pressOnButton_ = ButtonAt(worldPoint) != -2;
  if (pressOnButton_) return this;
  // Closed, the strip is out of reach below its button.
  if (IsShowing != State::Visible) return nullptr;
  BatchPaletteContent* c = content.get();
  return c ? c->OnPointerDown(worldPoint, pointerId) : nullptr;
}

Core::IObject* CharacterPalette::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (pressOnButton_) return this;
  BatchPaletteContent* c = content.get();
  return c ? c->OnPointerDrag(worldPoint, pointerId) : nullptr;
}

Core::IObject* CharacterPalette::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  if (pressOnButton_) {
    // Reset on release, so the next gesture is judged afresh.
    pressOnButton_ = false;
    return this;
  }
  BatchPaletteContent* c = content.get();
  return c ? c->OnPointerUp(worldPoint, pointerId) : nullptr;
}

bool CharacterPalette::OnTap(engine::Vector2 worldPos, int pointerId) {
  // The point is tested again instead of relying on pressOnButton_, which OnPointerUp clears.
  const int button = ButtonAt(worldPos);
  if (button == -1) {
    TogglePalette();
    return true;
  }
  if (button >= 0) {
    ShowCategory(button, true);
    return true;
  }
  // The one case that returns false: the strip is closed and the tap missed the toggle, so the tap
  // is left to others.
  if (IsShowing != State::Visible) return false;
  BatchPaletteContent* c = content.get();
  if (c && c->OnTap(worldPos, pointerId)) return true;
  // The creator's silhouette is a placeholder: it answers taps itself.
  if (Batch* b = c ? c->CurrentBatch() : nullptr)
    for (auto& ref : b->paletteObjects)
      if (PaletteObject* o = ref.get(); o && o->TouchCollider() && o->TouchCollider()->OverlapPoint(worldPos))
        if (o->OnTap(worldPos, pointerId)) return true;
  // A tap on the strip is not a tap on the empty room.
  return true;
}

// The names are the keys under which authored data is looked up, so renaming one cuts the link to
// existing data. lastSelectedSceneNode is included, which lets the authored data decide which
// button starts out chosen.
void CharacterPalette::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("toggleButton", toggleButton);
  f.asset("paletteVisibleSprite", paletteVisibleSprite);
  f.asset("paletteCancelSprite", paletteCancelSprite);
  f.refs("toggleCategoryRect", toggleCategoryRect);
  f("categoryTypes", categoryTypes);
  f.ref("lastSelectedSceneNode", lastSelectedSceneNode);
  f.ref("petSceneNode", petSceneNode);
  f.asset("selectedSprite", selectedSprite);
  f.asset("unselectedSprite", unselectedSprite);
  f("paletteHidePosition", paletteHidePosition);
  f("paletteShowPosition", paletteShowPosition);
  f("cameraHidePosition", cameraHidePosition);
  f("cameraShowPosition", cameraShowPosition);
  f.ref("content", content);
  f("categories", categories);
  f("paletteShowAudio", paletteShowAudio);
  f.assets("data", data);
  f("bodyWearSwitchVfx", bodyWearSwitchVfx);
  f("paletteHideAudio", paletteHideAudio);
  f("categoryClickAudio", categoryClickAudio);
  f("categorySelectSize", categorySelectSize);
  f("categoryUnSelectSize", categoryUnSelectSize);
}

}  // namespace Game::Characters
