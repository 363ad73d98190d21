#pragma once
// The hospital objects the room runtime and the household objects meet: the
// wheelchair and stretcher kinds and the medicine scanner's beep.
#include <string>

#include "core/IObject.h"
#include "objects/IFurnitureCarrier.h"

namespace Game {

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

// Scans a medicine with a beep.
class IEMedicineScanner : public Core::IEntity {
  ENGINE_COMPONENT(IEMedicineScanner)
 public:
  std::string scanningSound = "build subcategory click";
  void Init() override;
  void ScanItem();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
