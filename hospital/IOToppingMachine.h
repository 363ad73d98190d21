#pragma once
// The topping machine: tapped while its tray holds a pizza it whirrs and a
// moment later drops a random topping onto the pizza; an empty tray does
// nothing.
#include <string>
#include <vector>

#include "core/IObject.h"

namespace engine {
class Animator;
}

namespace Game::inline Hospital {

class IObjectHolder;

class IOToppingMachine : public Core::IObject {
  ENGINE_COMPONENT(IOToppingMachine)
 public:
  static constexpr float kDropDelay = 1.0f;

  // --- authored ---
  engine::Ref<engine::Animator> anim;
  // GUIDs of the toppings it may drop.
  std::vector<std::string> toppings;
  // The tray with the pizza.
  engine::Ref<IObjectHolder> holder;
  std::string sound;
  std::string toppingDropSound;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void InstantiateTopping();
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine DropLater();
};

}  // namespace Game::Hospital