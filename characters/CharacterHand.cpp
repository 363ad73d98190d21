/*
 * Decides whether a hand may take an object, places it there and undoes all of that when it
 * leaves. An offer enters at OnHandleInteractee, passes RefusalFor, and is then sent to the other
 * hand, carried by CarryRoutine or snapped in by TakeObject. The shared state is `child`, with
 * `hiddenChild` for an object set aside; both release paths start with ReleaseChild, while
 * OnChildRemoved clears `child` and resets animation and sorting. IEUpdate turns that state into
 * the weight of the holding layer. Saved objects come back through the same entry as dropped ones,
 * so the same refusals apply.
 */
#include "characters/CharacterHand.h"

#include "core/ChildRecords.h"

#include "characters/PlayCharacterAnimation.h"

#include <algorithm>
#include <string>

#include "characters/BabyCharacter.h"
#include "characters/CharacterBehaviour.h"
#include "characters/IGloveWearer.h"
#include "characters/NewBornCharacter.h"
#include "characters/ThoughtBehaviour.h"
#include "core/IOScrollingObject.h"
#include "core/surfaces/IEMainGround.h"
#include "core/InteractiveSystem.h"
#include "core/LerpFunction.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IOSimpleAdvanced.h"
#include "objects/RestPoint.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Characters {

namespace {
// Tells by id what OnHandleInteractee tells by class. The two have to agree, or a carried baby
// would be saved as a plain held object and its carrying layer left on.
bool IsCarried(const Core::IEntity* e) {
  return e && (e->id == Core::ID::BABY_CHARACTER || e->id == Core::ID::NEW_BORN_BABY_CHARACTER);
}

// How an object sits in this hand: its rest offset (hand space) and turn.
struct Rest {
  engine::Vector3 offset;
  engine::Quaternion rotation = engine::Quaternion::identity();
};

// Without flipEntity the turn is mirrored between the hands: 30 degrees gives +30 about z in the
// left hand and -30 in the right. With flipEntity z is -30 in both, and the half turn about y does
// the mirroring.
Rest RestFor(Core::IObject* o, bool leftHand) {
  Rest rest;
  const RestPoint* rp = o->GetComponent<RestPoint>();
  if (!rp) return rest;
  const float angle = rp->rotationInDegrees;
  if (rp->flipEntity) {
    // Mirrored so it faces away from the body, unless it already does.
    const bool facesOut = leftHand ? rp->isRightFacing : !rp->isRightFacing;
    rest.rotation = engine::Quaternion::Euler(0, facesOut ? 0.0f : 180.0f, -angle);
  } else {
    rest.rotation = engine::Quaternion::Euler(0, 0, leftHand ? angle : -angle);
  }
  // The rest point turns with the object, so it has to be rotated before TakeObject subtracts it.
  // With point (1, 0) and a turn of 180 degrees the offset is (-1, 0), the object's origin goes 1
  // to the right of the palm, and the turned point lands on the palm.
  rest.offset = rest.rotation * engine::Vector3{rp->restPoint.x, rp->restPoint.y, 0};
  return rest;
}
}  // namespace

void CharacterHand::Init() {
  id = Core::ID::CHARACTER_HAND;
  // Null when the character is of another class. RefusalFor then skips the thought and letting-go
  // checks, and ReplayHeldAnimation does nothing.
  characterBehaviour = dynamic_cast<CharacterBehaviour*>(Character());
}

void CharacterHand::ReInitialize(PaletteObject* owner) {
  CharacterPart::ReInitialize(owner);
  // The hidden object is included because it is no longer in `child` and would otherwise keep its
  // old room.
  for (Core::IObject* held : {child.get(), hiddenChild.get()})
    if (held) held->SetISystem(HeldSystem());
}

CharacterHand* CharacterHand::OtherHand() const {
  PaletteObject* owner = Character();
  if (!owner) return nullptr;
  // The search can reach hands of another character parented below this one, so the owner is
  // compared as well as the side.
  for (CharacterHand* h : owner->GetComponentsInChildren<CharacterHand>(true))
    if (h != this && h->Character() == owner && h->isLeftHand != isLeftHand) return h;
  return nullptr;
}

void CharacterHand::SetAnimatorLayer(int layer, float weight) const {
  PaletteObject* owner = Character();
  if (!owner) return;
  engine::Animator* a = owner->animator ? owner->animator.get() : owner->GetComponent<engine::Animator>();
  // A controller without hand layers simply shows no holding pose.
  if (a && layer < a->layerCount()) a->SetLayerWeight(layer, weight);
}

