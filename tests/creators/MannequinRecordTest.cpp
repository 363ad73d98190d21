// The human mannequin's record and look rules, on the shipped template with
// the shipped adults' items: what a record restores and refuses, the shoes'
// "none", the analytics of a saved look, and the random picks' edges.
#include <gtest/gtest.h>

#include "CreatorFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/CharacterBehaviour.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CharacterAssetDataBase.h"
#include "creators/character/CustomizableAsset.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"

namespace {

using Game::CharacterMannequin;
using Game::ItemCategoryType;

// Each test builds figures with Fresh, dresses them with catalogue items found by Item, then reads
// back sprites, guids and sent events. Both helpers depend on the manager that SetUp loads, so
// SetUp must finish before either is called.
class MannequinRecordTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
    manager = engine::Assets::Load<Game::CharacterAssetManager>(Game::CharacterAssetManager::kAdultKey);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a null
    // manager.
    ASSERT_NE(manager, nullptr);
  }
  // Instantiates the manager's template and hands it the slot id and record before the manager
  // data and Init, so both are in place when Init runs. A missing template records a failure and
  // returns null. Each call adds another figure and leaves the earlier ones in the scene.
  CharacterMannequin* Fresh(const json& record = json::object()) {
    auto* tpl = Game::AssetLoader::LoadCataloguedAsset<CharacterMannequin>(manager->mannequinGuid);
    EXPECT_NE(tpl, nullptr);
    if (!tpl) return nullptr;
    auto* m = engine::Instantiate(tpl);
    m->gameObject()->SetActive(true);
    m->SetCustomizableData("CustomCharacters/SLOT_7", record);
    m->SetMannequinData(*manager);
    m->Init();
    return m;
  }
  template <class T>
  std::shared_ptr<T> Item(ItemCategoryType type, const std::string& name) {
    // The first asset with a matching name ends the search. Null therefore means either that no
    // asset has the name or that the one found is not a T.
    for (const auto& a : manager->GetAllWearableAssetsList(type))
      if (a->assetName == name) return std::dynamic_pointer_cast<T>(a);
    return nullptr;
  }
  std::shared_ptr<Game::CharacterAssetManager> manager;
};

