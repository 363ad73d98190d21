#pragma once
// A tub of one ice-cream flavour (kind 85): a scoop dipped in it comes out
// with a ball of that flavour.
#include <string>

#include "objects/IOSimple.h"

namespace Game::inline Hospital {

class IOIceCreamTub : public IOSimple {
  ENGINE_COMPONENT(IOIceCreamTub)
 public:
  // --- authored ---
  // GUID of one ball of this flavour.
  std::string iceCreamPrefab;

  void Init() override { IOSimple::Init(); id = Core::ID::ICECREAMTUB; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital