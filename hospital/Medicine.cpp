/*
 * Converts medicine values to names and back through one table that both directions read, so a
 * name given by ToString parses to the value it came from.
 */
#include "hospital/Medicine.h"

#include "engine/core/EnumNames.h"

namespace Game::inline Hospital {

namespace {
// A value added to the enum needs a row here as well; without one it has no name to print or to
// parse.
constexpr engine::EnumName<Medicine> kNames[] = {
    {Medicine::None, "None"},
    {Medicine::AllNormal, "AllNormal"},
    {Medicine::TransparentEntire, "TransparentEntire"},
    {Medicine::TransparentSkin, "TransparentSkin"},
    {Medicine::ColorChange, "ColorChange"},
    {Medicine::DefaultColor, "DefaultColor"},
    {Medicine::SmallHeight, "SmallHeight"},
    {Medicine::LargeHeight, "LargeHeight"},
    {Medicine::DefaultHeight, "DefaultHeight"},
    {Medicine::SickCough, "SickCough"},
    {Medicine::SickWeakness, "SickWeakness"},
    {Medicine::SickCold, "SickCold"},
    {Medicine::IncreaseHealth, "IncreaseHealth"},
    {Medicine::IncreaseImmunity, "IncreaseImmunity"},
    {Medicine::IncreaseStrength, "IncreaseStrength"},
    {Medicine::IncreaseEnergy, "IncreaseEnergy"},
    {Medicine::RandomBodyColor, "RandomBodyColor"},
    {Medicine::Headache, "Headache"},
    {Medicine::Stomachache, "Stomachache"},
    {Medicine::ToothPain, "ToothPain"},
    {Medicine::EyePain, "EyePain"},
    {Medicine::FloatInAir, "FloatInAir"},
};
}  // namespace

std::string ToString(Medicine value) {
  const char* n = engine::NameOf(kNames, value);
  // A number without a row, such as 22, yields null, and a std::string must not be built from
  // null.
  return n ? n : "";
}

bool TryParse(const std::string& text, Medicine& out) { return engine::TryParseName(kNames, text, out); }

}  // namespace Game::Hospital
