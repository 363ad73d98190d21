#pragma once
// The hospital objects the room runtime and the household objects meet: the
// wheelchair and stretcher kinds and the medicine scanner's beep.
#include <string>

#include "core/IObject.h"
#include "objects/IFurnitureCarrier.h"

namespace Game::inline Objects { class IEBed; }
namespace Game::inline Hospital {

// A wheelchair; the chair it carries reports the wheelchair's template GUID
// as its static-object key.
class IOWheelChair : public Core::IObject, public IFurnitureCarrier {
  ENGINE_COMPONENT(IOWheelChair)
 public:
  void Init() override;
  bool CarriesFurniture(int furnitureKind) const override { return furnitureKind == Core::ID::CHAIR; }
};

// A stretcher, the movable bed a patient lies on (the ambulance carries
// one); likewise for the bed it carries.
class IOStretcher : public Core::IObject, public IFurnitureCarrier {
  ENGINE_COMPONENT(IOStretcher)
 public:
  // The bed the patient lies on (none: the first under the stretcher).
  engine::Ref<IEBed> bed;

  IEBed* Bed();
  void Init() override;
  // Resting in a holder (the room settling at load) it stays there.
  void OnReleased() override;
  bool CarriesFurniture(int furnitureKind) const override { return furnitureKind == Core::ID::BED; }
  void SerializeFields(engine::Fields& f) override;
};

// Scans a medicine with a beep.
class IEMedicineScanner : public Core::IEntity {
  ENGINE_COMPONENT(IEMedicineScanner)
 public:
  std::string scanningSound = "build subcategory click";
  void Init() override;
  void ScanItem();
  // Anything held over it that asks (a medicine bottle) is scanned.
  bool OnHoverEnterInteractee(Core::IObject* interactee) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital