/*
 * Runs a machine that a standing surface switches on and off. Init puts everything in the off
 * state and listens for characters attached to or removed from the surface. StartXRayMachine and
 * StopXRayMachine then keep the animation, the screen and isMachineOn in step. Pointer presses
 * only change the look of the button; a tap on it leads to PrintXray, which uses the screen's
 * current state as index into xRayPrefabs.
 */
#include "hospital/XRayMachine.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"

#include "core/InteractiveSystem.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimpleTap.h"
#include "props/mechanics/IOAnimatedObjectSpawner.h"

namespace Game::inline Hospital {

void XRayMachine::Init() {
  isStatic = true;
  ShowButton(false);
  ScreenJoinsRoom(false);
  if (IOSimpleTap* screen = xRayDisplay.get()) screen->gameObject()->SetActive(false);
  Core::IECounterStandingSurface* place = standingSurface.get();
  // Without a surface no listeners are added, so no character can switch the machine on; the
  // warning makes that visible.
  if (!place) {
    engine::Log::Warning("X-ray machine '" + GetName() + "' has no standing place");
    return;
  }
  engine::Ref<XRayMachine> self(this);
  place->OnCharacterAttached.AddListener([self](Core::IObject* o) {
    if (XRayMachine* m = self.get()) m->StartXRayMachine(o);
  });
  place->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
    if (XRayMachine* m = self.get()) m->StopXRayMachine(o);
  });
}

// Gives the screen an interactive system, or takes it away with null. The machine's own system is
// preferred and the current one is the fallback.
void XRayMachine::ScreenJoinsRoom(bool on) {
  IOSimpleTap* screen = xRayDisplay.get();
  if (!screen) return;
  Core::InteractiveSystem* room = HeldSystem() ? HeldSystem() : Core::InteractiveSystem::Current();
  screen->SetISystem(on ? room : nullptr);
}

void XRayMachine::StartXRayMachine(Core::IObject*) {
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  if (IOSimpleTap* screen = xRayDisplay.get()) {
    // The screen is activated and joined to the room before it is told to show a state;
    // StopXRayMachine goes the other way, leaving the room before the object is hidden.
    screen->gameObject()->SetActive(true);
    ScreenJoinsRoom(true);
    screen->UpdateToState(0, true);
  }
  isMachineOn = true;
}

void XRayMachine::StopXRayMachine(Core::IObject*) {
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  ScreenJoinsRoom(false);
  if (IOSimpleTap* screen = xRayDisplay.get()) screen->gameObject()->SetActive(false);
  isMachineOn = false;
}

// With no button collider nothing counts as a hit, so neither presses nor taps are taken.
bool XRayMachine::OnButton(engine::Vector2 p) const {
  const engine::Collider2D* c = printBtnCollider.get();
  return c && c->OverlapPoint(p);
}

void XRayMachine::ShowButton(bool pressed) {
  engine::SpriteRenderer* r = buttonRenderer.get();
  const std::shared_ptr<engine::Sprite>& s = pressed ? selectSprite : unSelectSprite;
  // A missing sprite leaves the renderer showing what it had.
  if (r && s) r->SetSprite(s);
}

// Claims the pointer by returning itself, but only for a press on the button; elsewhere the base
// class is not called either.
Core::IObject* XRayMachine::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (!OnButton(worldPoint)) return nullptr;
  isPrintBtnPressed = true;
  ShowButton(true);
  IMachine::OnPointerDown(worldPoint, pointerId);
  return this;
}

Core::IObject* XRayMachine::OnPointerDrag(engine::Vector2, int) { return nullptr; }

Core::IObject* XRayMachine::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  // The release point is not checked, so sliding off the button before letting go still restores
  // its look.
  if (isPrintBtnPressed) {
    ShowButton(false);
    isPrintBtnPressed = false;
  }
  IMachine::OnPointerUp(worldPoint, pointerId);
  return nullptr;
}

bool XRayMachine::OnTap(engine::Vector2 worldPos, int) {
  if (!OnButton(worldPos)) return false;
  // The tap counts as handled even if nothing gets printed, for instance while the machine is off.
  PrintXray();
  return true;
}

Core::IObject* XRayMachine::PrintXray() {
  if (!isMachineOn) return nullptr;
  IOAnimatedObjectSpawner* printer = xRayPrinter.get();
  IOSimpleTap* screen = xRayDisplay.get();
  if (!printer || !screen) return nullptr;
  // The screen may have more pictures than there are sheets.
  const int state = screen->CurrentState();
  // The range is checked before the index is used, and an empty slot is refused as well. With 3
  // sheets, states 0 to 2 can print; state 3 is logged as "picture 3 of 3".
  if (state < 0 || state >= static_cast<int>(xRayPrefabs.size()) || !xRayPrefabs[static_cast<size_t>(state)]) {
    engine::Log::Warning("X-ray machine '" + GetName() + "': no sheet for picture " + std::to_string(state) +
                         " of " + std::to_string(xRayPrefabs.size()));
    return nullptr;
  }
  return printer->SpawnObject(xRayPrefabs[static_cast<size_t>(state)]);
}

void XRayMachine::SerializeFields(engine::Fields& f) {
  IMachine::SerializeFields(f);
  f.ref("buttonRenderer", buttonRenderer);
  f.asset("selectSprite", selectSprite);
  f.asset("unSelectSprite", unSelectSprite);
  f.ref("standingSurface", standingSurface);
  f.ref("xRayDisplay", xRayDisplay);
  f.ref("xRayPrinter", xRayPrinter);
  f.ref("printBtnCollider", printBtnCollider);
  f.assets("xRayPrefabs", xRayPrefabs);
  f.ref("animator", animator);
}

}  // namespace Game::Hospital
