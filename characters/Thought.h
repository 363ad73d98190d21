#pragma once
// What a character thinks of: an ailment or a wish shown in its thought
// bubble. Saved by value name, so the names are part of the save format.
#include <string>

namespace Game::inline Characters {

enum class Thought : int {
  AllNormal = 0,  // no thought
  HeartMedicine = 1,
  SickCough = 2,
  SickWeakness = 3,
  SickCold = 4,
  Headache = 5,
  Stomachache = 6,
  ToothPain = 7,
  EyePain = 8,
  Hungry = 9,
  Thirsty = 10,
  PhoneCall = 11,
  BodySanitized = 12,
  EyeTesting = 13,
  EyeMedicine = 14,
  EyeDrop = 15,
  DentalCheckup = 16,
  TeethRemoval = 17,
  StomachVirus = 18,
  StomachSyringe = 19,
  StomachMedicine = 20,
  IntestineVirus = 21,
  IntestineSyringe = 22,
  IntestineMedicine = 23,
  MriScan = 24,
  LeftHandPlaster = 25,
  LeftLegPlaster = 26,
  FacePlaster = 27,
  Saline = 28,
  OxygenMask = 29,
  ShockPad = 30,
  BandAid1 = 31,
  Sonography = 32,
  Pacifier = 33,
  MilkBottle = 34,
  BrainMedicine = 35,
  BoneMedicine = 36,
  BloodPressure = 37,
  IntestinePain = 38,
  RightHandPlaster = 39,
  RightLegPlaster = 40,
  BandAid2 = 41,
  BandAid3 = 42,
};

// The value name ("Hungry"); "" for a value outside the list.
std::string ToString(Thought value);
// The value named exactly `text` (case-sensitive); false and `out` untouched otherwise.
bool TryParse(const std::string& text, Thought& out);

}  // namespace Game::Characters