/*
 * Slides a strip of characters in and out under the room's camera and moves characters between
 * that strip and the room. OnSceneLoaded has to finish first, because it binds the room, database,
 * tab and play-mode handler that the other calls rely on. Toggling changes only IsShowing and the
 * button's look; UpdatePositions then eases the strip towards that state frame by frame.
 * PlaceCharacter and TakeBack keep the handler's list, the tab and the database in step, and
 * OnSceneUnload saves before it lets go of the room.
 */
#include "characters/CharacterPalette.h"

#include <algorithm>
#include <exception>

#include "app/SceneBuilder.h"
#include "app/config/PP_JSONHelper.h"
#include "app/sound/SoundManager.h"
#include "app/storage/StorageManager.h"
#include "characters/PaletteObject.h"
#include "characters/ICharacterPaletteHost.h"
#include "characters/ThoughtBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game {

namespace {
using Core::Palette::State;

// A null entry matches no key, so a list holding dead references can be searched as it is.
bool SameKey(PaletteObject* o, const std::string& key) { return o && o->PreferredGuid() == key; }
}  // namespace

void CharacterPalette::Init() {
  IObject::Init();
  id = Core::ID::CHARACTER_PALETTE;
  // Touched to open and close, never dragged.
  isStatic = true;
}

// A coroutine that waits for the database. configData is taken by value so it is still there after
// the wait; iSystem is a plain pointer, so the room has to outlive the load.
engine::Routine CharacterPalette::OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json configData) {
  if (!iSystem) {
    engine::Log::Error("CharacterPalette.OnSceneLoaded without a room");
    co_return;
  }
  if (engine::Collider2D* touch = TouchCollider()) {
    engine::Vector3 lp = touch->transform()->localPosition();
    touch->transform()->SetLocalPosition({lp.x, lp.y, -2.0f});
  }
  // Holds UpdatePositions back during the wait, so no frame moves the strip before its start
  // position is set below.
  isLoading = true;
  SetISystem(iSystem);
  database = CharacterDatabase(this, configData);
  co_await database.Load();

  if (engine::Camera* cam = iSystem->Camera()) transform()->SetParent(cam->transform(), false);
  transform()->SetLocalPosition({0, 0, 10});
  // Stays null when the room's gameplay handler is no palette host. The strip still opens then,
  // but PlaceCharacter and OnHandleInteractee refuse.
  handler = dynamic_cast<ICharacterPaletteHost*>(iSystem->GameplayHandler());
  tab = ISystemTab::GetSystemTab(iSystem);
  // The tab is given the address of a member, so it must not use the database once this palette is
  // gone.
  if (tab) tab->database = &database;
  if (handler) handler->SetCharacterPalette(tab.get(), this);
  database.SetWorld(PP_JSONHelper::GetTownName(configData), PP_JSONHelper::GetWorldName(configData));
  selectedCategory = database.town == TownNames::PetShop ? "pets" : "characters";
  // Starts hidden at once, without a slide. Only y is replaced below, so the z of 10 set above
  // stays.
  visibility = 0;
  camOffsetY = hiddenCamOffsetY;
  engine::Vector3 lp = transform()->localPosition();
  transform()->SetLocalPosition({lp.x, hiddenPositionY, lp.z});
  LayoutButtons();
  isLoading = false;
  if (SceneBuilder* sb = SceneBuilder::Instance()) sb->characterPalette = this;
}

// The order matters: the handler's list is walked before the handler is dropped, and the room is
// released last. An exception is logged and ends the close at the step that threw.
void CharacterPalette::OnSceneUnload() {
  try {
    if (IsShowing == State::Visible) TogglePalette(State::Hidden);
    database.SaveAll();
    if (handler)
      for (auto& ref : handler->PaletteObjects())
        if (PaletteObject* o = ref.get()) database.PutInBuffer(o, false);
    handler = nullptr;
    // Another palette may have been published since, and its entry is left alone.
    if (SceneBuilder* sb = SceneBuilder::Instance(); sb && sb->characterPalette.get() == this)
      sb->characterPalette = nullptr;
    gameObject()->SetActive(false);
    SetISystem(nullptr);
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("CharacterPalette.OnSceneUnload: ") + ex.what());
  }
}

// True only when it closed an open strip. It uses the quiet overload, so neither the sound nor the
// handler's ToggleAnimationPalette runs.
bool CharacterPalette::OnBack() {
  if (IsShowing != State::Visible) return false;
  TogglePalette(State::Hidden);
  return true;
}

// Sets the goal, not the position. A state other than Visible gets the open sprite, and a missing
// sprite leaves the button as it was.
void CharacterPalette::TogglePalette(State newState) {
  IsShowing = newState;
  if (engine::SpriteRenderer* button = toggleButton.get()) {
    const auto& sprite = newState == State::Visible ? closeSprite : openSprite;
    if (sprite) button->SetSprite(sprite);
  }
}

// NA counts as not visible, so the first tap opens the strip.
void CharacterPalette::TogglePalette() {
  const bool show = IsShowing != State::Visible;
  TogglePalette(show ? State::Visible : State::Hidden);
  if (Core::InteractiveSystem* room = HeldSystem())
    if (SoundManager* audio = room->Audio()) audio->PlayOneShot(show ? showSound : hideSound, 1.0f);
  if (handler) handler->ToggleAnimationPalette();
}

