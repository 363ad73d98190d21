#pragma once
// A toy car: pushed sideways along the floor. Shelves, table tops and baskets
// never catch it; the driving comes with the toys.
#include "core/IObject.h"
#include "objects/IFurnitureCarrier.h"

namespace Game {

class IOToyCar : public Core::IObject, public IFurnitureCarrier {
  ENGINE_COMPONENT(IOToyCar)
 public:
  void Init() override;
  // A chair riding on it.
  bool CarriesFurniture(int furnitureKind) const override { return furnitureKind == Core::ID::CHAIR; }
};

}  // namespace Game
