#pragma once
// What a weird medicine does to the character who takes it.
namespace Game {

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
  RandomBodyColor = 16,
};

}  // namespace Game
