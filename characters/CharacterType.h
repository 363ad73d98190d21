#pragma once
// The class and age of a palette object. The values are written in saved
// records and authored data: never renumber.
namespace Game::inline Characters {

enum class CharacterType {
  None = 0,
  Adult = 1,
  Toddler = 2,
  NewBorn = 3,
  Old = 4,
  AnimalAdult = 5,
  AnimalToddler = 6,
  AnimalNewBorn = 7,
  Pet = 8,
  Dino = 9
};

}  // namespace Game::Characters