/*
 * Converts IslandNames to scene names and back through one table that both directions share.
 */
#include "foundation/config/IslandNames.h"

#include "foundation/config/detail/EnumNameTable.h"

namespace Game::inline Foundation {

namespace {
// Each row pairs a value with its name, so the gaps in the numbering (14 to 21, 31 to 101) need no
// filler rows. A new scene needs a row here as well as in the enum: without its row, GroundFloor
// would be written as "21", which is not a scene's name.
constexpr engine::EnumName<IslandNames> kNames[] = {
    {IslandNames::None, "None"},
    {IslandNames::Mansion01, "Mansion01"},
    {IslandNames::Mansion02, "Mansion02"},
    {IslandNames::PizzaShop, "PizzaShop"},
    {IslandNames::IceCreamShop, "IceCreamShop"},
    {IslandNames::HatShop, "HatShop"},
    {IslandNames::PurseShop, "PurseShop"},
    {IslandNames::ShoeShop, "ShoeShop"},
    {IslandNames::ClothesShop, "ClothesShop"},
    {IslandNames::CoffeeCafe, "CoffeeCafe"},
    {IslandNames::Clinic, "Clinic"},
    {IslandNames::ModernHome01, "ModernHome01"},
    {IslandNames::ModernHome02, "ModernHome02"},
    {IslandNames::Jukebar, "Jukebar"},
    {IslandNames::PetClinic, "PetClinic"},
    {IslandNames::PetShop, "PetShop"},
    {IslandNames::GroundFloor, "GroundFloor"},
    {IslandNames::FirstFloor, "FirstFloor"},
    {IslandNames::SecondFloor, "SecondFloor"},
    {IslandNames::ThirdFloor, "ThirdFloor"},
    {IslandNames::FourthFloor, "FourthFloor"},
    {IslandNames::TutorialApartment, "TutorialApartment"},
    {IslandNames::DeliveryRoom, "DeliveryRoom"},
    {IslandNames::CharacterCreator, "CharacterCreator"},
    {IslandNames::ObjectCreator, "ObjectCreator"},
};
}  // namespace

std::string ToString(IslandNames value) { return detail::NameOf(kNames, value); }
bool TryParse(const std::string& text, IslandNames& out) { return engine::TryParseName(kNames, text, out); }

}  // namespace Game::Foundation
