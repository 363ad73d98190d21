#include "objects/IEBed.h"

#include "foundation/sound/SoundManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "objects/IFurnitureCarrier.h"
#include "objects/IFurnitureUser.h"
#include "objects/IOCeilingMountWrapper.h"
#include "objects/IOWrapper.h"

namespace Game::inline Objects {

namespace {

bool IsSleeperKind(int id) {
  return id == Core::ID::CHARACTER || id == Core::ID::BABY_CHARACTER || id == Core::ID::NEW_BORN_BABY_CHARACTER ||
         id == Core::ID::PETCHARACTER;
}

// The nearest ancestor (not the bed itself) carrying a T.
template <class T>
T* Carrier(const engine::Transform* from) {
  for (engine::Transform* t = from->parent(); t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

// The nearest ancestor carrying an entity that wheels beds about.
Core::IEntity* BedCarrier(const engine::Transform* from) {
  for (engine::Transform* t = from->parent(); t; t = t->parent())
    for (Core::IEntity* e : t->gameObject()->GetComponents<Core::IEntity>())
      if (auto* carrier = dynamic_cast<IFurnitureCarrier*>(e); carrier && carrier->CarriesFurniture(Core::ID::BED))
        return e;
  return nullptr;
}

}  // namespace

engine::Vector3 IEBed::Position() const { return transform()->position(); }

Core::IObject* IEBed::GetCharacter() const { return currentCharacter.get(); }

bool IEBed::IsCharacterPresent() const {
  return currentCharacter || babyCharacter || petCharacter || newBornCharacter;
}

void IEBed::Init() {
  id = Core::ID::BED;
  const engine::Vector3 p = Position();
  bottomLine = p.y + baseLine.y;
  bottomZ = p.z + baseLine.z;
}

bool IEBed::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || IsCharacterPresent()) return false;
  if (!IsSleeperKind(interactee->id)) return false;
  using Kind = IFurnitureUser::Kind;
  auto* sleeper = dynamic_cast<IFurnitureUser*>(interactee);
  const Kind age = sleeper ? sleeper->FurnitureAge() : Kind::Other;
  if (isBabyOnly && sleeper && age != Kind::Toddler && age != Kind::NewBorn) return false;
  if (isPetOnly && interactee->id != Core::ID::PETCHARACTER) return false;

  engine::Vector3 target = sleepPoint;
  interactee->SetParent(this, nullptr);
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f);
  engine::Ref<IEBed> self(this);
  curve.OnFinish = [self](Core::IObject* o) {
    if (IEBed* bed = self.get()) bed->OnObjectPlaced(o);
  };

  if (sleeper) {
    // The place its age takes is kept only by the kind made for it.
    Core::IObject* kept = sleeper->FurnitureKind() == age ? interactee : nullptr;
    bool headOffset = false;
    switch (age) {
      case Kind::Adult:
        currentCharacter = kept;
        headOffset = true;
        break;
      case Kind::Toddler:
        babyCharacter = kept;
        headOffset = true;
        break;
      case Kind::NewBorn:
        newBornCharacter = kept;
        headOffset = true;
        break;
      case Kind::Pet:
        petCharacter = kept;
        interactee->SetLocalScale({verticalScale, verticalScale, verticalScale});
        break;
      default:
        break;
    }
    if (headOffset) sleeper->StandStraight();
    engine::Transform* head = sleeper->FurnitureHead();
    if (headOffset && head) {
      // The head, not the pivot, goes to the pillow: offset by where the
      // head will be once the sleeper takes the bed's scale.
      const engine::Vector3 h = head->position(), s = interactee->Position();
      const float dx = verticalScale * (h.x - s.x), dy = verticalScale * (h.y - s.y);
      if (isVertical) {
        target.x -= dx;
        target.y -= dy;
      } else {
        // Lying down turns the body a quarter towards the head end.
        target.x += rightOriented ? -dy : dy;
        target.y += rightOriented ? dx : -dx;
        // The body's own rise inside the sleeper, not the sleeper's place:
        // an animator on the sleeper itself adds nothing, else a sleeper
        // dropped a second time on the same bed (as a restored one is)
        // would lie as much higher as it had been lowered the first time.
        if (engine::Animator* a = sleeper->FurnitureBody())
          if (a->transform() != interactee->transform()) target.y -= a->transform()->localPosition().y;
      }
    }
  }

  interactee->MoveTo(target, curve, true);
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot(charAttachedSound, 1.0f);
  if (playAnimOnHandle)
    if (engine::Animator* a = anim.get()) a->Play("anim1");
  return true;
}

void IEBed::OnObjectPlaced(Core::IObject* interactee) {
  if (playAnimOnHandle)
    if (engine::Animator* a = anim.get()) a->Play("anim1");
  OnCharacterAttached.Invoke(interactee);
}

void IEBed::OnChildRemoved(Core::IEntity* removed) {
  IEntity::OnChildRemoved(removed);
  // Only the kind a place was kept for is ever held, so each is a furniture user.
  for (engine::Ref<Core::IObject>* field : {&currentCharacter, &babyCharacter, &petCharacter, &newBornCharacter}) {
    Core::IObject* sleeper = field->get();
    if (!sleeper || static_cast<Core::IEntity*>(sleeper) != removed) continue;
    sleeper->SetLocalScale({1, 1, 1});
    if (auto* user = dynamic_cast<IFurnitureUser*>(sleeper)) user->OnLeftBed();
    *field = nullptr;
  }
  OnCharacterRemoved.Invoke(dynamic_cast<Core::IObject*>(removed));
  if (playAnimOnHandle)
    if (engine::Animator* a = anim.get()) a->Play("anim0");
}

bool IEBed::OnObstructInteractee(Core::IObject* interactee) {
  if (!interactee || !ObstructHandle) return false;
  // A ceiling lamp falls past beds.
  if (dynamic_cast<IOCeilingMountWrapper*>(interactee)) return false;
  // The line is taken where the bed is now: a stretcher may have carried it.
  bottomLine = Position().y + baseLine.y;
  if (interactee->Bottom() < bottomLine) return false;
  interactee->DropTo(bottomLine, bottomZ);
  return true;
}

std::string IEBed::GetPrefabGuidForStaticObject() {
  if (!prefabGuid.empty()) return "";
  if (auto* group = Carrier<IOWrapper>(transform())) return group->prefabGuid;
  if (auto* stretcher = BedCarrier(transform())) return stretcher->prefabGuid;
  return "";
}

void IEBed::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("rightOriented", rightOriented);
  f("isVertical", isVertical);
  f("verticalScale", verticalScale);
  f("sleepPoint", sleepPoint);
  f("baseLine", baseLine);
  f("ObstructHandle", ObstructHandle);
  f("playAnimOnHandle", playAnimOnHandle);
  f.ref("anim", anim);
  f("isBabyOnly", isBabyOnly);
  f("isPetOnly", isPetOnly);
  f("charAttachedSound", charAttachedSound);
}

}  // namespace Game::Objects