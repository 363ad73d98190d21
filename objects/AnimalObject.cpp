/*
 * Handles an animal's reactions to taps, drags and food. A tap advances one counter that picks
 * both the animation state and the sound, while sideways drag movement picks one of two authored
 * scales. The interactee collider changes shape with the drag: Init and OnReleased fit it to the
 * mouth, OnSelected to the touch collider. Food accepted by OnHandleInteractee is placed at the
 * mouth, shrunk, and followed by the eating effect.
 */
#include "objects/AnimalObject.h"

#include "foundation/sound/SoundManager.h"
#include "core/IBuildPalette.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "objects/IOEatable.h"
#include "objects/IOWrapper.h"
#include "objects/PositionalRecords.h"

namespace Game::inline Objects {

void AnimalObject::Init() {
  IObject::Init();
  id = Core::ID::ANIMALOBJECT;
  for (auto& ref : childObjects)
    if (Core::IEntity* e = ref.get()) e->SetISystem(ISystem());
  currentState = 0;
  onReleaseFilter.AddInteractors({Core::ID::WALL, Core::ID::GROUND, Core::ID::OBSTRUCTWALL, Core::ID::OBSTRUCTAREA,
                                  Core::ID::BOUNDARIES, Core::ID::CHARACTER_SCAN_MACHINE, Core::ID::COUNTER_SURFACE,
                                  Core::ID::PORTAL, Core::ID::TRASH, Core::ID::GROUNDSURFACE, Core::ID::TOYCAR,
                                  Core::ID::HOVER_ANIM});
  // An authored animator is kept; otherwise the one on this object is used.
  if (!anim) anim = GetComponent<engine::Animator>();
  facingRight_ = isRightOriented;
  SetNewInteracteeCollider();
}

// --- taps -------------------------------------------------------------------------------

bool AnimalObject::OnTap(engine::Vector2, int) {
  UpdateState();
  return true;
}

// The counter steps before playing, so with totalAnimStates = 3 the taps after Init play anim1,
// anim2, anim0, anim1. With a total of 0 it keeps growing without wrapping.
void AnimalObject::UpdateState() {
  ++currentState;
  if (totalAnimStates > 0) currentState %= totalAnimStates;
  PlayAnimationState("anim" + std::to_string(currentState));
  // The sound list may be shorter than the number of states; a state without an entry is silent.
  if (currentState >= 0 && currentState < static_cast<int>(tapSounds.size()))
    if (SoundManager* sounds = SoundManager::Instance())
      sounds->PlayOneShot(tapSounds[static_cast<size_t>(currentState)].Key, 1.0f);
}

void AnimalObject::PlayAnimationState(const std::string& stateName) {
  engine::Animator* a = anim.get();
  if (!a) return;
  // A state that is already current on layer 0 is left running, not asked to play again.
  if (a->GetCurrentAnimatorStateInfo(0).IsName(stateName)) return;
  a->Play(stateName);
}

// --- dragging ---------------------------------------------------------------------------

Core::IObject* AnimalObject::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerDrag(worldPoint, pointerId);
}

void AnimalObject::OnMoved(engine::Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  // Small moves keep the facing.
  if (moveVector.x > kTurnThreshold || moveVector.x < -kTurnThreshold) {
    // Example: for artwork facing left, a move of x = 0.1 sets facingRight_ to true, which differs
    // from isRightOriented, so leftDirScale is applied. A move of 0.05 does not get here.
    facingRight_ = moveVector.x > 0;
    // The artwork's own direction uses the right-facing scale.
    SetLocalScale(facingRight_ == isRightOriented ? rightDirScale : leftDirScale);
  }
  IOWrapper::MakeRoomForDrag(this);
}

void AnimalObject::OnSelected() {
  IObject::OnSelected();
  SetDefaultInteracteeCollider();
}

void AnimalObject::OnReleased() {
  IObject::OnReleased();
  if (Core::IBuildPalette* palette = IOWrapper::BuildPaletteOf(this)) palette->ReturnAfterDrag();
  SetNewInteracteeCollider();
}