void CharacterHand::IEUpdate() {
  if (child) {
    // isPlayingHandAnimation stays true for as long as a baby is carried, which keeps the holding
    // layer from rising over the carrying layer.
    if (layerWeight < 1 && !objectAnimationRoutine.IsRunning() && !isPlayingHandAnimation)
      layerWeight += engine::Time::deltaTime() * kFadeInRate;
  } else if (layerWeight > 0) {
    layerWeight -= engine::Time::deltaTime() * kFadeOutRate;
  }
  // The last step usually overshoots. At 60 frames a second a fade in adds about 0.058 a frame and
  // is full after roughly 0.29 s; a fade out takes about 0.22 s.
  layerWeight = std::clamp(layerWeight, 0.0f, 1.0f);
  SetAnimatorLayer(AnimLayer(), layerWeight);
}

// Returns the first reason that applies, so the order decides what the log says. The checks change
// nothing, and `interactee` must not be null, which OnHandleInteractee makes sure of.
const char* CharacterHand::RefusalFor(Core::IObject* interactee) const {
  PaletteObject* owner = Character();
  if (!owner) return "the hand belongs to no character";
  if (CharacterBehaviour* adult = characterBehaviour.get())
    if (ThoughtBehaviour* t = adult->thought.get(); t && t->IsThoughtPresent()) return "the character is thinking";
  if (CharacterBehaviour* adult = characterBehaviour.get(); adult && adult->IsLettingGo())
    return "the character is letting go";
  if (const Core::IEntity* p = owner->Parent()) {
    if (p->GetComponent<PlayCharacterAnimation>()) return "the character is busy with its seat's animation";
    if (p->id == Core::ID::DANCEPLATFORM) return "the character is dancing";
    if (p->id == Core::ID::CHARACTER_PALETTE) return "the character is in the palette";
  }
  if (owner->InPalette()) return "the character is in the palette";
  if (auto* carrier = dynamic_cast<IOSimpleAdvanced*>(interactee);
      carrier && carrier->isHandleByTable && !carrier->isHandleCharacter)
    return "it belongs on tables";
  if (interactee->id == Core::ID::PLASTER) return "plasters are not held";
  if (engine::Collider2D* c = owner->InteracteeCollider(); c && !c->enabled())
    return "the character takes nothing now";
  // Only an object the character plays with (an instrument) replaces a
  // plain held one.
  if (Core::IObject* held = child.get(); held && !(Animates(interactee) && !Animates(held))) return "the hand is full";
  // Only an object with a character animation blocks from the other side. Animates accepts null,
  // so an empty other hand passes.
  if (CharacterHand* other = OtherHand(); other && Animates(other->child.get()))
    return "the other hand plays with what it holds";
  // A toddler or new-born on its way into this hand.
  if (objectAnimationRoutine.IsRunning()) return "the hand is busy";
  return nullptr;
}

bool CharacterHand::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == Character()) return false;
  // Gloves are settled before RefusalFor, so neither a full hand nor a thought stops one here.
  if (interactee->id == Core::ID::GLOVE) {
    // The character itself or a component of it that keeps its glove slots.
    auto* wearer = Character() ? Character()->GetComponent<IGloveWearer>() : nullptr;
    return wearer && wearer->WearGloveFromHand(interactee, isLeftHand);
  }
  // This hand's own refusal counts even for an object that would be passed on to the other hand,
  // which then runs the checks again for itself.
  if (const char* why = RefusalFor(interactee)) {
    engine::Log::Info(GetName() + " does not take " + interactee->GetName() + ": " + why);
    return false;
  }
  const bool newBorn = dynamic_cast<NewBornCharacter*>(interactee) != nullptr;
  const bool toddler = dynamic_cast<BabyCharacter*>(interactee) != nullptr;
  if (toddler || newBorn) {
    // Babies are carried on the right arm.
    if (isLeftHand) {
      // The call goes one hop at most: OtherHand returns a hand of the opposite side, where this
      // branch is not entered again.
      CharacterHand* right = OtherHand();
      return right && right->OnHandleInteractee(interactee);
    }
    objectAnimationRoutine.Stop();
    // The result is true before `child` is set. Until the routine ends, its running state is what
    // makes RefusalFor turn other objects away.
    objectAnimationRoutine = StartCoroutine(CarryRoutine(engine::Ref<Core::IObject>(interactee), newBorn));
    return true;
  }
  if (auto* anim = interactee->GetComponent<PlayCharacterAnimation>()) {
    // It goes to the hand it names and takes both hands.
    if (anim->handleByLeftHand != isLeftHand) {
      CharacterHand* target = OtherHand();
      return target && target->OnHandleInteractee(interactee);
    }
    if (CharacterHand* other = OtherHand()) other->MakeHandEmpty();
  }
  // RefusalFor lets an object reach a full hand only if it animates and the held one does not. The
  // old one must go first, because TakeObject overwrites `child` and the single remembered sorting
  // order.
  if (child) MakeHandEmpty();
  TakeObject(interactee);
  return true;
}

