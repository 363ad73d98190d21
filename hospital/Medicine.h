#pragma once
// What a medicine does to the character who takes it. The sickness values
// name animator states; the numbers are authored in the medicine objects.
#include <string>

namespace Game::inline Hospital {

enum class Medicine : int {
  None = 0,
  AllNormal = 1,
  TransparentEntire = 2,
  TransparentSkin = 3,
  ColorChange = 4,
  DefaultColor = 5,
  SmallHeight = 6,
  LargeHeight = 7,
  DefaultHeight = 8,
  SickCough = 9,
  SickWeakness = 10,
  SickCold = 11,
  IncreaseHealth = 12,
  IncreaseImmunity = 13,
  IncreaseStrength = 14,
  IncreaseEnergy = 15,
  RandomBodyColor = 16,
  Headache = 17,
  Stomachache = 18,
  ToothPain = 19,
  EyePain = 20,
  FloatInAir = 21,
};

// The value's name ("SickCold"); "" outside the list.
std::string ToString(Medicine value);
// Exact names; false and `out` untouched otherwise.
bool TryParse(const std::string& text, Medicine& out);

}  // namespace Game::Hospital