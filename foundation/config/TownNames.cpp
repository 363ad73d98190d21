/*
 * Converts TownNames to its value name and back through one shared table; a town added to the enum
 * needs a row here, or it is written as a number.
 */
#include "foundation/config/TownNames.h"

#include "foundation/config/detail/EnumNameTable.h"

namespace Game::inline Foundation {

namespace {
constexpr engine::EnumName<TownNames> kNames[] = {
    {TownNames::Corvel, "Corvel"},
    {TownNames::Hospital, "Hospital"},
    {TownNames::PetShop, "PetShop"},
    {TownNames::Blank, "Blank"},
};
}  // namespace

std::string ToString(TownNames value) { return detail::NameOf(kNames, value); }
bool TryParse(const std::string& text, TownNames& out) { return engine::TryParseName(kNames, text, out); }

}  // namespace Game::Foundation
