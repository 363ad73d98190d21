/*
 * Runs a room's play mode: its character palette, its expression strip, its fixed scene items and
 * the saving of all of them. OnSceneLoaded creates the palette and restores the items, while the
 * strip arrives later in a coroutine; OnEnter and OnExit show and hide both. Leaving and pausing
 * both write the items and characters back. Character saving finds the palette through
 * SceneBuilder, so it has to happen before OnSceneUnload clears that pointer.
 */
#include "creators/play/GameSystemHandler.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "characters/AnimationPalette.h"
#include "characters/CharacterBehaviour.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/CharacterState.h"
#include "characters/palette/ISystemTab.h"
#include "characters/PaletteObject.h"
#include "core/IEntity.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/StateManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "characters/wearables/wear/Mannequin.h"

namespace Game::inline Creators {

using Core::IEntity;
using Core::IObject;
using Core::IOScrollingObject;
using Core::ISystemHandler;
namespace Palette = Core::Palette;

namespace {
constexpr const char* kCharacterPalettePath = "prefabs/characters/CharacterPalette.json";
constexpr const char* kTutorialCharacterPalettePath = "prefabs/tutorial/TutorialCharacterPalette.json";
constexpr const char* kAnimationPalettePath = "prefabs/characters/AnimationPalette.json";

// Gives the component on the loaded template itself, with no copy made, or null when the template
// or the component is missing.
Mannequin* MannequinAt(const char* path) {
  engine::SceneObject* tpl = AssetLoader::LoadTemplateByPath(path);
  return tpl ? tpl->GetComponent<Mannequin>() : nullptr;
}

// An adult standing about: the first to go when a room holds too many.
bool IsStandingAdult(PaletteObject* o) {
  // Anything without a state manager or in a state other than "Stand" is not a standing adult, and
  // RemoveExtraCharacters then keeps it.
  if (!dynamic_cast<CharacterBehaviour*>(o) || !o->stateManager) return false;
  auto* state = dynamic_cast<CharacterState*>(o->stateManager->CurrentState());
  return state && state->currentState == "Stand";
}
}  // namespace

engine::Routine GameSystemHandler::OnSceneLoaded(nlohmann::json configData, nlohmann::json part) {
  mannequin = MannequinAt(Mannequin::kAdultTemplatePath);
  babyMannequin = MannequinAt(Mannequin::kBabyTemplatePath);
  const char* path =
      GameManager::IsTutorialModeActive() ? kTutorialCharacterPalettePath : kCharacterPalettePath;
  engine::SceneObject* tpl = AssetLoader::LoadTemplateByPath(path);
  CharacterPalette* made = nullptr;
  // A room without a palette still loads: the failure is logged, the items below are restored, and
  // the other methods test palette for null.
  if (tpl && iSystem) {
    engine::SceneObject* copy = engine::Instantiate(tpl, static_cast<engine::Transform*>(nullptr));
    made = copy ? copy->GetComponent<CharacterPalette>() : nullptr;
    if (!made) engine::Log::Warning(std::string("The character palette template ") + path + " has no palette");
  } else if (!tpl) {
    engine::Log::Warning(std::string("No character palette at ") + path + "; the room has no characters");
  }
  if (made) {
    palette = made;
    // Published before the wait below, because SaveCharacterData and SaveOnPause look the palette
    // up here and not in this handler's own field.
    if (SceneBuilder* sb = SceneBuilder::Instance()) sb->characterPalette = made;
    // The palette's loading may take several frames, so afterwards it is reached through this
    // reference and not through the raw pointer.
    engine::Ref<CharacterPalette> ref(made);
    co_await made->OnSceneLoaded(iSystem, configData);
    // Shown by OnEnter.
    if (CharacterPalette* p = ref.get()) p->gameObject()->SetActive(false);
  }

  // The expression strip comes in once the room is whole; not during the tutorial.
  if (iSystem && !GameManager::IsTutorialModeActive())
    iSystem->StartCoroutine(BringInAnimationPalette(engine::Ref<Core::InteractiveSystem>(iSystem), configData));

  // Each fixed scene item reads its own entry (an empty one when absent).
  static const nlohmann::json kNone = nlohmann::json::object();
  // A part that is not a JSON object, null included, counts as empty, so the items still get their
  // FromJSON call.
  const nlohmann::json& items = part.is_object() ? part : kNone;
  for (auto& item : sceneItems)
    if (IEntity* o = item.get()) {
      auto it = items.find(o->GetName());
      o->FromJSON(it != items.end() ? *it : nlohmann::json::object());
    }
}

engine::Routine GameSystemHandler::BringInAnimationPalette(engine::Ref<Core::InteractiveSystem> room,
                                                           nlohmann::json configData) {
  while (room && room->IsRoomLoading()) co_await engine::Wait::NextFrame();
  // The room may have gone during the wait. Then r is null, no template is loaded and the
  // coroutine ends.
  Core::InteractiveSystem* r = room.get();
  engine::SceneObject* tpl = r ? AssetLoader::LoadTemplateByPath(kAnimationPalettePath) : nullptr;
  if (!tpl) co_return;
  engine::SceneObject* copy = engine::Instantiate(tpl, static_cast<engine::Transform*>(nullptr));
  auto* strip = copy ? copy->GetComponent<AnimationPalette>() : nullptr;
  if (!strip) co_return;
  animationPalette = strip;
  engine::Ref<AnimationPalette> ref(strip);
  co_await strip->OnSceneLoaded(r, configData);
  // Both the strip and the room are looked up again, since either may have been destroyed while
  // the strip was loading.
  AnimationPalette* a = ref.get();
  r = room.get();
  if (!a || !r) co_return;
  // Shown with the play mode, as OnEnter would have done.
  const bool playing = r->GetActiveHandler() == this;
  if (playing) a->TogglePalette(Palette::State::Hidden);
  a->gameObject()->SetActive(playing);
}

// The order matters. Extra characters leave first so that they are not saved with the room, and
// the characters are saved while SceneBuilder still holds the palette. A null part skips only the
// scene items.
engine::Routine GameSystemHandler::OnSceneUnload(nlohmann::json* part) {
  RemoveExtraCharacters();
  SaveCharacterData();
  if (CharacterPalette* p = palette.get()) p->OnSceneUnload();
  if (SceneBuilder* sb = SceneBuilder::Instance()) {
    sb->characterPalette = nullptr;
    sb->animationPalette = nullptr;
  }
  if (part) SaveSceneObjectsData(*part);
  co_return;
}

// The scrolling layer's position, when there is one, replaces the camera's, and the palette's rise
// is added to y. With the layer at (3, 1) and camOffsetY 2 the camera goes to (3, 3, -50). Without
// a palette y stays as passed in, even with a layer.
engine::Vector3 GameSystemHandler::UpdateCamera(engine::Vector3 cameraPosition) {
  IOScrollingObject* layer = iSystem ? iSystem->scrollingListner.get() : nullptr;
  const float x = layer ? layer->camPosition.x : cameraPosition.x;
  float y = cameraPosition.y;
  if (CharacterPalette* p = palette.get()) {
    // Updated before camOffsetY is read, so the camera uses the offset of this call and not of the
    // last one.
    p->UpdatePositions();
    // The camera rises while the palette slides up.
    y = (layer ? layer->camPosition.y : cameraPosition.y) + p->camOffsetY;
  }
  if (AnimationPalette* a = animationPalette.get()) a->UpdatePositions();
  return {x, y, -50.0f};
}

engine::Routine GameSystemHandler::OnEnter(ISystemHandler*) {
  if (CharacterPalette* p = palette.get()) {
    p->TogglePalette(Palette::State::Hidden);
    p->gameObject()->SetActive(true);
  }
  // The strip may still be loading when the mode is entered; BringInAnimationPalette then makes up
  // for this step.
  if (AnimationPalette* a = animationPalette.get()) {
    a->TogglePalette(Palette::State::Hidden);
    a->gameObject()->SetActive(true);
  }
  if (GameManager* gm = GameManager::Find()) {
    gm->ToggleBackButtonVisibility(Palette::State::Visible);
    if (ScreenShotCamera* cam = gm->GetScreenShotCamera()) cam->ToggleButtonVisibility(Palette::State::Visible);
  }
  co_return;
}

engine::Routine GameSystemHandler::OnExit(ISystemHandler*) {
  if (CharacterPalette* p = palette.get()) p->TogglePalette(Palette::State::NA);
  if (AnimationPalette* a = animationPalette.get()) a->TogglePalette(Palette::State::NA);
  if (GameManager* gm = GameManager::Find()) {
    gm->ToggleBackButtonVisibility(Palette::State::Hidden);
    if (ScreenShotCamera* cam = gm->GetScreenShotCamera()) cam->ToggleButtonVisibility(Palette::State::Hidden);
  }
  // Both palettes stay active for half a second after their toggle. They are fetched again
  // afterwards because either may be gone by then.
  co_await engine::Wait::Seconds(0.5);
  if (CharacterPalette* p = palette.get()) p->gameObject()->SetActive(false);
  if (AnimationPalette* a = animationPalette.get()) a->gameObject()->SetActive(false);
}

void GameSystemHandler::InitIEntity(IEntity* iEntity) {
  if (iEntity) iEntity->InitInPlayMode();
}

void GameSystemHandler::SerializeFields(engine::Fields& f) { f.refs("sceneItems", sceneItems); }

void GameSystemHandler::SaveOnPause(nlohmann::json& part) {
  SaveSceneObjectsData(part);
  // Has to come before SaveAll below: it hands the current states to the database whose files are
  // then written.
  SaveCharacterData();
  // The app may never come back from a pause: the characters' files are
  // written now, as on leaving the room, and the room stays as it is.
  SceneBuilder* sb = SceneBuilder::Instance();
  if (auto* p = sb ? dynamic_cast<CharacterPalette*>(sb->characterPalette.get()) : nullptr)
    if (!p->database.SaveAll()) engine::Log::Error("The character files were not all written on pause");
}

IObject* GameSystemHandler::Palette() const { return palette.get(); }

// Replaces the tracked characters with those the tab places. A null tab leaves none, so nothing is
// saved or removed until another tab is set.
void GameSystemHandler::SetCharacterPalette(ISystemTab* tab, CharacterPalette* characterPalette) {
  Tab = tab;
  palette = characterPalette;
  paletteObjects.clear();
  if (!tab) return;
  for (PaletteObject* o : tab->ApplyPlacement()) paletteObjects.emplace_back(o);
}

// Sends standing adults back to the palette when the room holds more than kMaxPaletteObjects. If
// the limit were 10, with 8 others and 5 standing, 2 places are free, so the first 2 standing stay
// and the last 3 go. The others are never removed, so they alone may exceed the limit.
void GameSystemHandler::RemoveExtraCharacters() {
  std::vector<engine::Ref<PaletteObject>> standing, others;
  for (auto& ref : paletteObjects) {
    PaletteObject* o = ref.get();
    if (!o) continue;
    (IsStandingAdult(o) ? standing : others).push_back(ref);
  }
  const int free = kMaxPaletteObjects - static_cast<int>(others.size());
  // With more others than the limit, free is negative; the clamp makes it 0 and every standing
  // adult goes.
  const int keep = std::clamp(free, 0, static_cast<int>(standing.size()));
  if (keep == static_cast<int>(standing.size())) return;
  std::vector<std::string> removed;
  for (size_t i = static_cast<size_t>(keep); i < standing.size(); ++i) {
    PaletteObject* o = standing[i].get();
    // The GUID is read before TakeBack gives the object up, because the tab is told of the removal
    // by GUID at the end.
    removed.push_back(o->PreferredGuid());
    engine::Log::Info("Too many characters in the room: " + o->GetName() + " goes back to the palette");
    if (CharacterPalette* p = palette.get()) p->TakeBack(o);
  }
  // The list is rebuilt without the removed characters so that SaveCharacterData does not save
  // them into the room. The others now come first, then the standing ones that were kept.
  paletteObjects = others;
  paletteObjects.insert(paletteObjects.end(), standing.begin(), standing.begin() + keep);
  if (Tab) Tab->RemoveObjectFrom(removed);
}

// Saves each tracked character that still exists twice over: its state in the palette's database
// and, when a tab is set, its data in the tab. Does nothing when SceneBuilder holds no palette.
void GameSystemHandler::SaveCharacterData() {
  SceneBuilder* sb = SceneBuilder::Instance();
  auto* p = sb ? dynamic_cast<CharacterPalette*>(sb->characterPalette.get()) : nullptr;
  if (!p) return;
  for (auto& ref : paletteObjects)
    if (PaletteObject* o = ref.get()) {
      p->database.SaveCharacterState(o);
      if (Tab) Tab->SaveObjectData(o);
    }
}

// Replaces the whole part instead of merging into it. Records are keyed by object name, the key
// OnSceneLoaded looks up, so names must be unique among sceneItems: of two alike, only the later
// record is kept and both would load it.
void GameSystemHandler::SaveSceneObjectsData(nlohmann::json& part) {
  nlohmann::json items = nlohmann::json::object();
  for (auto& item : sceneItems)
    if (IEntity* o = item.get()) {
      nlohmann::json record = nlohmann::json::object();
      // The position is in world space but the rotation is relative to the parent. ToJSON receives
      // both and returns the record that is stored.
      record["pos"] = o->transform()->position();
      record["rot"] = o->transform()->localRotation();
      items[o->GetName()] = o->ToJSON(std::move(record));
    }
  part = std::move(items);
}

void GameSystemHandler::HidePalette() {
  if (CharacterPalette* p = palette.get()) p->gameObject()->SetActive(false);
}

bool GameSystemHandler::OnBack() {
  CharacterPalette* p = palette.get();
  return p && p->OnBack();
}

// Acts only on an open palette, so a tap on empty space never opens one, and during the tutorial
// it leaves the palette as it is.
void GameSystemHandler::OnEmptySpaceTap() {
  CharacterPalette* p = palette.get();
  if (p && p->IsShowing == Palette::State::Visible && !GameManager::IsTutorialModeActive()) p->TogglePalette();
}

void GameSystemHandler::ToggleCharacterPalette() {
  CharacterPalette* p = palette.get();
  if (!p) return;
  // The state is reset before the object is switched on or off, so a palette that comes back
  // starts hidden and not open.
  p->TogglePalette(Palette::State::Hidden);
  p->gameObject()->SetActive(!p->gameObject()->activeSelf());
}

void GameSystemHandler::ToggleAnimationPalette() {
  AnimationPalette* a = animationPalette.get();
  if (!a) return;
  a->TogglePalette(Palette::State::Hidden);
  a->gameObject()->SetActive(!a->gameObject()->activeSelf());
}

// True for exactly the entities in sceneItems, whose records SaveSceneObjectsData writes; palette
// characters are saved elsewhere.
bool GameSystemHandler::WritesRecordOf(const IEntity* entity) const {
  for (const auto& item : sceneItems)
    if (item.get() == entity) return true;
  return false;
}

}  // namespace Game::Creators
