#pragma once
// The scenes a building can open. The value name is the scene's name and the
// configuration's "worldName"; the numbers are not contiguous.
#include <string>

namespace Game::inline Foundation {

enum class IslandNames : int {
  None = -1,
  Mansion01 = 0,
  Mansion02 = 1,
  PizzaShop = 2,
  IceCreamShop = 3,
  HatShop = 4,
  PurseShop = 5,
  ShoeShop = 6,
  ClothesShop = 7,
  CoffeeCafe = 8,
  Clinic = 9,
  ModernHome01 = 10,
  ModernHome02 = 11,
  Jukebar = 12,
  PetClinic = 13,
  PetShop = 14,
  GroundFloor = 21,
  FirstFloor = 22,
  SecondFloor = 23,
  ThirdFloor = 24,
  FourthFloor = 25,
  // The tutorial's apartment (its own scene, opened only by the tutorial).
  TutorialApartment = 30,
  DeliveryRoom = 31,
  CharacterCreator = 101,
  ObjectCreator = 102,
};

std::string ToString(IslandNames value);
bool TryParse(const std::string& text, IslandNames& out);

}  // namespace Game::Foundation