/*
 * Poses a character by the label in currentState and saves which seat, bed or ground holds it.
 * OnInit binds the owner, and without one the posing calls leave the character alone. OnEnter
 * shapes the main collider and calls ApplyPose, which picks a trigger or a cross-fade and notes it
 * in `pose`. ToJSON stores the holder's guid under a key that depends on the label; FromJSON reads
 * it back and leaves the placing to the owner's RestorePlacementLater.
 */
#include "characters/CharacterState.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/PaletteObject.h"
#include "library/Collider2DExtension.h"
#include "core/surfaces/IEGroundSurface.h"
#include "core/surfaces/IETableTop.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "objects/IOWrapper.h"

namespace Game::inline Characters {

// Here and in the three tables below, the enum's value is the index, so names and enumerators must
// keep the same order and count.
const char* CharacterState::Name(GirlIdleAnimation a) {
  static const char* const n[] = {"Girl_Idle_1", "Girl_Idle_2", "Idle"};
  return n[static_cast<int>(a)];
}
const char* CharacterState::Name(BoyIdleAnimation a) {
  static const char* const n[] = {"Boy_Idle_1", "Boy_Idle_2", "Boy_Idle_3"};
  return n[static_cast<int>(a)];
}
const char* CharacterState::Name(GirlSitAnimation a) {
  static const char* const n[] = {"Girl_Sitting_1", "Girl_Sitting_2", "Girl_Sitting_3"};
  return n[static_cast<int>(a)];
}
// The boys' list starts at 2: value 0 gives "Boy_Sitting_2".
const char* CharacterState::Name(BoySitAnimation a) {
  static const char* const n[] = {"Boy_Sitting_2", "Boy_Sitting_3"};
  return n[static_cast<int>(a)];
}

// A parent that is no PaletteObject leaves the owner null. An authored label is kept; an empty one
// takes the state's own name.
void CharacterState::OnInit(Core::IObject* parent) {
  owner = dynamic_cast<PaletteObject*>(parent);
  if (currentState.empty()) currentState = GetName();
}

// Only the main collider is shaped here; the touch collider is left to the poses that need it.
void CharacterState::OnEnter(Core::IState*) {
  if (PaletteObject* o = owner.get(); o && touchCollider)
    Library::Collider2DExtension::CopyFrom(o->MainCollider(), touchCollider.get());
  ApplyPose();
}

// Jumps to the start of the idle state without a blend, on the first layer that has it.
// kIdleTrigger serves as a state name here and as a trigger name in ApplyStandPose, so the
// animator needs both.
void CharacterState::OnReset() {
  pose = kIdleTrigger;
  if (PaletteObject* o = owner.get())
    if (engine::Animator* a = o->animator.get()) {
      const int hash = engine::Animator::StringToHash(kIdleTrigger);
      for (int layer = 0; layer < a->layerCount(); ++layer)
        if (a->HasState(layer, hash)) return a->Play(hash, layer, 0);
    }
}

IOChair* CharacterState::Chair() const {
  PaletteObject* o = owner.get();
  return o ? dynamic_cast<IOChair*>(o->Parent()) : nullptr;
}

// The bed noted on the character wins over its parent, so a bed is found even when the parent is
// something else.
IEBed* CharacterState::Bed() const {
  PaletteObject* o = owner.get();
  if (!o) return nullptr;
  if (IEBed* bed = o->CurrentBed.get()) return bed;
  return dynamic_cast<IEBed*>(o->Parent());
}

void CharacterState::ApplyPose() {
  if (!owner) return;
  if (currentState == SLEEP) {
    // A lying character takes the bed's size.
    IEBed* bed = Bed();
    // Width and height both take verticalScale, so the character keeps its proportions.
    if (bed) owner->SetLocalScale({bed->verticalScale, bed->verticalScale, 1});
    ApplySleepPose(bed);
  }
  else if (currentState == SIT || currentState == BATHTUBSIT) ApplySitPose(Chair());
  else if (currentState == STAND) ApplyStandPose();
  // "Trampoline": the trampoline plays the bounce itself.
  else pose.clear();
}

void CharacterState::ApplyStandPose() {
  ShapeTouchCollider(touchCollider.get());
  Trigger(kIdleTrigger);
}

// A vertical bed wins over its left or right orientation, and without a bed the character lies to
// the left.
void CharacterState::ApplySleepPose(IEBed* bed) {
  if (!bed) Trigger(kOrientationLeft);
  else if (bed->isVertical) Trigger(kVerticalSleepTrigger);
  else Trigger(bed->rightOriented ? kOrientationRight : kOrientationLeft);
}

void CharacterState::ApplySitPose(IOChair* chair) {
  if (currentState == BATHTUBSIT) {
    ShapeTouchCollider(touchCollider.get());
    Trigger(kBathtubSitTrigger);
    return;
  }
  auto* c = dynamic_cast<CharacterBehaviour*>(owner.get());
  // An owner that is no CharacterBehaviour gets the girls' animations. Without a chair the pose is
  // a random sit too.
  CrossFade(chair && chair->isPool ? std::string(kPoolAnim) : GetRandomSitAnim(c && c->isBoyCharacter),
            kSitCrossFade);
}

// The bounds are the table lengths, 2 and 3, so the upper bound has to be exclusive: boys draw 0
// or 1, girls 0 to 2.
std::string CharacterState::GetRandomSitAnim(bool boy) {
  engine::Log::Info("Sit Animation randomly generated");
  if (boy) return Name(static_cast<BoySitAnimation>(engine::Random::Range(0, 2)));
  return Name(static_cast<GirlSitAnimation>(engine::Random::Range(0, 3)));
}

void CharacterState::ShapeTouchCollider(const engine::Collider2D* shape) {
  PaletteObject* o = owner.get();
  if (!o || !shape) return;
  if (engine::Collider2D* touch = o->TouchCollider()) Library::Collider2DExtension::CopyFrom(touch, shape);
}

// Like Trigger and CrossFade, notes the pose even when there is nothing to play it on.
void CharacterState::Show(const std::string& animation) {
  pose = animation;
  if (PaletteObject* o = owner.get()) o->PlayAnimation(animation);
}

void CharacterState::Trigger(const std::string& trigger) {
  pose = trigger;
  if (PaletteObject* o = owner.get())
    if (engine::Animator* a = o->animator.get()) a->SetTrigger(trigger);
}

// Fades on the first layer that knows the state. If none does, `pose` still changes but the
// animator carries on as before.
void CharacterState::CrossFade(const std::string& animation, float seconds) {
  pose = animation;
  PaletteObject* o = owner.get();
  engine::Animator* a = o ? o->animator.get() : nullptr;
  if (!a) return;
  const int hash = engine::Animator::StringToHash(animation);
  for (int layer = 0; layer < a->layerCount(); ++layer)
    if (a->HasState(layer, hash)) return a->CrossFadeInFixedTime(hash, seconds, layer);
}

// Plays without touching `pose`, unlike Show.
void CharacterState::SetAnimation(const std::string& name) {
  if (name.empty()) return;
  if (PaletteObject* o = owner.get()) o->PlayAnimation(name);
}

// Gives the guid of something a character can be put back on, or empty text. Beds and chairs pass,
// as do ground surfaces that are not table tops; whatever carries an IOWrapper is turned down
// first.
std::string CharacterState::CheckingWrapper(Core::IEntity* entity) {
  if (!entity || entity->GetComponent<IOWrapper>()) return "";
  const bool seatOrBed = dynamic_cast<IEBed*>(entity) || dynamic_cast<IOChair*>(entity);
  if (!seatOrBed && (!dynamic_cast<Core::IEGroundSurface*>(entity) || dynamic_cast<Core::IETableTop*>(entity)))
    return "";
  return entity->GetPrefabGuidForStaticObject();
}

// Empty unless the character's parent is a hand that is bound to its own character.
std::string CharacterState::CarrierGuid(const PaletteObject* o) {
  auto* hand = o ? dynamic_cast<CharacterHand*>(o->Parent()) : nullptr;
  PaletteObject* adult = hand ? hand->Character() : nullptr;
  return adult ? adult->PreferredGuid() : std::string();
}

// The old offset and size are read before OnEnter, which reshapes the colliders. A missing
// collider leaves the matching output untouched, so the caller should start both with usable
// values.
void CharacterState::EnterLyingDown(Core::IState* prevState, const engine::Collider2D* upright,
                                    engine::Vector2& keptOffset, engine::Vector2& keptSize) {
  PaletteObject* o = owner.get();
  engine::Collider2D* touch = o ? o->TouchCollider() : nullptr;
  if (touch) keptOffset = touch->offset();
  if (auto* main = o ? o->MainCollider() : nullptr) keptSize = main->size();
  // The qualified call runs this class's version, so an override of OnEnter can call this method
  // without looping back into itself.
  CharacterState::OnEnter(prevState);
  if (!touch) return;
  IEBed* bed = Bed();
  const bool vertical = bed && bed->isVertical;
  // On a vertical bed the upright shape is used when there is one; otherwise the lying shape
  // stays.
  ShapeTouchCollider(vertical && upright ? upright : touchCollider.get());
  // The lying shape is drawn for the left, so a right-facing bed mirrors it: an x offset of 0.5
  // becomes -0.5.
  if (bed && !vertical && bed->rightOriented) {
    engine::Vector2 offset = touch->offset();
    touch->SetOffset({-offset.x, offset.y});
  }
}

// Expects the values that EnterLyingDown filled in. Only a box takes the size back; the offset is
// restored on other shapes too.
void CharacterState::GetUpFromLying(const engine::Vector2& keptOffset, const engine::Vector2& keptSize) {
  PaletteObject* o = owner.get();
  engine::Collider2D* touch = o ? o->TouchCollider() : nullptr;
  if (!touch) return;
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(touch)) box->SetSize(keptSize);
  touch->SetOffset(keptOffset);
}

