#pragma once
// A bed: where a character, a baby, a new-born or a pet is dragged to lie
// down. It is a fixed entity (it moves only with the group or stretcher that
// carries it). It adopts the sleeper, slides it to the sleep point corrected
// by where its head is, plays a cushion sound, and tells listeners when a
// sleeper has arrived or left. It stops falling objects on its base line and
// saves nothing: the sleepers' own saved states put them back.
#include <string>

#include "core/IEntity.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
}

namespace Game::inline Objects {

class IEBed : public Core::IEntity {
  ENGINE_COMPONENT(IEBed)
 public:
  // --- authored ---
  // The head lies to the right.
  bool rightOriented = false;
  // An upright bed: the head offset is applied without turning it.
  bool isVertical = false;
  // Scale of the sleeper on this bed.
  float verticalScale = 1;
  // Local point the sleeper goes to (z: its local z), before the head offset.
  engine::Vector3 sleepPoint;
  // Offset from the pivot of the line (y) and depth (z) where falling objects stop.
  engine::Vector3 baseLine;
  bool ObstructHandle = true;
  // Plays "anim1" while occupied and "anim0" when left.
  bool playAnimOnHandle = false;
  engine::Ref<engine::Animator> anim;
  // Toddlers and new-borns only.
  bool isBabyOnly = false;
  bool isPetOnly = false;
  std::string charAttachedSound = "Cushion Drop #2";

  // --- state: at most one sleeper at a time, kept by its kind (an adult,
  // a toddler, a pet, a new-born) when its authored age agrees ---
  engine::Ref<Core::IObject> currentCharacter;
  engine::Ref<Core::IObject> babyCharacter;
  engine::Ref<Core::IObject> petCharacter;
  engine::Ref<Core::IObject> newBornCharacter;
  // World y of the base line (refreshed at each obstruction) and the depth
  // stopped objects get.
  float bottomLine = 0;
  float bottomZ = 0;
  // Raised once a sleeper's move onto the bed has ended.
  engine::Signal<Core::IObject*> OnCharacterAttached;
  // Raised for every child that leaves (null when it is no movable object).
  engine::Signal<Core::IObject*> OnCharacterRemoved;

  engine::Vector3 Position() const;
  // The adult lying here, or null.
  Core::IObject* GetCharacter() const;
  bool IsCharacterPresent() const;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  // Empty for a bed with a template GUID of its own (its sleeper then
  // settles by an ordinary drop); otherwise the GUID of the nearest group,
  // else of the nearest stretcher, carrying it.
  std::string GetPrefabGuidForStaticObject() override;
  // The sleeper's move has ended.
  void OnObjectPlaced(Core::IObject* interactee);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects