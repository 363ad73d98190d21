#pragma once
// Tells its own object and every ancestor, by message name, when it is
// switched on or off (a part of a toy that lets the toy know).
#include <string>

#include "core/IObject.h"

namespace Game::inline Objects {

class NotifyOnTap : public Core::IObject {
  ENGINE_COMPONENT(NotifyOnTap)
 public:
  std::string Callback_Function;

  void Init() override {}
  void OnEnable() override;
  void OnDisable() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Notify();
};

}  // namespace Game::Objects