// The new-born mannequin on its shipped rig with the shipped new-born items:
// a suit shows its template's shirt and is named by the record, a suit that
// does not load leaves the suit as it was, the record has the room
// new-born's shape, and a random look stays within the shipped lists (the
// skin tones among the first 30 the list holds).
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatorFixture.h"
#include "characters/wearables/wear/NewBornBabyWear.h"
#include "creators/character/CharacterAssetDataBase.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/NewBornMannequin.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"
#include "foundation/assets/AssetLoader.h"

namespace {

using Game::CharacterMannequin;
using Game::ItemCategoryType;
using Game::NewBornMannequin;

constexpr const char* kManagerKey = "tables/creator/NewBornAssetManager.json";
constexpr const char* kSlot = "NewBornCustomCharacters/SLOT_4";

class NewBornMannequinTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
    manager = engine::Assets::Load<Game::CharacterAssetManager>(kManagerKey);
    ASSERT_NE(manager, nullptr);
  }
  NewBornMannequin* Fresh(const json& record = json::object()) {
    auto* tpl = Game::AssetLoader::LoadCataloguedAsset<NewBornMannequin>(manager->mannequinGuid);
    EXPECT_NE(tpl, nullptr);
    if (!tpl) return nullptr;
    auto* m = engine::Instantiate(tpl);
    m->gameObject()->SetActive(true);
    m->SetCustomizableData(kSlot, record);
    m->SetMannequinData(*manager);
    m->Init();
    return m;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> All(ItemCategoryType type, bool colours = false) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& a : colours ? manager->GetAllColorAssetsList(type) : manager->GetAllWearableAssetsList(type))
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
    return out;
  }
  std::shared_ptr<Game::CharacterAssetManager> manager;
};

TEST_F(NewBornMannequinTest, ASuitShowsItsTemplateAndTheRecordHasTheRoomNewBornsShape) {
  NewBornMannequin* m = Fresh();
  ASSERT_NE(m, nullptr);
  // Unchanged: null nodes, no name, no height, no body-wear file.
  json record = m->GetCustomizableData().node;
  for (const char* key : {"headWear", "pacifier", "bodyWear"}) {
    ASSERT_TRUE(record["wearables"].contains(key)) << key;
    EXPECT_TRUE(record["wearables"][key].is_null()) << key;
  }
  EXPECT_FALSE(record["wearables"].contains("eyeWear"));
  EXPECT_FALSE(record.contains("CharacterName"));
  EXPECT_FALSE(record.contains("CharacterHeight"));
  for (const char* key : {"hairHandler", "eyeHandler", "mouthHandler", "eyebrowHandler", "bodyColorHandler"})
    EXPECT_TRUE(record["skin"].contains(key)) << key;

  const auto suits = All<Game::NewBornDressAsset>(ItemCategoryType::Dress);
  ASSERT_GE(suits.size(), 4u);
  const auto& pink = suits[1];
  ASSERT_TRUE(m->ApplyWearableAsset(pink, ItemCategoryType::Dress, ItemCategoryType::Dress));
  auto* tpl = Game::AssetLoader::LoadCataloguedAsset<Game::NewBornBabyWear>(pink->clothGuid);
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->cloth), tpl->shirt);
  record = m->GetCustomizableData().node;
  EXPECT_EQ(record["wearables"]["bodyWear"]["guid"], pink->clothGuid);

  // Reopened: the same suit; a suit that does not load leaves the template's.
  NewBornMannequin* again = Fresh(record);
  EXPECT_EQ(CharacterMannequin::SpriteOf(again->cloth), tpl->shirt);
  json broken = record;
  broken["wearables"]["bodyWear"]["guid"] = "0123456789abcdef0123456789abcdef";
  NewBornMannequin* plain = Fresh(broken);
  NewBornMannequin* untouched = Fresh();
  EXPECT_EQ(CharacterMannequin::SpriteOf(plain->cloth), CharacterMannequin::SpriteOf(untouched->cloth));
  // A category the new-born has not: ignored.
  EXPECT_FALSE(m->ApplyWearableAsset(pink, ItemCategoryType::Shoes, ItemCategoryType::Shoes));
}

TEST_F(NewBornMannequinTest, ARandomLookStaysWithinTheShippedLists) {
  const auto skins = All<Game::ColorAsset>(ItemCategoryType::SkinTone, true);
  ASSERT_FALSE(skins.empty());
  ASSERT_LT(skins.size(), 30u) << "a list shorter than the 30 the pick looks at";
  const auto suits = All<Game::NewBornDressAsset>(ItemCategoryType::Dress);
  NewBornMannequin* m = Fresh();
  ASSERT_NE(m, nullptr);
  engine::Random::InitState(11);
  for (int i = 0; i < 40; ++i) {
    m->ApplyRandomAssets(*manager);
    const engine::Color skin = CharacterMannequin::ColorOf(m->faceSwitchable);
    EXPECT_TRUE(std::any_of(skins.begin(), skins.end(), [&](const auto& s) {
      return std::abs(s->color.r - skin.r) < 1e-3f && std::abs(s->color.g - skin.g) < 1e-3f;
    }));
    EXPECT_TRUE(std::any_of(suits.begin(), suits.end(), [&](const auto& s) { return s->clothGuid == m->bodyWearGuid; }));
    EXPECT_FALSE(m->frontHairGuid.empty());
  }
}

}  // namespace
