/*
 * Converts EntityType to its value name and back through one table, so both directions agree on
 * the spelling; a value without a row, such as 7, is written as "7".
 */
#include "foundation/config/EntityType.h"

#include "foundation/config/detail/EnumNameTable.h"

namespace Game::inline Foundation {

namespace {
constexpr engine::EnumName<EntityType> kNames[] = {
    {EntityType::None, "None"},
    {EntityType::Hat, "Hat"},
    {EntityType::Purse, "Purse"},
    {EntityType::Jewellery, "Jewellery"},
    {EntityType::Shirt, "Shirt"},
};
}  // namespace

std::string ToString(EntityType value) { return detail::NameOf(kNames, value); }
bool TryParse(const std::string& text, EntityType& out) { return engine::TryParseName(kNames, text, out); }

}  // namespace Game::Foundation
