#pragma once
// A toy car: pushed sideways along the floor. Shelves, table tops and baskets
// never catch it; the driving comes with the toys.
#include "core/IObject.h"

namespace Game {

class IOToyCar : public Core::IObject {
  ENGINE_COMPONENT(IOToyCar)
 public:
  void Init() override;
};

}  // namespace Game