void CharacterPalette::UpdatePositions() {
  if (isLoading) return;
  // The enum's number is itself the target, so renumbering State would change where the strip
  // comes to rest.
  const float target = static_cast<float>(static_cast<int>(IsShowing));
  // Covers a share of the remaining gap each frame. At 0.025 s the share is 0.2, so opening goes
  // 0, 0.2, 0.36, and with the default heights y goes -6, -5.4, -4.92. The clamp stops overshoot:
  // a frame of 0.125 s or longer lands on the target.
  visibility += (target - visibility) * engine::Mathf::Clamp01(8.0f * engine::Time::deltaTime());
  engine::Vector3 lp = transform()->localPosition();
  lp.y = engine::Mathf::LerpUnclamped(hiddenPositionY, shownPositionY, visibility);
  transform()->SetLocalPosition(lp);
  camOffsetY = engine::Mathf::LerpUnclamped(hiddenCamOffsetY, shownCamOffsetY, visibility);
  // Repeated each frame, so the button follows a change of the camera's aspect.
  LayoutButtons();
}

void CharacterPalette::LayoutButtons() {
  engine::SpriteRenderer* button = toggleButton.get();
  Core::InteractiveSystem* room = HeldSystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (!button || !cam) return;
  // The strip hangs under the camera at x 0; the window may be narrower
  // than the strip, and the button must stay on it to be touched.
  float right = cam->orthographicSize() * cam->aspect();
  // Takes the nearer of the view's edge and the strip's edge. With size 5 and aspect 1.6 the view
  // ends at 8; a collider 14 wide at offset 0 ends at 7, so 7 wins and the default inset puts the
  // button at 6.2.
  if (auto* area = MainCollider()) right = std::min(right, area->offset().x + area->size().x / 2);
  engine::Vector3 lp = button->transform()->localPosition();
  // The edge is measured from the camera and the button from the strip, hence the strip's own x is
  // taken off.
  lp.x = right - toggleButtonRightInset - transform()->localPosition().x;
  button->transform()->SetLocalPosition(lp);
}

PaletteObject* CharacterPalette::PlaceCharacter(const std::string& assetGuid, engine::Vector3 worldPos) {
  Core::InteractiveSystem* room = HeldSystem();
  if (!room || !handler) {
    engine::Log::Warning("CharacterPalette: no room to place " + assetGuid + " in");
    return nullptr;
  }
  // Checked before the database is asked, so a character already here is not fetched a second
  // time.
  for (auto& ref : handler->PaletteObjects()) {
    if (SameKey(ref.get(), assetGuid)) {
      engine::Log::Warning("CharacterPalette: " + assetGuid + " is already in this room");
      return nullptr;
    }
  }
  PaletteObject* o = database.GetCharacterByGuid<PaletteObject>(assetGuid);
  if (!o) return nullptr;
  // Parented first, then placed in world coordinates, so the room's own transform does not shift
  // worldPos.
  o->transform()->SetParent(room->transform(), true);
  o->transform()->SetPosition(worldPos);
  o->gameObject()->SetActive(true);
  // Only a character that has joined the room gets into the handler's list, which the duplicate
  // check above and OnSceneUnload both walk.
  if (!database.JoinRoom(o, room)) return nullptr;
  handler->PaletteObjects().emplace_back(o);
  database.SaveCharacterState(o);
  // Let go where it was put, as at the end of a drag out of the strip.
  o->OnReleased();
  if (auto* thought = o->GetComponent<ThoughtBehaviour>(); thought && thought->Owner()) thought->CheckAndSpawnThought();
  ISystemTab::AddObjectTo(o, tab.get());
  if (tab) tab->SaveObjectData(o);
  return o;
}

void CharacterPalette::TakeBack(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  const std::string key = paletteObject->PreferredGuid();
  if (handler) {
    auto& list = handler->PaletteObjects();
    // Clears out dead references along with the character itself.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [paletteObject](const engine::Ref<PaletteObject>& r) {
                                return !r || r.get() == paletteObject;
                              }),
               list.end());
  }
  // The tab is told by key, not by pointer, so the key has to be the one the character had in the
  // room.
  if (tab) tab->RemoveObjectFrom({key});
  if (auto* thought = paletteObject->GetComponent<ThoughtBehaviour>()) {
    thought->StopSpawning();
    thought->OnThoughtDisable();
  }
  // The state is written before the buffer takes the character.
  database.SaveCharacterState(paletteObject);
  database.PutInBuffer(paletteObject, false);
}

// Only answers whether the strip accepts the object; taking it out of the room is left to
// TakeBack.
bool CharacterPalette::OnHandleInteractee(Core::IObject* interactee) {
  auto* o = dynamic_cast<PaletteObject*>(interactee);
  // Only an open strip takes a character back.
  return o && IsShowing == State::Visible && handler;
}

bool CharacterPalette::OnTap(engine::Vector2, int) {
  TogglePalette();
  return true;
}

// The quoted names are the keys of the authored data, so renaming one loses the value stored under
// it. Run-time state is left out because OnSceneLoaded sets it up.
void CharacterPalette::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("hiddenPositionY", hiddenPositionY);
  f("shownPositionY", shownPositionY);
  f("hiddenCamOffsetY", hiddenCamOffsetY);
  f("shownCamOffsetY", shownCamOffsetY);
  f("bodyWearSwitchVfx", bodyWearSwitchVfx);
  f.ref("toggleButton", toggleButton);
  f("toggleButtonRightInset", toggleButtonRightInset);
  f.asset("openSprite", openSprite);
  f.asset("closeSprite", closeSprite);
  f("showSound", showSound);
  f("hideSound", hideSound);
  f.assets("data", data);
}

}  // namespace Game