bool CharacterHand::Animates(const Core::IObject* o) {
  return o && o->GetComponent<PlayCharacterAnimation>() != nullptr;
}

void CharacterHand::TakeObject(Core::IObject* interactee) {
  const Rest rest = RestFor(interactee, isLeftHand);
  // The hold point's world position is brought into hand space, where the rest offset is measured.
  const engine::Vector3 palm =
      holdPoint ? transform()->InverseTransformPoint(holdPoint->position()) : engine::Vector3::zero();
  interactee->SetParent(this, nullptr);
  // Set before the snap has finished, so the hand already counts as full while the object is still
  // on its way.
  child = interactee;
  SortOverHand(interactee);

  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kSnapStep);
  engine::Ref<CharacterHand> self(this);
  // By the time the snap ends, the hand may be gone or hold something else. The callback therefore
  // runs only if this same object is still the held one.
  curve.OnFinish = [self](Core::IObject* o) {
    CharacterHand* hand = self.get();
    if (!hand || hand->child.get() != o) return;
    if (hand->OnChildAddedCallback) hand->OnChildAddedCallback();
  };
  // With the palm at (0.2, -0.1, 0) and an offset of (0.05, 0.1, 0) the target is (0.15, -0.2,
  // -1). The -1 brings the object in front of the hand.
  interactee->MoveTo(palm + engine::Vector3{0, 0, -1} - rest.offset, curve, true);
  interactee->SetLocalRotationLerped(rest.rotation);
  interactee->SetLocalScaleLerped(VECTORONE);

  AnalyticsManager::Builder(EventName::PlacedInCharacterHand)
      .Add(ParameterName::Entity, std::string(isLeftHand ? "L_Hand_" : "R_Hand_") + interactee->GetName())
      .Send();
}

// Raises the arms first and attaches the baby afterwards. The flag set here is cleared on the
// early exit below, but after a successful carry it stays set until OnChildRemoved.
engine::Routine CharacterHand::CarryRoutine(engine::Ref<Core::IObject> baby, bool newBorn) {
  if (PaletteObject* owner = Character()) owner->PlayAnimation("Interaction_Idle");
  isPlayingHandAnimation = true;
  SetAnimatorLayer(LEFT_HAND_ANIM_LAYER, 0);
  SetAnimatorLayer(RIGHT_HAND_ANIM_LAYER, 0);
  float weight = 0;
  while (weight < 1) {
    // The step is per frame, not per second, so raising the arms takes about ten frames at any
    // frame rate.
    weight = std::min(1.0f, weight + kCarryLayerStep);
    SetAnimatorLayer(BabyInteractions, weight);
    co_await engine::Wait::NextFrame();
  }
  Core::IObject* b = baby.get();
  // Picked up again before the arms were ready: nothing to carry.
  if (!b || b->IsSelected()) {
    SetAnimatorLayer(BabyInteractions, 0);
    isPlayingHandAnimation = false;
    co_return;
  }
  b->SetParent(this, nullptr);
  // z is 1 here against -1 in TakeObject: a baby lies behind the hand, a plain object in front of
  // it.
  b->MoveTo({0, 0, 1}, Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kSnapStep), true);
  b->SetLocalRotation(engine::Quaternion::identity());
  if (newBorn) b->SetLocalScaleLerped({kNewBornCarryScale, kNewBornCarryScale, 1});
  // Set last, so Child() stays null until the arms are up.
  child = b;
}

void CharacterHand::OnChildRemoved(Core::IEntity* leaving) {
  Core::IObject* held = child.get();
  // Other children may leave the hand as well, and a repeated call finds `child` already null;
  // both end here without touching anything.
  if (!held || leaving != held) return;
  objectAnimationRoutine.Stop();
  RestoreHeldSorting(held);
  held->SetLocalScaleLerped(VECTORONE);
  held->SetLocalRotation(engine::Quaternion::identity());
  // Cleared before the callback, so code run by it sees an empty hand. The local pointer serves
  // the checks that follow.
  child = nullptr;
  if (OnChildRemovedCallback) OnChildRemovedCallback();
  const bool carried = IsCarried(held);
  PaletteObject* owner = Character();
  // A character with a parent keeps its present animation, and so does one that has just let go of
  // a BABY_CHARACTER. After a NEW_BORN_BABY_CHARACTER it does return to idle.
  if (owner && !owner->Parent() && held->id != Core::ID::BABY_CHARACTER) {
    owner->PlayAnimation("Idle");
    owner->PlayRandomIdle();
  }
  if (carried) SetAnimatorLayer(BabyInteractions, 0);
  isPlayingHandAnimation = false;
}

