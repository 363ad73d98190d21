// The palette's categories: which town's entry is the room's own, the order
// its characters come in, repeats, and the tabs of the registry that are
// never saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "foundation/config/PP_JSONHelper.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/ISystemTab.h"
#include "engine/core/SceneObject.h"

namespace {

using Game::CharacterDatabase;
using Game::CharacterPaletteData;
using Game::IslandNames;
using Game::TownNames;
using Strings = std::vector<std::string>;

// Runs hand-made palette entries through the character database and checks the lists it hands out,
// then checks how scene tabs are registered and keep their guids. Each order case becomes a JSON
// config that both constructs the database and, through SetWorld, names the room. The order in the
// Male tab then shows which entry was put first and that repeats were dropped. The scene tab tests
// rely on the shared tab registry being empty when they start.
std::shared_ptr<CharacterPaletteData> Entry(TownNames town, IslandNames island, Strings males) {
  auto e = std::make_shared<CharacterPaletteData>();
  e->townName = town;
  e->island = island;
  e->maleGUIDs = std::move(males);
  return e;
}

struct OrderCase {
  const char* name;
  const char* town;
  const char* world;
  Strings males;  // tab 0 of the room
};

class CategoryOrder : public EngineTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(CategoryOrder, TheRoomsOwnEntryComesFirstThenTheOthersInListOrderEachGuidOnce) {
  const OrderCase& c = GetParam();
  auto* palette = engine::SceneObject::Create("Palette")->AddComponent<Game::CharacterPalette>();
  // The guids a and c appear in two entries each, so kept repeats would show. For Hospital in
  // Mansion01 no world matches and the entry with e wins. The expected e, a, b, d, c is what
  // results when it trades places with the entry at index 2, is read first, and repeats are
  // skipped.
  palette->data = {Entry(TownNames::Corvel, IslandNames::PizzaShop, {"a"}),
                   Entry(TownNames::Corvel, IslandNames::ModernHome01, {"b", "a"}),
                   Entry(TownNames::PetShop, IslandNames::PetClinic, {"c"}),
                   Entry(TownNames::Hospital, IslandNames::Clinic, {"d", "c"}),
                   Entry(TownNames::Hospital, IslandNames::ModernHome02, {"e"})};
  const nlohmann::json config = {{"townName", c.town}, {"worldName", c.world}};
  CharacterDatabase db(palette, config);
  // What the load appends: the creator's entry, never the room's.
  auto creator = std::make_shared<CharacterPaletteData>();
  creator->island = IslandNames::CharacterCreator;
  // The creator's entry has the room's town and stands last. If it were not left out of the
  // choice, it would win as the town's last entry and e would no longer lead.
  creator->townName = Game::PP_JSONHelper::GetTownName(config);
  creator->adultGUIDs = Strings{"SILHOUETTE"};
  db.data.push_back(creator);
  db.SetWorld(Game::PP_JSONHelper::GetTownName(config), Game::PP_JSONHelper::GetWorldName(config));
  EXPECT_EQ(db.GetTab(CharacterDatabase::Male).characters, c.males);
  EXPECT_EQ(db.GetTab(CharacterDatabase::Creator).characters, Strings{"SILHOUETTE"});
  EXPECT_TRUE(db.GetTab(77).characters.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, CategoryOrder,
    ::testing::Values(
        // Hospital moves to index 2; the later Hospital entry wins without a world match.
        OrderCase{"TwoEntriesOfTheTownTheLastWins", "Hospital", "Mansion01", {"e", "a", "b", "d", "c"}},
        OrderCase{"TheWorldPicksAmongThem", "Hospital", "Clinic", {"d", "c", "a", "b", "e"}},
        // No entry of the town at all: index 0, authored order.
        OrderCase{"NoEntryOfTheTown", "Blank", "Jukebar", {"a", "b", "c", "d", "e"}},
        OrderCase{"AnEarlyEntryIsNotMoved", "Corvel", "ModernHome01", {"b", "a", "c", "d", "e"}}),
    [](const auto& info) { return std::string(info.param.name); });

class SceneTabs : public EngineTest {};

TEST_F(SceneTabs, AnEmptySceneIdGivesATabThatIsNeverRegistered) {
  auto first = Game::ISystemTab::GetSystemTab(std::string());
  auto second = Game::ISystemTab::GetSystemTab(std::string());
  EXPECT_NE(first, second);
  EXPECT_TRUE(Game::ISystemTab::Registry().empty());
  // The same id must answer with the same tab, which is why the registry holds one entry after two
  // calls.
  EXPECT_EQ(Game::ISystemTab::GetSystemTab("premade_rooms/Clinic"), Game::ISystemTab::GetSystemTab("premade_rooms/Clinic"));
  EXPECT_EQ(Game::ISystemTab::Registry().size(), 1u);
}

TEST_F(SceneTabs, APaletteTabListsEachGuidOnceInTheOrderAdded) {
  Game::PaletteTab tab;
  // AddAll answers true although the second a is skipped, while Add answers false for a single
  // repeat.
  EXPECT_TRUE(tab.AddAll({"a", "b", "a", "c"}));
  EXPECT_FALSE(tab.Add("b"));
  EXPECT_EQ(tab.characters, (Strings{"a", "b", "c"}));
  EXPECT_FALSE(tab.Remove("z"));
  EXPECT_TRUE(tab.Remove("b"));
  EXPECT_EQ(tab.characters, (Strings{"a", "c"}));
}

}  // namespace
