/*
 * Converts entity types to and from text through one table; a value missing from it prints as its
 * number, and an unknown name leaves the output untouched.
 */
#include "app/config/EntityType.h"

#include "app/config/detail/EnumNameTable.h"

namespace Game {

namespace {
constexpr std::pair<EntityType, std::string_view> kNames[] = {
    {EntityType::None, "None"},
    {EntityType::Hat, "Hat"},
    {EntityType::Purse, "Purse"},
    {EntityType::Jewellery, "Jewellery"},
    {EntityType::Shirt, "Shirt"},
};
}  // namespace

std::string ToString(EntityType value) { return detail::NameOf(kNames, value); }
bool TryParse(const std::string& text, EntityType& out) { return detail::ParseName(kNames, text, out); }

}  // namespace Game
