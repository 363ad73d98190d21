#include "objects/IEBed.h"

#include "app/sound/SoundManager.h"
#include "characters/BabyCharacter.h"
#include "characters/CharacterBehaviour.h"
#include "characters/NewBornCharacter.h"
#include "characters/PetBehaviour.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "hospital/CareObjects.h"
#include "objects/IOCeilingMountWrapper.h"
#include "objects/IOWrapper.h"

namespace Game {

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

}  // namespace

engine::Vector3 IEBed::Position() const { return transform()->position(); }

CharacterBehaviour* IEBed::GetCharacter() const { return currentCharacter.get(); }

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
  auto* sleeper = dynamic_cast<PaletteObject*>(interactee);
  if (isBabyOnly && sleeper && sleeper->characterType != CharacterType::Toddler &&
      sleeper->characterType != CharacterType::NewBorn)
    return false;
  if (isPetOnly && interactee->id != Core::ID::PETCHARACTER) return false;

  engine::Vector3 target = sleepPoint;
  interactee->SetParent(this, nullptr);
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f);
  engine::Ref<IEBed> self(this);
  curve.OnFinish = [self](Core::IObject* o) {
    if (IEBed* bed = self.get()) bed->OnObjectPlaced(o);
  };

  if (sleeper) {
    bool headOffset = false;
    switch (sleeper->characterType) {
      case CharacterType::Adult:
        currentCharacter = dynamic_cast<CharacterBehaviour*>(sleeper);
        headOffset = true;
        break;
      case CharacterType::Toddler:
        babyCharacter = dynamic_cast<BabyCharacter*>(sleeper);
        headOffset = true;
        break;
      case CharacterType::NewBorn:
        newBornCharacter = dynamic_cast<NewBornCharacter*>(sleeper);
        headOffset = true;
        break;
      case CharacterType::Pet:
        petCharacter = dynamic_cast<PetBehaviour*>(sleeper);
        sleeper->SetLocalScale({verticalScale, verticalScale, verticalScale});
        break;
      default:
        break;
    }
    engine::Transform* head = sleeper->headTransform.get();
    if (headOffset && head) {
      // The head, not the pivot, goes to the pillow: offset by where the
      // head will be once the sleeper takes the bed's scale.
      const engine::Vector3 h = head->position(), s = sleeper->Position();
      const float dx = verticalScale * (h.x - s.x), dy = verticalScale * (h.y - s.y);
      if (isVertical) {
        target.x -= dx;
        target.y -= dy;
      } else {
        // Lying down turns the body a quarter towards the head end.
        target.x += rightOriented ? -dy : dy;
        target.y += rightOriented ? dx : -dx;
        if (engine::Animator* a = sleeper->animator.get()) target.y -= a->transform()->localPosition().y;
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
  auto leave = [removed](auto& field) {
    PaletteObject* sleeper = field.get();
    if (!sleeper || static_cast<Core::IEntity*>(sleeper) != removed) return false;
    sleeper->SetLocalScale({1, 1, 1});
    sleeper->CurrentBed = nullptr;
    return true;
  };
  if (leave(currentCharacter)) {
    if (CharacterBehaviour* adult = currentCharacter.get()) adult->OnThoughtEnable();
    currentCharacter = nullptr;
  }
  if (leave(babyCharacter)) babyCharacter = nullptr;
  if (leave(petCharacter)) petCharacter = nullptr;
  if (leave(newBornCharacter)) newBornCharacter = nullptr;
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
  if (auto* stretcher = Carrier<IOStretcher>(transform())) return stretcher->prefabGuid;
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

}  // namespace Game
