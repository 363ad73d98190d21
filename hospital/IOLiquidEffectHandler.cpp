/*
 * Makes, finds and runs foam or water effects parented to a pet. CreateOn builds one through the
 * pet's room, and StartEffect and CleanLiquidEffect then step through its particle systems in
 * timed routines. The two routines have separate handles, and cleaning stops the starting one
 * first so that no waiting system comes on afterwards. A water effect reaches foam on the same pet
 * through their shared parent.
 */
#include "hospital/IOLiquidEffectHandler.h"

#include "core/InteractiveSystem.h"
#include "engine/platform/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

IOLiquidEffectHandler* IOLiquidEffectHandler::CreateOn(Core::IEntity* pet, const std::string& guid) {
  Core::InteractiveSystem* room = pet ? pet->ISystem() : nullptr;
  if (!room || guid.empty()) return nullptr;
  Core::IObject* made = room->GenerateIObject({{"guid", guid}});
  auto* effect = dynamic_cast<IOLiquidEffectHandler*>(made);
  if (!effect) {
    // An object of the wrong type has already been made by now, so it is removed rather than left
    // in the room.
    if (made) engine::Destroy(made->gameObject());
    engine::Log::Warning(guid + " is no liquid effect");
    return nullptr;
  }
  effect->transform()->SetParent(pet->transform(), false);
  effect->transform()->SetLocalPosition({0, 0, 0});
  return effect;
}

IOLiquidEffectHandler* IOLiquidEffectHandler::FindOn(Core::IEntity* pet) {
  return pet ? pet->GetComponentInChildren<IOLiquidEffectHandler>(true) : nullptr;
}

IOLiquidEffectHandler* IOLiquidEffectHandler::FindOn(Core::IEntity* pet, LiquidEffectType type) {
  if (!pet) return nullptr;
  for (IOLiquidEffectHandler* e : pet->GetComponentsInChildren<IOLiquidEffectHandler>(true))
    if (e->liquidEffectType == type) return e;
  return nullptr;
}

void IOLiquidEffectHandler::Init() {
  IOSimple::Init();
  // It sits on the pet; the finger moves the pet, not the effect.
  isStatic = true;
}

void IOLiquidEffectHandler::ChangeColor(engine::Color color) {
  for (engine::ParticleSystem* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) ps->startColor = color;
}

void IOLiquidEffectHandler::StartEffect() {
  // A second call restarts the sequence from the first system instead of running two side by side.
  _liquidCoroutine.Stop();
  _liquidCoroutine = StartCoroutine(StartRoutine());
}

void IOLiquidEffectHandler::StopEffect() { _liquidCoroutine.Stop(); }

void IOLiquidEffectHandler::CleanFoamIfExist() {
  // The search starts at the direct parent, which CreateOn makes the pet; an effect without a
  // parent cleans nothing.
  engine::Transform* pet = transform()->parent();
  if (!pet) return;
  for (IOLiquidEffectHandler* other : pet->GetComponentsInChildren<IOLiquidEffectHandler>(true))
    if (other != this && other->liquidEffectType == LiquidEffectType::Foam) other->CleanLiquidEffect();
}

engine::Routine IOLiquidEffectHandler::StartRoutine() {
  if (liquidEffectType == LiquidEffectType::Water) CleanFoamIfExist();
  bool first = true;
  for (size_t i = 0; i < liquidParticleSystems.size(); ++i) {
    engine::ParticleSystem* ps = liquidParticleSystems[i].get();
    if (!ps) continue;
    // The wait comes before each usable entry but the first. With a system, an empty entry and
    // another system, they start at 0 and 3 seconds.
    if (!first) co_await engine::Wait::Seconds(kStartInterval);
    first = false;
    // The reference is read again because the system may have been destroyed during the wait.
    if (engine::ParticleSystem* live = liquidParticleSystems[i].get()) live->Play();
  }
}

void IOLiquidEffectHandler::CleanLiquidEffect() {
  _liquidCoroutine.Stop();
  // A repeated call lets the running clean carry on; a restart would begin its delays again.
  if (cleanCoroutine_.IsRunning()) return;
  cleanCoroutine_ = StartCoroutine(CleanRoutine());
}

engine::Routine IOLiquidEffectHandler::CleanRoutine() {
  for (size_t i = 0; i < liquidParticleSystems.size(); ++i) {
    // Unlike starting, empty entries take up their wait here: a system, an empty entry and a
    // system stop at 0 and 1 second.
    if (i > 0) co_await engine::Wait::Seconds(kCleanInterval);
    if (engine::ParticleSystem* ps = liquidParticleSystems[i].get()) ps->Stop();
  }
}

void IOLiquidEffectHandler::DestroyWithDelay(float seconds) { StartCoroutine(DestroyAfter(seconds)); }

engine::Routine IOLiquidEffectHandler::DestroyAfter(float seconds) {
  // Real time keeps counting when game time is slowed or paused.
  co_await engine::Wait::SecondsRealtime(seconds);
  engine::Destroy(gameObject());
}

void IOLiquidEffectHandler::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.refs("liquidParticleSystems", liquidParticleSystems);
  int type = static_cast<int>(liquidEffectType);
  f("liquidEffectType", type);
  // A stored 1 reads as Water and any other number as Foam, so the field always holds a known
  // type.
  if (f.reading()) liquidEffectType = type == 1 ? LiquidEffectType::Water : LiquidEffectType::Foam;
}

}  // namespace Game::Hospital
