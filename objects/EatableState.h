#pragma once
// The cooking states of food, in the order heat moves it through them.
namespace Game::inline Objects {

struct EatableState {
  static constexpr int Raw = 1;
  static constexpr int Cooking = 2;
  static constexpr int Cooked = 3;
  static constexpr int Burned = 4;
};

}  // namespace Game::Objects