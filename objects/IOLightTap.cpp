/*
 * Switches a lamp's glow, animation and effect between on and off, and moves the room's light
 * total to match. Taps and SetLightOn change the state and call UpdateState as a user action; Init
 * and loading call it only to show the state. illuminationAdded records whether this lamp's share
 * is in the room's total, which keeps the share from being added or taken back twice. Being thrown
 * away while on also withdraws it.
 */
#include "objects/IOLightTap.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "objects/IODayNight.h"
#include "objects/IOSimpleTap.h"
#include "objects/SimpleLight.h"

namespace Game::inline Objects {

void IOLightTap::Init() {
  IOSimple::Init();
  dropSound.clear();
  if (!isHandleByCharacter) onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
  if (!animator) animator = GetComponent<engine::Animator>();
  // Cleared first so that a repeated Init does not list the same lights twice.
  lights.clear();
  for (SimpleLight* l : GetComponentsInChildren<SimpleLight>(true)) lights.emplace_back(l);
  UpdateState(false);
}

void IOLightTap::AddIllumination(bool on) {
  // With a value of 0.18, going on adds 0.18 and going off adds -0.18; calling SetLightOn on a
  // lamp that is already counted changes nothing.
  if (on == illuminationAdded) return;
  IODayNight* dn = IODayNight::Of(ISystem());
  // Without a day-night object the flag stays as it was, so it still matches what the room really
  // holds.
  if (!dn) return;
  dn->IlluminateScene(on ? illuminateValue : -illuminateValue);
  illuminationAdded = on;
}

void IOLightTap::UpdateState(bool userTapped) {
  // With two states, a tap on a lit lamp makes the state 2, which wraps to 0. A total of zero
  // skips the wrap and so avoids dividing by zero.
  if (totalStates > 0) currentState %= totalStates;
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !tapSound.empty()) sounds->PlayOneShot(tapSound, 1.0f);
  if (currentState != kOn && currentState != kOff) return;
  const bool on = currentState == kOn;
  // Loading must not add the share here, since the saved room light may already contain it.
  if (userTapped) AddIllumination(on);
  for (auto& ref : lights)
    if (SimpleLight* l = ref.get()) on ? l->TurnOnnLight() : l->TurnOffLight();
  if (engine::Animator* anim = animator.get()) anim->Play(on ? "anim1" : "anim0");
  if (playEffectOnTap)
    if (engine::ParticleSystem* fx = effect.get()) on ? fx->Play() : fx->Stop();
}

bool IOLightTap::OnTap(engine::Vector2, int) {
  Core::InteractiveSystem* room = ISystem();
  // In create mode a static lamp refuses the tap before its state changes.
  if (isStatic && room && room->IsCreateMode()) return false;
  ++currentState;
  UpdateState(true);
  return true;
}

void IOLightTap::SetLightOn() {
  currentState = kOn;
  UpdateState(true);
}

void IOLightTap::ToggleOnHandleByTrash() {
  if (currentState != kOn) return;
  for (auto& ref : lights)
    if (SimpleLight* l = ref.get()) {
      l->TurnOffLight();
      l->DestroyLight();
    }
  AddIllumination(false);
}

bool IOLightTap::OnDump(engine::Vector3 dumpPosition) {
  // If the base refuses the dump the lamp stays, so its light must stay too.
  if (!IOSimple::OnDump(dumpPosition)) return false;
  ToggleOnHandleByTrash();
  return true;
}

bool IOLightTap::OnDump() {
  ToggleOnHandleByTrash();
  return IOSimple::OnDump();
}

Core::IObject* IOLightTap::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* IOLightTap::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDrag(worldPoint, pointerId);
}

Core::IObject* IOLightTap::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerUp(worldPoint, pointerId);
}

nlohmann::json IOLightTap::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  // A fixed part of the scene with no entry of its own writes nothing.
  if (!node.is_object()) return node;
  node["name"] = GetName();
  node[IOSimpleTap::kStateKey] = std::to_string(currentState);
  // Saved apart from the state, because a lamp can be on without its share being in the room's
  // total.
  node["lit"] = illuminationAdded;
  return node;
}

void IOLightTap::FromJSON(const nlohmann::json& node) {
  if (int state = 0; IOSimpleTap::ReadState(node, state)) {
    currentState = state;
    // Shows the loaded state without touching the room. With state 1 and lit true, the next tap
    // wraps the state to 0 and takes the share back once.
    UpdateState(false);
  }
  if (node.is_object()) {
    // Whether the saved room light already holds this lamp's share.
    if (auto it = node.find("lit"); it != node.end() && it->is_boolean()) illuminationAdded = it->get<bool>();
  }
  IOSimple::FromJSON(node);
}

void IOLightTap::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("illuminateValue", illuminateValue);
  f("tapSound", tapSound);
  f("totalStates", totalStates);
  f("currentState", currentState);
  f.ref("animator", animator);
  f("playEffectOnTap", playEffectOnTap);
  f("isHandleByCharacter", isHandleByCharacter);
  f.ref("effect", effect);
}

}  // namespace Game::Objects