// Works between two box colliders; a null or another collider type fails the cast and leaves the
// current shape as it was.
void AnimalObject::CopyInteracteeShape(engine::Collider2D* from) {
  auto* target = dynamic_cast<engine::BoxCollider2D*>(InteracteeCollider());
  auto* source = dynamic_cast<engine::BoxCollider2D*>(from);
  if (!target || !source || target == source) return;
  // The shape sits where the source sits, seen from the animal.
  const engine::Vector3 sourceLocal = transform()->InverseTransformPoint(source->transform()->position());
  engine::Transform* holder = target->transform();
  // When the collider sits on the animal itself, moving its holder would move the animal, so just
  // offset and size are copied. Otherwise the holder keeps its own z.
  if (holder != transform()) holder->SetLocalPosition({sourceLocal.x, sourceLocal.y, holder->localPosition().z});
  target->SetOffset(source->offset());
  target->SetSize(source->size());
}

void AnimalObject::SetNewInteracteeCollider() { CopyInteracteeShape(mouthCollider.get()); }

void AnimalObject::SetDefaultInteracteeCollider() { CopyInteracteeShape(TouchCollider()); }

// --- eating -----------------------------------------------------------------------------

bool AnimalObject::OnHandleInteractee(Core::IObject* interactee) {
  auto* food = dynamic_cast<IOEatable*>(interactee);
  // Both the type and the id must match; anything else is reported as not handled.
  if (!food || food->id != Core::ID::EATABLE) return false;
  engine::Collider2D* mouth = mouthCollider.get();
  // The collider's offset is local to its transform, so it is converted to a world point. Without
  // a mouth collider the animal's own position serves.
  const engine::Vector3 at = mouth ? mouth->transform()->TransformPoint({mouth->offset().x, mouth->offset().y, 0})
                                   : Position();
  food->SetPosition({at.x, at.y, at.z - 0.5f});
  food->SetLocalScaleLerped({0, 0, 0});
  PlayEatingEffect(food->EatableColor());
  return true;
}

void AnimalObject::PlayEatingEffect(engine::Color color) {
  if (!eatingClip.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(eatingClip, 1.0f);
  if (engine::ParticleSystem* fx = eatingEffect.get()) {
    // Without a mouth collider the effect is attached to the animal's own transform.
    engine::Transform* at = mouthCollider ? mouthCollider->transform() : transform();
    // Colour and position are set on a fresh copy, which leaves the authored effect unchanged for
    // the next bite.
    if (engine::ParticleSystem* copy = engine::Instantiate(fx, at)) {
      copy->transform()->SetLocalPosition({0, 0, 0});
      copy->startColor = color;
      copy->Play();
    }
  }
  // currentState is not touched, so the next tap carries on the cycle from where it stood.
  if (engine::Animator* a = anim.get()) a->Play(eatingState);
}

void AnimalObject::OnChildAttached(Core::IEntity* child) {
  IObject::OnChildAttached(child);
  // Clears any local rotation the child has under its new parent; OnChildRemoved does the same on
  // the way out.
  if (child) child->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void AnimalObject::OnChildRemoved(Core::IEntity* child) {
  IObject::OnChildRemoved(child);
  if (child) child->transform()->SetLocalRotation(engine::Quaternion::identity());
}

// --- record -----------------------------------------------------------------------------

nlohmann::json AnimalObject::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  // Indexing an array, string or number by key would throw, so a non-object result from the base
  // is passed on unchanged.
  if (!node.is_object()) return node;
  node[PositionalRecords::kKey] = PositionalRecords::Write(childObjects);
  return node;
}

void AnimalObject::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  PositionalRecords::Restore(childObjects, node, ISystem());
}

// currentState and facingRight_ are not listed here; Init sets them to their starting values.
void AnimalObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("rightDirScale", rightDirScale);
  f("leftDirScale", leftDirScale);
  f("eatingClip", eatingClip);
  f.ref("eatingEffect", eatingEffect);
  f.ref("anim", anim);
  f("eatingState", eatingState);
  f.ref("mouthCollider", mouthCollider);
  f("totalAnimStates", totalAnimStates);
  f("tapSounds", tapSounds);
  f.refs("childObjects", childObjects);
  f("isRightOriented", isRightOriented);
}

}  // namespace Game::Objects
