#include "characters/CharacterState.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PaletteObject.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"

namespace Game {

void CharacterState::OnInit(Core::IObject* parent) {
  owner = dynamic_cast<PaletteObject*>(parent);
  if (currentState.empty()) currentState = GetName();
}

void CharacterState::OnEnter(Core::IState*) { ApplyPose(); }

void CharacterState::OnReset() { ApplyPose(); }

IOChair* CharacterState::Chair() const {
  PaletteObject* o = owner.get();
  return o ? dynamic_cast<IOChair*>(o->Parent()) : nullptr;
}

IEBed* CharacterState::Bed() const {
  PaletteObject* o = owner.get();
  if (!o) return nullptr;
  if (IEBed* bed = o->CurrentBed.get()) return bed;
  return dynamic_cast<IEBed*>(o->Parent());
}

void CharacterState::ApplyPose() {
  PaletteObject* o = owner.get();
  if (!o) return;
  if (currentState == "Sleep") ApplySleepPose(Bed());
  else if (currentState == "Sit" || currentState == "BathtubSit") ApplySitPose(Chair());
  else if (currentState == "Stand") Show(kStandAnim);
  // "Trampoline": the trampoline plays the bounce itself.
  else pose.clear();
}

void CharacterState::ApplySleepPose(IEBed* bed) {
  PaletteObject* o = owner.get();
  if (!o) return;
  if (!bed) {
    Show(kSleepLeftAnim);
    return;
  }
  const float s = bed->verticalScale;
  o->SetLocalScale({s, s, 1});
  if (bed->isVertical) Show(kSleepUprightAnim);
  else Show(bed->rightOriented ? kSleepRightAnim : kSleepLeftAnim);
}

void CharacterState::ApplySitPose(IOChair* chair) { Show(chair && chair->isPool ? kPoolAnim : kSitAnim); }

void CharacterState::Show(const std::string& animation) {
  pose = animation;
  if (PaletteObject* o = owner.get()) o->PlayAnimation(animation);
}

nlohmann::json CharacterState::ToJSON() {
  nlohmann::json node = IState::ToJSON();
  node["currentState"] = currentState;
  PaletteObject* o = owner.get();
  if (!o) return node;
  if (currentState == "Sit" || currentState == "BathtubSit") {
    Core::IEntity* seat = o->Parent();
    node["chair"] = seat ? seat->GetPrefabGuidForStaticObject() : std::string();
  } else if (currentState == "Sleep") {
    IEBed* bed = Bed();
    node["bed"] = bed ? bed->GetPrefabGuidForStaticObject() : std::string();
    node["orientation"] = bed && bed->rightOriented ? kOrientationRight : kOrientationLeft;
  }
  return node;
}

void CharacterState::FromJSON(const nlohmann::json& node) {
  PaletteObject* o = owner.get();
  if (!o) return;
  std::string key;
  if (node.is_object()) {
    for (const char* field : {"bed", "chair"}) {
      auto it = node.find(field);
      if (it == node.end()) continue;
      if (it->is_string()) key = it->get<std::string>();
      else engine::Log::Warning(o->GetName() + ": \"" + field + "\" in its state record is not text");
      break;
    }
  } else {
    engine::Log::Warning(o->GetName() + ": its state record is not an object");
  }
  o->RestorePlacementLater(key);
}

void CharacterState::PlayRandomIdleAnimation() {
  if (currentState != "Stand") return;
  auto* character = dynamic_cast<CharacterBehaviour*>(owner.get());
  if (!character) return;
  const std::string idle = GetRandomIdleAnim();
  engine::Animator* a = character->CharacterAnimator();
  if (a && !idle.empty()) a->CrossFadeInFixedTime(idle, kIdleCrossFade);
}

std::string CharacterState::GetRandomIdleAnim() const {
  auto* character = dynamic_cast<CharacterBehaviour*>(owner.get());
  if (!character) return {};
  if (ThoughtBehaviour* t = character->thought.get(); t && t->HasThought()) return {};
  const auto& set = character->isBoyCharacter ? kBoyIdleAnimation : kGirlIdleAnimation;
  return set[engine::Random::Range(0, 3)];
}

void CharacterState::SerializeFields(engine::Fields& f) {
  IState::SerializeFields(f);
  f("currentState", currentState);
}

}  // namespace Game
