// The toddler mannequin on its shipped rig: a garment template copied part
// by part and named (not filed) by the record, and a record without
// "bodyWear" that keeps the template's own garment.
#include <gtest/gtest.h>

#include "CreatorFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "creators/character/BabyMannequin.h"
#include "creators/character/CustomizableAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/wearables/wear/BabyBodyWear.h"

namespace {

using Game::BabyMannequin;
using Game::CharacterMannequin;
using Game::ItemCategoryType;

// Both assets are loaded by path: the rig for each figure, the shirt only to learn its guid, which
// is what a record stores.
constexpr const char* kRigPath = "prefabs/creator/BabyMannequin.json";
constexpr const char* kShirtPath = "prefabs/wearables/clothes/ToddlerShirt.json";

// Fixture for the toddler, whose figures are copies of the shipped rig. No item table is loaded or
// handed over; the tests build their assets themselves and set just the fields they need.
class BabyMannequinTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
  }
  // Makes a separate copy for each call and sets the record before Init. A template that does not
  // load is reported and returned as null, which only the first test checks before use.
  BabyMannequin* Fresh(const json& record) {
    auto* tpl = Game::AssetLoader::LoadAssetByPath<BabyMannequin>(kRigPath);
    EXPECT_NE(tpl, nullptr);
    if (!tpl) return nullptr;
    auto* m = engine::Instantiate(tpl);
    m->gameObject()->SetActive(true);
    m->SetCustomizableData("CustomCharacters/SLOT_8", record);
    m->Init();
    return m;
  }
  // Gives an empty string when the shirt does not load, so callers must check for that before
  // using it as an identifier.
  static std::string ShirtGuid() {
    auto* shirt = Game::AssetLoader::LoadAssetByPath<Game::BabyBodyWear>(kShirtPath);
    return shirt ? shirt->PrefabGuid() : "";
  }
};

TEST_F(BabyMannequinTest, AGarmentIsCopiedFromItsTemplateAndTheRecordNamesTheTemplate) {
  BabyMannequin* m = Fresh(json::object());
  ASSERT_NE(m, nullptr);
  const std::string shirt = ShirtGuid();
  ASSERT_FALSE(shirt.empty());
  // Loads the template again by guid, the form in which a garment is named in the asset and the
  // record, so the expected sprites come from the very template the guid leads to.
  auto* tpl = Game::AssetLoader::LoadCataloguedAsset<Game::BabyBodyWear>(shirt);
  ASSERT_NE(tpl, nullptr);
  auto dress = std::make_shared<Game::BabyDressUpAsset>();
  dress->identifier = shirt;
  ASSERT_TRUE(m->ApplyWearableAsset(dress, ItemCategoryType::Dress, ItemCategoryType::Dress));
  // One torso part and one arm part are compared, to show that the template's parts land on their
  // matching places and not only on the first.
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->shirtSwitchable), tpl->parts.shirt);
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->lUHandSwitchable), tpl->parts.leftUpperHand);
  const json record = m->GetCustomizableData().node;
  // The stored guid is the template's own, whereas the adult animal's record points to a garment
  // file written for that character.
  EXPECT_EQ(record["wearables"]["bodyWear"].value("guid", ""), shirt);
  EXPECT_TRUE(record.contains("CharacterName"));
  EXPECT_FALSE(record.contains("CharacterHeight"));
  // Reopened, it wears the garment again.
  BabyMannequin* back = Fresh(record);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->shirtSwitchable), tpl->parts.shirt);
  // A garment that does not load changes nothing but is still named.
  auto missing = std::make_shared<Game::BabyDressUpAsset>();
  // An identifier that no garment is expected to have. The call still returns true, so success
  // here means the category was accepted, not that something was put on.
  missing->identifier = "0123456789abcdef0123456789abcdef";
  ASSERT_TRUE(back->ApplyWearableAsset(missing, ItemCategoryType::Dress, ItemCategoryType::Dress));
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->shirtSwitchable), tpl->parts.shirt);
  // Shown and stored garment now differ: the figure still wears the shirt while the guid names the
  // missing one.
  EXPECT_EQ(back->bodyWearPrefabGuid, missing->identifier);
}

TEST_F(BabyMannequinTest, ARecordWithoutBodyWearKeepsTheTemplatesGarment) {
  auto* tpl = Game::AssetLoader::LoadAssetByPath<BabyMannequin>(kRigPath);
  ASSERT_NE(tpl, nullptr);
  // Read from the template before any figure is made, so the expected sprites cannot come from the
  // figure under test.
  const auto torso = CharacterMannequin::SpriteOf(tpl->shirtSwitchable);
  const auto leg = CharacterMannequin::SpriteOf(tpl->lULegSwitchable);
  ASSERT_NE(torso, nullptr);
  // The record has "wearables" but no "bodyWear", and its "headWear" is null, so restoring has to
  // cope with both an absent and a null entry and still read the name.
  BabyMannequin* m = Fresh({{"wearables", {{"headWear", nullptr}}}, {"CharacterName", "Tom"}});
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->shirtSwitchable), torso);
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->lULegSwitchable), leg);
  EXPECT_EQ(m->CharacterName(), "Tom");
  // Categories the toddler does not wear are refused; the skin tone is a colour only.
  auto eye = std::make_shared<Game::EyeAsset>();
  EXPECT_FALSE(m->ApplyWearableAsset(eye, ItemCategoryType::Beard, ItemCategoryType::Beard));
  // Here the two category arguments differ: SkinTone is passed under Face, and an eye asset
  // offered for it is turned down.
  EXPECT_FALSE(m->ApplyWearableAsset(eye, ItemCategoryType::Face, ItemCategoryType::SkinTone));
}

}  // namespace
