/*
 * Converts thoughts to their names and back. Both directions read the one table, kNames, so a name
 * that ToString gives is one that TryParse accepts.
 */
#include "characters/Thought.h"

#include "engine/core/EnumNames.h"

namespace Game::inline Characters {

namespace {
// Every value of the enum needs a row here. Without one ToString gives an empty name, and a record
// saved with it cannot be read back. Changing a name cuts off the saves that hold the old one,
// while the numbers are not written by name and so do not matter to them.
constexpr engine::EnumName<Thought> kNames[] = {
    {Thought::AllNormal, "AllNormal"},
    {Thought::HeartMedicine, "HeartMedicine"},
    {Thought::SickCough, "SickCough"},
    {Thought::SickWeakness, "SickWeakness"},
    {Thought::SickCold, "SickCold"},
    {Thought::Headache, "Headache"},
    {Thought::Stomachache, "Stomachache"},
    {Thought::ToothPain, "ToothPain"},
    {Thought::EyePain, "EyePain"},
    {Thought::Hungry, "Hungry"},
    {Thought::Thirsty, "Thirsty"},
    {Thought::PhoneCall, "PhoneCall"},
    {Thought::BodySanitized, "BodySanitized"},
    {Thought::EyeTesting, "EyeTesting"},
    {Thought::EyeMedicine, "EyeMedicine"},
    {Thought::EyeDrop, "EyeDrop"},
    {Thought::DentalCheckup, "DentalCheckup"},
    {Thought::TeethRemoval, "TeethRemoval"},
    {Thought::StomachVirus, "StomachVirus"},
    {Thought::StomachSyringe, "StomachSyringe"},
    {Thought::StomachMedicine, "StomachMedicine"},
    {Thought::IntestineVirus, "IntestineVirus"},
    {Thought::IntestineSyringe, "IntestineSyringe"},
    {Thought::IntestineMedicine, "IntestineMedicine"},
    {Thought::MriScan, "MriScan"},
    {Thought::LeftHandPlaster, "LeftHandPlaster"},
    {Thought::LeftLegPlaster, "LeftLegPlaster"},
    {Thought::FacePlaster, "FacePlaster"},
    {Thought::Saline, "Saline"},
    {Thought::OxygenMask, "OxygenMask"},
    {Thought::ShockPad, "ShockPad"},
    {Thought::BandAid1, "BandAid1"},
    {Thought::Sonography, "Sonography"},
    {Thought::Pacifier, "Pacifier"},
    {Thought::MilkBottle, "MilkBottle"},
    {Thought::BrainMedicine, "BrainMedicine"},
    {Thought::BoneMedicine, "BoneMedicine"},
    {Thought::BloodPressure, "BloodPressure"},
    {Thought::IntestinePain, "IntestinePain"},
    {Thought::RightHandPlaster, "RightHandPlaster"},
    {Thought::RightLegPlaster, "RightLegPlaster"},
    {Thought::BandAid2, "BandAid2"},
    {Thought::BandAid3, "BandAid3"},
};
}  // namespace

// A std::string must not be built from a null pointer, so an unlisted value is turned into an
// empty name first.
std::string ToString(Thought value) {
  const char* name = engine::NameOf(kNames, value);
  return name ? name : "";
}

// "Hungry" gives Thought::Hungry, while "hungry" fails. Check the result before reading out, which
// a caller may have left uninitialised.
bool TryParse(const std::string& text, Thought& out) { return engine::TryParseName(kNames, text, out); }

}  // namespace Game::Characters