nlohmann::json CharacterState::ToJSON() {
  nlohmann::json node = IState::ToJSON();
  // Kinds that wear one state object under two labels keep the label.
  if (currentState != GetName()) node["currentState"] = currentState;
  PaletteObject* o = owner.get();
  if (!o) return node;
  Core::IEntity* holder = o->Parent();
  // "stand" and "chair" are left out when nothing holds the character, whereas "bed" is written as
  // empty text. Other labels store no holder.
  if (currentState == STAND) {
    if (holder) node["stand"] = holder->GetPrefabGuidForStaticObject();
  } else if (currentState == SIT || currentState == BATHTUBSIT) {
    // Bathtub seats are written too, so a bather finds the tub again.
    if (holder) node["chair"] = holder->GetPrefabGuidForStaticObject();
  } else if (currentState == SLEEP) {
    IEBed* bed = Bed();
    node["bed"] = bed ? bed->GetPrefabGuidForStaticObject() : std::string();
    node["orientation"] = bed && bed->rightOriented ? kOrientationRight : kOrientationLeft;
  }
  return node;
}

void CharacterState::FromJSON(const nlohmann::json& node) {
  PaletteObject* o = owner.get();
  if (!o) return;
  // Drawn anew on each restore, whatever the record holds.
  if (engine::Animator* a = o->animator.get()) a->SetFloat("offset", engine::Random::Range(0.0f, 1.0f));
  std::string key;
  if (node.is_object()) {
    const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    // Stays null for a name without a holder, and the lookup below is then skipped. A record named
    // SIT with "chair" set to "g7" ends with the key "g7".
    const char* field = nullptr;
    if (name == STAND) {
      if (auto it = node.find("animation"); it != node.end() && it->is_string()) SetAnimation(*it);
      field = "stand";
    } else if (name == SIT || name == BATHTUBSIT) {
      field = "chair";
    } else if (name == SLEEP) {
      field = "bed";
    }
    if (auto it = field ? node.find(field) : node.end(); it != node.end()) {
      if (it->is_string()) key = it->get<std::string>();
      else engine::Log::Warning(o->GetName() + ": \"" + field + "\" in its state record is not text");
    }
  } else if (!node.is_null()) {
    engine::Log::Warning(o->GetName() + ": its state record is not an object");
  }
  // Reached with an empty key as well, when the record is null, malformed or names no holder.
  o->RestorePlacementLater(key);
}

void CharacterState::PlayRandomIdleAnimation() {
  if (currentState != "Stand") return;
  auto* character = dynamic_cast<CharacterBehaviour*>(owner.get());
  if (!character) return;
  // Empty text means a thought is showing or there is no fitting character, and the current
  // animation goes on.
  const std::string idle = GetRandomIdleAnim();
  engine::Animator* a = character->CharacterAnimator();
  if (a && !idle.empty()) a->CrossFadeInFixedTime(idle, kIdleCrossFade);
}

// The range of 3 matches the length of both idle tables.
std::string CharacterState::GetRandomIdleAnim() const {
  auto* character = dynamic_cast<CharacterBehaviour*>(owner.get());
  if (!character) return {};
  if (ThoughtBehaviour* t = character->thought.get(); t && t->IsThoughtPresent()) return {};
  if (character->isBoyCharacter) return Name(static_cast<BoyIdleAnimation>(engine::Random::Range(0, 3)));
  return Name(static_cast<GirlIdleAnimation>(engine::Random::Range(0, 3)));
}

void CharacterState::SerializeFields(engine::Fields& f) {
  IState::SerializeFields(f);
  f("currentState", currentState);
  f.ref("touchCollider", touchCollider);
}

}  // namespace Game::Characters