TEST_F(MannequinRecordTest, ARecordRestoresItsPartsAndRefusesWhatItMustNot) {
  CharacterMannequin* m = Fresh();
  ASSERT_NE(m, nullptr);
  const engine::Color skinBefore = m->skinColor;
  const auto eye = Item<Game::EyeAsset>(ItemCategoryType::Eyes, "eye_star");
  ASSERT_NE(eye, nullptr);
  struct Case {
    const char* name;
    json record;
  };
  // No row holds a CharacterHeight, so every row must come out at height 1. The second colour's
  // last byte, 40 hex, is 64 of 255, so that skin must be refused. The third row names no skin
  // colour and must leave it alone.
  const Case cases[] = {
      {"no height", json::object()},
      {"see-through skin", {{"skin", {{"bodyColorHandler", {{"color", "FF000040"}}}}}}},
      {"eyes", {{"skin", {{"eyeHandler", {{"eyeBall", eye->eyeBallGuid()}}}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterMannequin* r = Fresh(c.record);
    EXPECT_FLOAT_EQ(r->characterHeight, 1.0f);
    EXPECT_EQ(r->skinColor, skinBefore);
  }
  // Index 2 is the "eyes" row, so the order of the table matters here.
  CharacterMannequin* withEyes = Fresh(cases[2].record);
  EXPECT_EQ(CharacterMannequin::SpriteOf(withEyes->eyeBallSwitchable), CharacterMannequin::GetSprite(eye->eyeBallGuid()));
  EXPECT_EQ(withEyes->eyeGuid, eye->eyeBallGuid());
  // A readable opaque skin is taken.
  CharacterMannequin* dark = Fresh({{"skin", {{"bodyColorHandler", {{"color", "6B4226FF"}}}}}});
  EXPECT_NE(dark->skinColor, skinBefore);
}

TEST_F(MannequinRecordTest, NoneShoesEmptyAllFourShoeAndSockRenderers) {
  CharacterMannequin* m = Fresh();
  const auto boots = Item<Game::FootWearAsset>(ItemCategoryType::Shoes, "RedBoots");
  const auto none = Item<Game::FootWearAsset>(ItemCategoryType::Shoes, "none");
  ASSERT_TRUE(boots && none);
  // The boots go on first and must fill all four renderers, so the nulls further down prove that
  // "none" cleared them and not that they were empty from the start.
  m->ApplyWearableAsset(boots, ItemCategoryType::Shoes, ItemCategoryType::None);
  for (auto* p : {&m->lShoe, &m->rShoe, &m->lSock, &m->rSock}) EXPECT_NE(CharacterMannequin::SpriteOf(*p), nullptr);
  m->ApplyWearableAsset(none, ItemCategoryType::Shoes, ItemCategoryType::None);
  for (auto* p : {&m->lShoe, &m->rShoe, &m->lSock, &m->rSock}) EXPECT_EQ(CharacterMannequin::SpriteOf(*p), nullptr);
  // Taking shoes off is stored as the word "none", not as an empty guid.
  EXPECT_EQ(m->footWearGuid, "none");
}

TEST_F(MannequinRecordTest, ASavedLookIsReportedUnderTheCharacterCreatorEvent) {
  CharacterMannequin* m = Fresh();
  const auto brows = Item<Game::EyebrowsAsset>(ItemCategoryType::Eyebrows, "brow_soft");
  ASSERT_NE(brows, nullptr);
  m->ApplyWearableAsset(brows, ItemCategoryType::Face, ItemCategoryType::Eyebrows);
  auto red = std::make_shared<Game::ColorAsset>();
  red->color = {1, 0, 0, 1};
  m->ApplyColorAsset(red, ItemCategoryType::Face, ItemCategoryType::Eyebrows);
  // The applied colour is a static of EyebrowsAsset, shared by all figures rather than kept on
  // this one.
  EXPECT_EQ(Game::EyebrowsAsset::appliedColor, red->color);
  events.clear();
  m->SendAnalyticsEvents();
  std::map<std::string, std::string> sent;
  // Keeps the first parameter of each event when it holds a string, keyed by its name. If two
  // events share a name, the later one wins.
  for (const auto& e : EventsNamed(Game::AnalyticsManager::CleanName("Character Creator")))
    if (!e.parameters.empty())
      if (auto* s = std::get_if<std::string>(&e.parameters.front().value)) sent[e.parameters.front().name] = *s;
  // The value joins item name, colour and figure type with underscores. Category_04 has an empty
  // name part, which leaves just "_Adult".
  EXPECT_EQ(sent["Category_15"], "brow_soft_RGBA(1.000, 0.000, 0.000, 1.000)_Adult");
  EXPECT_EQ(sent["Category_04"], "_Adult");
  EXPECT_EQ(sent.count("Category_12"), 1u);
  // Nothing worn, nothing named: no hat, glasses or cape events.
  for (const char* k : {"Category_06", "Category_07", "Category_20"}) EXPECT_EQ(sent.count(k), 0u) << k;

  // A figure with no eyebrow sprite sends no "Category_15".
  CharacterMannequin::Show(m->eyebrowSwitchable, nullptr);
  // Without this the Category_15 event from the first send would still be listed and fail the loop
  // below.
  events.clear();
  m->SendAnalyticsEvents();
  for (const auto& e : EventsNamed(Game::AnalyticsManager::CleanName("Character Creator"))) EXPECT_NE(e.parameters.front().name, "Category_15");
}

TEST_F(MannequinRecordTest, RandomPicksOnShortListsAndTheCameraAndOffsetTables) {
  // A manager whose only database lists one hat and no glasses.
  Game::CharacterAssetManager m;
  auto db = std::make_shared<Game::CharacterAssetData>();
  db->FromJSON({{"headWearAssets", {{{"kind", "HeadWearAsset"}, {"assetName", "only"}}}},
                {"skinColorAssets", {{{"kind", "ColorAsset"}, {"color", "FFFFFFFF"}}, {{"kind", "ColorAsset"}, {"color", "000000FF"}}}}},
               "test");
  m.characterAssetsList.push_back(db);
  for (int i = 0; i < 40; ++i) {
    // Fixed seeds 0 to 39 make the picks repeatable while still trying many draws.
    engine::Random::InitState(i);
    ASSERT_NE(m.GetRandomWearableAsset(ItemCategoryType::HeadWear, true), nullptr);
    // An empty list must give null whichever way the flag is set.
    EXPECT_EQ(m.GetRandomWearableAsset(ItemCategoryType::EyeWear, true), nullptr);
    EXPECT_EQ(m.GetRandomWearableAsset(ItemCategoryType::EyeWear, false), nullptr);
    // The first 30 skin tones of a list of two: one of the two.
    EXPECT_NE(m.GetRandomColorAsset(ItemCategoryType::SkinTone, 0, 30), nullptr);
  }
  using Game::CharacterType;
  struct Row {
    CharacterType type;
    engine::Vector3 camera;
    engine::Vector3 offset;
  };
  const Row rows[] = {{CharacterType::Toddler, {-0.08f, 2.6f, -50}, {-0.24f, 2, -2}},
                      {CharacterType::Pet, {0, 2.35f, -50}, {0.04f, 0.88f, -2}},
                      {CharacterType::NewBorn, {0, 3.28f, -50}, {0, 2.6f, -2}},
                      {CharacterType::Adult, {0, 3.24f, -50}, {0, 2.17f, -2}}};
  CharacterMannequin* fig = Fresh();
  for (const Row& r : rows) {
    EXPECT_EQ(Game::CharacterCreator::CameraPositionFor(r.type), r.camera);
    // One figure serves all the rows, with its type overwritten before each call.
    fig->characterType = r.type;
    // The starting x and y of 5 must not show in the result: an adult at height 0.8 lands on (0,
    // 2.17, -2). The z of -2 is the same going in and coming out.
    EXPECT_EQ(fig->PositionAfterSettingOffset({5, 5, -2}, 0.8f), r.offset);
  }
}

TEST_F(MannequinRecordTest, APaletteCardCopiesARoomAdultsSprites) {
  auto* girlTpl = Game::AssetLoader::LoadCataloguedAsset<Game::CharacterBehaviour>("700da09c159579ad065487d646df2ba5");
  ASSERT_NE(girlTpl, nullptr);
  auto* girl = engine::Instantiate(girlTpl);
  girl->gameObject()->SetActive(true);
  Frames(2);
  CharacterMannequin* card = Fresh();
  const auto bowHair = Item<Game::SpriteItemAsset>(ItemCategoryType::FrontHair, "hair_bob");
  // The card gets hair of its own before the copy, so ApplyAllCharacterData has to replace a
  // sprite that is already there, not just fill an empty renderer.
  card->ApplyWearableAsset(bowHair, ItemCategoryType::Hair, ItemCategoryType::FrontHair);
  card->ApplyAllCharacterData(girl);
  EXPECT_EQ(CharacterMannequin::SpriteOf(card->frontHair), girl->skinData.hairHandler.foreHair->sprite());
  EXPECT_EQ(CharacterMannequin::SpriteOf(card->eyeBallSwitchable), girl->skinData.eyeHandler.renderers.front()->sprite());
  EXPECT_EQ(CharacterMannequin::SpriteOf(card->shirtSwitchable),
            girl->wearablesData.bodyWearHandler.renderers.shirt->sprite());
  // The card also records which room character it was copied from, by the same guid that loaded
  // the girl's template.
  EXPECT_EQ(card->CharacterReferenceGuid, "700da09c159579ad065487d646df2ba5");
}

}  // namespace