void CharacterHand::SortOverHand(Core::IObject* held) {
  auto* own = GetComponent<engine::SpriteRenderer>();
  if (!own) return;
  auto* group = held->GetComponent<engine::SortingGroup>();
  // Has to be noted before the group is added, since afterwards the two cases look alike.
  heldGroupAdded_ = group == nullptr;
  if (!group) group = held->gameObject()->AddComponent<engine::SortingGroup>();
  heldLooseOrder_ = group->sortingOrder();
  // A hand at order 12 puts the held object at 13.
  group->SetSortingOrder(own->sortingOrder() + 1);
}

void CharacterHand::RestoreHeldSorting(Core::IObject* held) {
  auto* group = held->GetComponent<engine::SortingGroup>();
  if (!group) return;
  // A group that SortOverHand added is removed again, so the object sorts as it did before; one
  // that was already there only gets its old order back.
  if (heldGroupAdded_) {
    engine::Destroy(group);
  } else {
    group->SetSortingOrder(heldLooseOrder_);
  }
  heldGroupAdded_ = false;
}

Core::IObject* CharacterHand::ReleaseChild() {
  // Copied before the parent changes, because `child` is cleared in OnChildRemoved and callers
  // still need the object.
  Core::IObject* held = child.get();
  if (!held) return nullptr;
  held->SetParent(nullptr, nullptr);
  held->SetLocalRotation(engine::Quaternion::identity());
  held->SetLocalScale(VECTORONE);
  return held;
}

void CharacterHand::MakeHandEmpty() {
  Core::IObject* held = ReleaseChild();
  if (!held) return;
  // Unless the character puts it down itself, the floor takes it (a plain
  // release would only offer it back to this hand).
  PaletteObject* owner = Character();
  if (owner && owner->OnObstructInteractee(held)) return;
  PutOnFloor(held);
}

void CharacterHand::RemoveItemFromHand() {
  Core::IObject* held = ReleaseChild();
  if (!held) return;
  engine::Vector3 p = held->Position();
  Core::InteractiveSystem* room = ISystem();
  if (Core::IOScrollingObject* view = room ? room->scrollingListner.get() : nullptr) {
    // Top minus position is the distance from the object's origin to its top. With the view's
    // bottom at -5, the origin at 2 and the top at 2.8, the new y is -5 + 0.8 + 0.5 = -3.7.
    // Without a room or view the object is released where it is.
    p.y = view->Bottom() + (held->Top() - p.y) + 0.5f;
    held->SetPosition(p);
  }
  held->OnReleased();
}

void CharacterHand::SetActiveChild(bool status) {
  if (engine::Collider2D* c = MainCollider()) c->SetEnabled(status);
  if (status && hiddenChild) {
    Core::IObject* back = hiddenChild.get();
    hiddenChild = nullptr;
    back->gameObject()->SetActive(true);
    // Returning goes through the normal entry, so it is snapped, sorted and announced again like a
    // newly dropped object.
    OnHandleInteractee(back);
  } else if (Core::IObject* held = child.get(); held && gameObject()->activeInHierarchy()) {
    // Stored before OnChildRemoved clears `child`, so ToJSON and ReInitialize can still find the
    // object while it is hidden.
    hiddenChild = held;
    held->gameObject()->SetActive(status);
    // Called directly because the object keeps its parent here, yet the layers, sorting and
    // `child` must be reset as if it had left.
    OnChildRemoved(held);
  }
}

nlohmann::json CharacterHand::ToJSON(nlohmann::json node) {
  // An object set aside by SetActiveChild is saved as if it were still in the hand.
  Core::IObject* held = child ? child.get() : hiddenChild.get();
  if (held && IsCarried(held)) {
    // A carried baby keeps its own record; it has taken the slot for good.
    Core::ChildRecords::KeptOne(this, "child", held);
    return node;
  }
  return WithChildRecord(std::move(node), held);
}

void CharacterHand::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto it = node.find("child");
  if (it == node.end() || !it->is_object()) return;
  // Null means nothing was re-created, and the hand simply stays empty.
  Core::IObject* o = RestoreChild(*it);
  if (!o || OnHandleInteractee(o)) return;
  // The hand will not take it now (a thought, say): it is put down instead
  // of hanging off the arm unheld.
  o->SetParent(nullptr, nullptr);
  PutOnFloor(o);
}

void CharacterHand::SerializeFields(engine::Fields& f) {
  CharacterPart::SerializeFields(f);
  f("isLeftHand", isLeftHand);
  f.ref("holdPoint", holdPoint);
}

}  // namespace Game::Characters
namespace Game::inline Characters {

// Needs both a held object with PlayCharacterAnimation and an owner found by Init; otherwise
// nothing happens.
void CharacterHand::ReplayHeldAnimation() {
  Core::IObject* held = child.get();
  CharacterBehaviour* owner = characterBehaviour.get();
  if (!held || !owner) return;
  if (auto* anim = held->GetComponent<PlayCharacterAnimation>()) owner->CheckForAnimationToPlay(anim);
}

}  // namespace Game::Characters
