#pragma once
// The hospital objects the room runtime and the household objects meet: the
// wheelchair and stretcher kinds, the dough maker's ingredients, the medicine
// scanner's beep.
#include <string>

#include "core/IObject.h"
#include "objects/IFurnitureCarrier.h"

namespace Game::inline Hospital {

// A wheelchair; the chair it carries reports the wheelchair's template GUID
// as its static-object key.
class IOWheelChair : public Core::IObject, public IFurnitureCarrier {
  ENGINE_COMPONENT(IOWheelChair)
 public:
  void Init() override;
  bool CarriesFurniture(int furnitureKind) const override { return furnitureKind == Core::ID::CHAIR; }
};

// A stretcher; likewise for the bed it carries.
class IOStretcher : public Core::IObject, public IFurnitureCarrier {
  ENGINE_COMPONENT(IOStretcher)
 public:
  void Init() override;
  bool CarriesFurniture(int furnitureKind) const override { return furnitureKind == Core::ID::BED; }
};

// Mixes dough once flour and water are in and the beater has run its time.
class IODoughMaker : public Core::IObject {
  ENGINE_COMPONENT(IODoughMaker)
 public:
  float mixTime = 3.0f;
  float growTime = 1.0f;
  engine::Ref<engine::Transform> flourSprite;
  engine::Ref<engine::Transform> waterSprite;
  bool isMixed = false;
  bool hasFlour = false;
  bool hasWater = false;
  bool hasOil = false;

  // An ingredient or the beater arrived (by its merge id).
  void SetIngredients(Core::IEntity* entity);
  // The beater, flour or water left: its routine stops.
  void StopMixing(Core::IEntity* entity);
  bool IsMixing() const { return mixing_.IsRunning(); }

  void Init() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Mix();
  engine::Routine Grow(engine::Ref<engine::Transform> sprite);
  engine::RoutineHandle mixing_, flour_, water_;
  bool flourGrown_ = false, waterGrown_ = false;
};

// Scans a medicine with a beep.
class IEMedicineScanner : public Core::IEntity {
  ENGINE_COMPONENT(IEMedicineScanner)
 public:
  std::string scanningSound = "build subcategory click";
  void Init() override;
  void ScanItem();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital