#pragma once
// The delivery room's operation: a pregnant adult laid on the operation bed
// is held still (her colliders off) for a moment, her pregnancy clothes drop
// at the drop point, she is put in the patient gown and the character
// creator opens in its new-born-only mode. The creator hands the new-born's
// slot id back in the preference "NewBornGuid"; when the room opens again the
// new-born is taken from the character palette's store, laid in the cot (so
// its own saved state keeps it there) and joins the room's characters. An
// adult who is not pregnant is only held and animated. Babies, new-borns and
// pets start nothing, nor does anyone while a new-born is in the room.
#include <string>

#include <nlohmann/json.hpp>

#include "core/IEntity.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Core {
class IObject;
}

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Objects { class IEBed; }
namespace Game::inline Characters { class PaletteObject; }
namespace Game::inline Hospital {


class IENewBornDelivery : public Core::IEntity {
  ENGINE_COMPONENT(IENewBornDelivery)
 public:
  static constexpr const char* kNewBornGuidKey = "NewBornGuid";
  // The creator's new-born slots: the only place a handed-back id may name.
  static constexpr const char* kNewBornFolder = "NewBornCustomCharacters/";
  static constexpr const char* kCreatorScene = "CharacterCreator";
  static constexpr const char* kAnalyticsCategory = "NewBornDelivery_CharacterCreator";
  // Seconds held before the outcome, and (not pregnant) after the animation.
  static constexpr float kOperationSeconds = 3;

  // --- authored ---
  engine::Ref<IEBed> operationBed;
  engine::Ref<engine::Animator> anim;
  // The patient gown's template (a BodyWear prefab path).
  std::string patientCloth;
  // Where the new-born is placed when there is no cot.
  engine::Ref<engine::Transform> babyParent;
  // The cot the new-born is laid in (may be missing).
  engine::Ref<IEBed> cot;
  // World point the pregnancy clothes are let go at.
  engine::Vector3 pregnantClothDropPoint{20.18345f, -6.486533f, -35};

  // --- state ---
  engine::Ref<PaletteObject> newBorn;

  // The configuration the creator opens with in new-born-only mode.
  static nlohmann::json CreatorConfig();
  // The slot id of a "NewBornGuid" value, or "" when it names nothing a
  // creator's new-born slot could be (empty, "none", another folder, a path
  // that climbs out).
  static std::string ConfinedNewBornGuid(const std::string& value);
  // A new-born lies in the cot or was placed here.
  bool HasNewBorn() const;

  void Init() override;
  void OnChildRemoved(Core::IEntity* child) override;
  void SerializeFields(engine::Fields& f) override;

  engine::Routine StartOperation(engine::Ref<Core::IObject> character);
  engine::Routine SpawnBaby(std::string guid);

 private:
  void OnNewBornLeft(Core::IObject* child);
  void Place(PaletteObject* baby);
  // The pregnancy clothes come off, the gown goes on.
  void ChangeIntoGown(CharacterBehaviour* mother);
  int attachedListener_ = 0;
  int removedListener_ = 0;
};

}  // namespace Game::Hospital