// Each wearable item is released only over the kinds that wear or hold it:
// a hat reaches hangers, toddlers and the cauldron, a mask only the mouth, a
// pacifier only the small ones, a wig adults and wig hangers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "core/ID.h"

namespace {

// taken and refused are samples, not full lists: a kind that is in neither is not checked. kind is
// the id the item itself must have.
struct ItemFilter {
  const char* name;
  const char* guid;
  int kind;
  std::vector<int> taken;
  std::vector<int> refused;
};

class WearableItemFilter : public CharacterRoomTest, public ::testing::WithParamInterface<ItemFilter> {};

// Only the item's filter is asked, by kind number, so no wearer has to be placed. EXPECT lets the
// loops run on after a failure, and the streamed k names the kind that failed.
TEST_P(WearableItemFilter, IsReleasedOnlyOverItsWearers) {
  const ItemFilter& p = GetParam();
  Game::IOSimple* item = MakeItem(p.guid);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->id, p.kind);
  for (int k : p.taken) EXPECT_TRUE(item->onReleaseFilter.IsMatch(k)) << k;
  for (int k : p.refused) EXPECT_FALSE(item->onReleaseFilter.IsMatch(k)) << k;
}

using namespace Core;

// Several refused kinds are near misses: the mask matches CHARACTER_MOUTH but not CHARACTER, while
// the hat matches CHARACTER but not CHARACTER_HEAD. The glove lists no refused kinds, so its
// second loop does nothing. The names become parts of test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Items, WearableItemFilter,
    ::testing::Values(
        ItemFilter{"Hat", "347c3c20388a9383bd50c7a0128455d7", ID::HEAD_WEAR,
                   {ID::CHARACTER, ID::HEADWEAR_HANGER, ID::BABY_CHARACTER, ID::CAULDRON},
                   {ID::CHARACTER_HAND, ID::CHARACTER_HEAD}},
        ItemFilter{"Glasses", "6ca44f051fe49bf79a2b2a06a0800421", ID::EYE_WEAR, {ID::CHARACTER, ID::PETCHARACTER},
                   {ID::CHARACTER_HEAD}},
        ItemFilter{"OxygenMask", "bdfb5df55665fb5b0d1b12687ed15f46", ID::MASKWEAR, {ID::CHARACTER_MOUTH},
                   {ID::CHARACTER, ID::CHARACTER_HAND}},
        ItemFilter{"Pacifier", "8934b93315f3305e9f0d58d8e922162f", ID::BABY_PACIFIER,
                   {ID::BABY_CHARACTER, ID::NEW_BORN_BABY_CHARACTER}, {ID::CHARACTER_HAND, ID::CHARACTER_HEAD}},
        ItemFilter{"SalineBand", "5545cbba4d6879eecfa4c1787a84b1e0", ID::SALINEBAND,
                   {ID::CHARACTER, ID::OBJECTHOLDER}, {ID::GROUND, ID::CHARACTER_HAND}},
        ItemFilter{"Stethoscope", "fb09229d40fe1ddb17e58bbbc54e18e8", ID::STETHOSCOPE, {ID::CHARACTER},
                   {ID::CHARACTER_HEAD}},
        ItemFilter{"Glove", "3c8a5098bd148a362737463177e76990", ID::GLOVE, {ID::CHARACTER}, {}},
        ItemFilter{"CurlyWig", "6d80366a4d7124dbd7adcb27d170a9f2", ID::WIG, {ID::CHARACTER, ID::WIGHANGER},
                   {ID::CHARACTER_HAND}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
