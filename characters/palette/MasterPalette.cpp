/*
 * Places the panel relative to its room's camera and slides it between two x positions, the hidden
 * one at half the camera width and the shown one a panel width further left. OnSceneLoaded joins
 * the room before it calls Init, because Init reads the camera and its size from that room. A
 * toggle only changes IsShowing; IUpdate then moves the panel frame by frame. Pointer events are
 * passed on to the card list.
 */
#include "characters/palette/MasterPalette.h"

#include "foundation/GameManager.h"
#include "characters/palette/CharacterContent.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

using Core::Palette::State;

void MasterPalette::Init() {
  IObject::Init();
  id = Core::ID::MASTER_PALETTE;
  isStatic = true;
  Core::InteractiveSystem* room = HeldSystem();
  // Half the camera width is the hidden x: 18 units give 9, and with a width of 4 the shown x is
  // 5.
  const float h = room ? room->cameraSize.x * 0.5f : 9.0f;
  paletteHidePosition = h;
  paletteShowPosition = h - paletteWidth;
  IsShowing = State::Hidden;
  paletteVisibility = 0;
  if (engine::Camera* cam = room ? room->Camera() : nullptr) transform()->SetParent(cam->transform(), false);
  localPos = {h, 0, 10};
  transform()->SetLocalPosition(localPos);
  // Taken in by a room, it fills its list once.
  if (room && !setUp_) {
    // Set only with a room, so an Init without one leaves the filling to a later call.
    setUp_ = true;
    if (CharacterContent* c = characterContent.get()) c->Init(this);
  }
}

engine::Routine MasterPalette::OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json /*configData*/) {
  if (!iSystem) co_return;
  SetISystem(iSystem);
  Init();
  co_await engine::Wait::NextFrame();
}

void MasterPalette::UpdatePosition() {
  paletteShowPosition = paletteHidePosition - paletteWidth;
  const float target = static_cast<float>(static_cast<int>(IsShowing));
  // Each frame covers a share of the remaining gap, so the slide slows near its target: 0.02 s
  // moves 16 percent of it. The clamp keeps a frame longer than 0.125 s from overshooting.
  paletteVisibility += (target - paletteVisibility) * engine::Mathf::Clamp01(engine::Time::deltaTime() * 8);
  localPos.x = paletteHidePosition - paletteWidth * paletteVisibility;
  transform()->SetLocalPosition(localPos);
}

void MasterPalette::IUpdate() {
  // The tutorial's rooms show only what its steps point at.
  if (GameManager::IsTutorialModeActive()) {
    gameObject()->SetActive(false);
    return;
  }
  UpdatePosition();
  if (CharacterContent* c = characterContent.get()) c->IUpdate();
}

void MasterPalette::TogglePalette() {
  if (IsShowing == State::Hidden)
    IsShowing = State::Visible;
  else if (IsShowing == State::Visible)
    IsShowing = State::Hidden;
}

Core::IObject* MasterPalette::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  dragStart = worldPoint;
  CharacterContent* c = characterContent.get();
  return c ? c->OnPointerDown(worldPoint, pointerId) : nullptr;
}

Core::IObject* MasterPalette::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  CharacterContent* c = characterContent.get();
  return c ? c->OnPointerDrag(worldPoint, pointerId) : nullptr;
}

Core::IObject* MasterPalette::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  // Only the finger the list is tracking may end its drag; another finger lifting leaves it
  // running.
  if (CharacterContent* c = characterContent.get(); c && c->dragPointerId == pointerId)
    c->OnPointerUp(worldPoint, pointerId);
  return this;
}

bool MasterPalette::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "TogglePalette") {
    TogglePalette();
    return true;
  }
  return IObject::ReceiveMessage(method, arg);
}

void MasterPalette::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("paletteWidth", paletteWidth);
  f.ref("characterContent", characterContent);
}

}  // namespace Game::Characters
