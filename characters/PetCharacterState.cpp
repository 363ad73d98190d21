/*
 * Drives a pet's animator from the name of its state object, and turns that state into a save
 * record and back. OnEnter matches GetName() against the known names, stores the match in
 * currentState and starts the clip; ToJSON and PlayRandomAnimation then branch on currentState,
 * not on the name. FromJSON enters no state itself: it replays a standing animation at once, or
 * hands the key of a seat or bed to the pet's RestoreOnLater.
 */
#include "characters/PetCharacterState.h"

#include "characters/PetBehaviour.h"
#include "library/Collider2DExtension.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "objects/IEBed.h"

namespace Game::inline Characters {

namespace {
// N is deduced from the table, so a clip added to kDogRandom is drawn without a change here. For
// kCatSleep N is 2 and the valid indices are 0 and 1.
template <size_t N>
std::string Pick(const char* const (&names)[N]) {
  return names[engine::Random::Range(0, static_cast<int>(N))];
}
}  // namespace

// Null when there is no owner or the owner is not a pet, so callers check it before use.
PetBehaviour* PetCharacterState::Pet() const { return dynamic_cast<PetBehaviour*>(owner.get()); }

void PetCharacterState::OnEnter(Core::IState*) {
  PaletteObject* o = owner.get();
  if (!o) return;
  if (engine::Animator* a = o->animator.get()) a->SetSpeed(engine::Random::Range(kSpeedMin, kSpeedMax));
  if (touchCollider) Library::Collider2DExtension::CopyFrom(o->MainCollider(), touchCollider.get());
  const std::string name = GetName();
  if (name == STAND) {
    currentState = STAND;
    Trigger("Idle");
  } else if (name == SIT) {
    currentState = SIT;
    Trigger("Sit");
  } else if (name == SLEEP) {
    currentState = SLEEP;
    // Sleep has several clips per kind, so it cross-fades to one by name over 0.2 s, where the
    // other states fire a fixed trigger.
    CrossFade(GetSleepAnim(), 0.2f);
    if (PetBehaviour* pet = Pet()) pet->lastAnimation = pose;
  } else if (name == SIT_IDLE) {
    currentState = SIT_IDLE;
    Trigger("Sit_Idle");
  } else if (name == WALK) {
    currentState = WALK;
    Trigger("Walk");
  }
}

void PetCharacterState::OnReset() {
  engine::Log::Info("anim = Idle");
  pose = "Idle";
  if (PaletteObject* o = owner.get()) o->PlayAnimation("Idle");
}

void PetCharacterState::PlayRandomAnimation() {
  if (currentState != STAND) return;
  PetBehaviour* pet = Pet();
  if (!pet) return;
  pet->PlayAnimation(GetRandomIdleAnim(), AnimState::Random, true);
}

// The && binds before the ?:, so a missing pet draws from the dog table, as does GetSleepAnim.
std::string PetCharacterState::GetRandomIdleAnim() const {
  const PetBehaviour* pet = Pet();
  return pet && pet->petType == PetType::Cat ? Pick(kCatRandom) : Pick(kDogRandom);
}

std::string PetCharacterState::GetSleepAnim() const {
  const PetBehaviour* pet = Pet();
  return pet && pet->petType == PetType::Cat ? Pick(kCatSleep) : Pick(kDogSleep);
}

void PetCharacterState::SetAnimationRemembered(const std::string& name) {
  if (name.empty()) return;
  // "Tail_Wagging" is kept in specialAnimationName for ToJSON; "Idle" or "idle_2" empties it, so
  // the standing record then has no "animation". The pose and lastAnimation take the name in
  // either case.
  isDoingSpecialAnimation = name != "Idle" && name != "idle_2";
  specialAnimationName = isDoingSpecialAnimation ? name : std::string();
  engine::Log::Info("anim = " + name);
  pose = name;
  if (PetBehaviour* pet = Pet()) pet->lastAnimation = name;
  if (PaletteObject* o = owner.get()) o->PlayAnimation(name);
}

nlohmann::json PetCharacterState::ToJSON() {
  nlohmann::json node = {{"name", GetName()}};
  PaletteObject* o = owner.get();
  if (!o) return node;
  Core::IEntity* holder = o->Parent();
  if (currentState == STAND) {
    if (!specialAnimationName.empty()) node["animation"] = specialAnimationName;
  } else if (currentState == SIT) {
    if (holder) node["chair"] = holder->GetPrefabGuidForStaticObject();
  } else if (currentState == SLEEP) {
    if (holder)
      if (IEBed* bed = o->CurrentBed.get()) node["bed"] = bed->GetPrefabGuidForStaticObject();
  }
  return node;
}

void PetCharacterState::FromJSON(const nlohmann::json& node) {
  PetBehaviour* pet = Pet();
  if (!pet) return;
  if (engine::Animator* a = pet->animator.get()) a->SetFloat("offset", engine::Random::Range(0.0f, 1.0f));
  std::string key;
  if (node.is_object()) {
    // A name that is missing or not text becomes one that matches no state, so the key stays
    // empty.
    const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    const char* field = nullptr;
    if (name == STAND) {
      if (auto it = node.find("animation"); it != node.end() && it->is_string()) SetAnimationRemembered(*it);
    } else if (name == SIT) {
      field = "chair";
    } else if (name == SLEEP) {
      field = "bed";
    }
    // Only "Sit" and "Sleep" set a field; for the rest the iterator is end() and the lookup is
    // skipped. {"name": "Sit", "chair": "abc"} gives the key "abc".
    if (auto it = field ? node.find(field) : node.end(); it != node.end()) {
      if (it->is_string()) key = it->get<std::string>();
      else engine::Log::Warning(pet->GetName() + ": \"" + field + "\" in its state record is not text");
    }
  } else if (!node.is_null()) {
    engine::Log::Warning(pet->GetName() + ": its state record is not an object");
  }
  // Reached for every kind of record, with an empty key when no seat or bed was read.
  pet->RestoreOnLater(key);
}

}  // namespace Game::Characters
