// The animal mannequin's garment, beard and record rules on a small rig of
// its renderers with the shipped adults' items: trousers take the drape off
// and a drape the trousers, a shirt shows the right upper arm on both arms,
// only an adult animal's random look may grow a beard, and a record reopens
// with its garments and both ears.
#include <gtest/gtest.h>

#include "CreatorFixture.h"
#include "creators/character/AnimalMannequin.h"
#include "creators/character/AnimalNewBornMannequin.h"
#include "foundation/assets/AssetLoader.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CharacterAssetDataBase.h"
#include "creators/character/CustomizableAsset.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"

namespace {

using Game::AnimalMannequin;
using Game::CharacterMannequin;
using Game::ItemCategoryType;

// Fixture for an adult-style animal figure built by hand rather than loaded from a template. Each
// test boots to the town map, loads the shipped adult item table into manager, then combines Rig,
// which builds a figure, with Item and Drapery, which supply things to put on it.
class AnimalMannequinTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
    manager = engine::Assets::Load<Game::CharacterAssetManager>(Game::CharacterAssetManager::kAdultKey);
    // A fatal failure in SetUp keeps the test body from running, which matters because Rig and
    // Item dereference manager without checking it.
    ASSERT_NE(manager, nullptr);
  }
  // One renderer per part, each a child of the figure.
  AnimalMannequin* Rig(Game::CharacterType type = Game::CharacterType::AnimalAdult) {
    // The order matters to what the figure sees: the type and all renderers are in place before
    // the empty record, the item table and Init reach it. Each call builds a new figure and leaves
    // earlier ones standing, so a test can hold the saved and the reopened figure side by side.
    engine::SceneObject* root = engine::SceneObject::Create("Animal");
    auto* m = root->AddComponent<AnimalMannequin>();
    m->characterType = type;
    // Takes the mannequin's own member by reference and replaces its content with a single new
    // renderer. The renderer has no sprite yet, so a sprite found on a part later was put there by
    // the mannequin.
    auto part = [&](Game::Part& p, const char* name) {
      engine::SceneObject* o = engine::SceneObject::Create(name);
      o->transform()->SetParent(root->transform(), false);
      p = {o->AddComponent<engine::SpriteRenderer>()};
    };
    // Only these twelve parts get a renderer. A test that checks another part has to add it here
    // first, before the data calls below.
    part(m->rHandSwitchable, "RHand");
    part(m->lHandSwitchable, "LHand");
    part(m->shirtSwitchable, "Shirt");
    part(m->lowerBodySwitchable, "Lower");
    part(m->drapeSwitchable, "Drape");
    part(m->rLegSwitchable, "RLeg");
    part(m->lLegSwitchable, "LLeg");
    part(m->beardSwitchable, "Beard");
    part(m->lEarSwitchable, "EarL");
    part(m->rEarSwitchable, "EarR");
    part(m->eyeBallSwitchable, "Eyes");
    part(m->frontHair, "HairFront");
    // An empty object stands for a slot with nothing stored. The reopening test calls this a
    // second time with a full record.
    m->SetCustomizableData("CustomCharacters/SLOT_9", json::object());
    m->SetMannequinData(*manager);
    m->Init();
    return m;
  }
  // Returns the first asset of the category whose name matches. An unknown name records a failure
  // and gives null; a matching asset of another class than T gives null with no message. Callers
  // dereference the result directly, so the names they pass must exist in the adult table with the
  // right type.
  template <class T>
  std::shared_ptr<T> Item(ItemCategoryType type, const std::string& name) {
    for (const auto& a : manager->GetAllWearableAssetsList(type))
      if (a->assetName == name) return std::dynamic_pointer_cast<T>(a);
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }
  // Builds a skirt by hand instead of taking it from the table, borrowing the sprite of the shirt
  // "tee_teal". Tests can therefore check that the drape shows something, not that it looks like a
  // skirt.
  std::shared_ptr<Game::SpriteItemAsset> Drapery() {
    auto d = std::make_shared<Game::SpriteItemAsset>();
    d->assetName = "skirt";
    d->spriteGuid = Item<Game::ShirtAsset>(ItemCategoryType::Shirt, "tee_teal")->shirtGuid;
    return d;
  }
  std::shared_ptr<Game::CharacterAssetManager> manager;
};

// Goes trousers, drape, trousers on one figure, so each garment is put on while the other is worn,
// and the removal is checked both in the renderers and in the garment's record.
TEST_F(AnimalMannequinTest, TrousersAndADrapeTakeEachOtherOff) {
  AnimalMannequin* m = Rig();
  auto jeans = Item<Game::PantAsset>(ItemCategoryType::Pant, "jeans");
  ASSERT_TRUE(m->ApplyWearableAsset(jeans, ItemCategoryType::Pant, ItemCategoryType::Pant));
  EXPECT_NE(CharacterMannequin::SpriteOf(m->lLegSwitchable), nullptr);
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->lLegSwitchable), CharacterMannequin::SpriteOf(m->rLegSwitchable));
  // A part that is off is stored as the word "none". The default of value() is an empty string, so
  // a missing key fails this check too.
  EXPECT_EQ(m->BodyWearCustomizedData().value("Drape", ""), "none");

  ASSERT_TRUE(m->ApplyWearableAsset(Drapery(), ItemCategoryType::Drapery, ItemCategoryType::Drapery));
  EXPECT_NE(CharacterMannequin::SpriteOf(m->drapeSwitchable), nullptr);
  // The jeans put on above dressed the legs, so null here means the drape cleared them and not
  // that they were bare all along.
  for (const Game::Part* p : {&m->rLegSwitchable, &m->lLegSwitchable, &m->lowerBodySwitchable})
    EXPECT_EQ(CharacterMannequin::SpriteOf(*p), nullptr);
  const json& file = m->BodyWearCustomizedData();
  for (const char* key : {"RLeg", "LLeg", "Lower"}) EXPECT_EQ(file.value(key, ""), "none") << key;

  // Trousers again: the drape goes.
  ASSERT_TRUE(m->ApplyWearableAsset(jeans, ItemCategoryType::Pant, ItemCategoryType::Pant));
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->drapeSwitchable), nullptr);
}

TEST_F(AnimalMannequinTest, AShirtShowsTheRightUpperArmOnBothArms) {
  AnimalMannequin* m = Rig();
  auto tee = Item<Game::ShirtAsset>(ItemCategoryType::Shirt, "tee_orange");
  ASSERT_TRUE(m->ApplyWearableAsset(tee, ItemCategoryType::Shirt, ItemCategoryType::Shirt));
  const auto arm = CharacterMannequin::GetSprite(tee->rightUpperHandGuid);
  // Without this check an arm sprite that failed to load would be null and would match two empty
  // arms below.
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->rHandSwitchable), arm);
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->lHandSwitchable), arm);
  // The left arm's entry holds the right arm's guid, so the record agrees with what is shown and
  // needs no separate left sprite.
  EXPECT_EQ(m->BodyWearCustomizedData().value("LHand", ""), tee->rightUpperHandGuid);
  // Categories the animal does not wear are refused.
  EXPECT_FALSE(m->ApplyWearableAsset(tee, ItemCategoryType::ShirtSleeve, ItemCategoryType::ShirtSleeve));
}

// Tries 24 seeds per type. The adult must show a beard for at least one of them, the toddler for
// none, so the adult half depends on the beard's odds: if it gets much rarer, 24 looks may no
// longer contain one.
TEST_F(AnimalMannequinTest, OnlyAnAdultsRandomLookMayGrowABeard) {
  struct Case {
    Game::CharacterType type;
    bool bearded;
  };
  for (const Case c : {Case{Game::CharacterType::AnimalAdult, true}, Case{Game::CharacterType::AnimalToddler, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    bool sawBeard = false;
    for (int seed = 0; seed < 24; ++seed) {
      // Seeding before the figure is built makes every look repeatable, including any random draw
      // made while building it.
      engine::Random::InitState(seed);
      // A new figure for each seed keeps a beard from one look from being counted in the next.
      AnimalMannequin* m = Rig(c.type);
      m->ApplyRandomAssets(*manager);
      if (CharacterMannequin::SpriteOf(m->beardSwitchable)) sawBeard = true;
      // Checked for each toddler look, because a guid could be set without a sprite being shown,
      // and sawBeard would miss that.
      if (!c.bearded) EXPECT_TRUE(m->beardGuid.empty());
    }
    EXPECT_EQ(sawBeard, c.bearded);
  }
}

TEST_F(AnimalMannequinTest, ARecordReopensWithItsGarmentsAndBothEars) {
  AnimalMannequin* m = Rig();
  auto tee = Item<Game::ShirtAsset>(ItemCategoryType::Shirt, "tee_purple");
  ASSERT_TRUE(m->ApplyWearableAsset(tee, ItemCategoryType::Shirt, ItemCategoryType::Shirt));
  ASSERT_TRUE(m->ApplyWearableAsset(Drapery(), ItemCategoryType::Drapery, ItemCategoryType::Drapery));
  auto ear = std::make_shared<Game::EarAsset>();
  // The ear borrows the guid of an eye sprite, since only a guid that resolves to a sprite is
  // needed to follow it from the figure to the record and back.
  ear->earGuid = Item<Game::EyeAsset>(ItemCategoryType::Eyes, "eye_star")->eyeBallGuid();
  ASSERT_TRUE(m->ApplyWearableAsset(ear, ItemCategoryType::Ear, ItemCategoryType::Ear));
  const auto data = m->GetCustomizableData();
  // The garment lives in a file of its own under this guid, apart from the slot's record, so it
  // has to exist before another figure can reopen it.
  ASSERT_TRUE(Exists(m->bodyWearCustomizedGuid));
  EXPECT_FALSE(data.node.contains("CharacterName"));

  AnimalMannequin* back = Rig();
  // Replaces the empty record that Rig gave, after Init has already run. The checks follow at
  // once, so setting a record on a finished figure must dress it without a second Init.
  back->SetCustomizableData(data.path, data.node);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->lHandSwitchable), CharacterMannequin::GetSprite(tee->rightUpperHandGuid));
  EXPECT_NE(CharacterMannequin::SpriteOf(back->drapeSwitchable), nullptr);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->lLegSwitchable), nullptr);
  const auto earSprite = CharacterMannequin::GetSprite(ear->earGuid);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->lEarSwitchable), earSprite);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->rEarSwitchable), earSprite);
}

}  // namespace

// The new-born animal's mannequin on its shipped template with its own items:
// a record reopens with the stored ear on both ears, its body and plain hair,
// and an unchosen horn is written as none.
namespace {

using Game::CharacterMannequin;
using Game::ItemCategoryType;

// Unlike the hand-built rig above, this fixture instantiates the template named by the new-born
// table, so the parts and their renderers come from the shipped data. Fresh with no argument gives
// an unstored figure, and with a record it reopens one.
class AnimalNewBornMannequinTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
    manager = engine::Assets::Load<Game::CharacterAssetManager>("tables/creator/AnimalNewBornAssetManager.json");
    ASSERT_NE(manager, nullptr);
  }
  Game::AnimalNewBornMannequin* Fresh(const json& record = json::object()) {
    auto* tpl = Game::AssetLoader::LoadCataloguedAsset<Game::AnimalNewBornMannequin>(manager->mannequinGuid);
    EXPECT_NE(tpl, nullptr);
    // ASSERT macros only work in functions returning void, so the failure is recorded with EXPECT
    // and the null handed back for the caller to check.
    if (!tpl) return nullptr;
    auto* m = engine::Instantiate(tpl);
    m->gameObject()->SetActive(true);
    // The record goes in before the item table and Init, so a reopened figure passes through the
    // same steps as a new one.
    m->SetCustomizableData("CustomCharacters/SLOT_8", record);
    m->SetMannequinData(*manager);
    m->Init();
    return m;
  }
  // Picks by position, not name, so the tests depend on the table's order and length: index 2 of
  // Hair needs at least three entries. An index past the end records a failure and returns null
  // instead of reading outside the list.
  std::shared_ptr<Game::WearableAsset> Item(ItemCategoryType type, int index) {
    const auto list = manager->GetAllWearableAssetsList(type);
    EXPECT_LT(index, static_cast<int>(list.size()));
    return index < static_cast<int>(list.size()) ? std::dynamic_pointer_cast<Game::WearableAsset>(list[index]) : nullptr;
  }
  std::shared_ptr<Game::CharacterAssetManager> manager;
};

TEST_F(AnimalNewBornMannequinTest, ARecordReopensWithTheStoredEarOnBothEarsItsBodyAndHair) {
  using T = ItemCategoryType;
  Game::AnimalNewBornMannequin* m = Fresh();
  ASSERT_NE(m, nullptr);
  for (auto [type, index] : {std::pair{T::Ear, 1}, std::pair{T::NewBornBody, 1}, std::pair{T::Hair, 2}})
    EXPECT_TRUE(m->ApplyWearableAsset(Item(type, index), type, type)) << static_cast<int>(type);
  // What a new-born animal does not wear is refused.
  EXPECT_FALSE(m->ApplyWearableAsset(Item(T::Ear, 0), T::Tail, T::Tail));
  // The item offered is the same ear type accepted above, so the refusal comes from the category
  // passed with it.
  EXPECT_FALSE(m->ApplyWearableAsset(Item(T::Ear, 0), T::Pacifier, T::Pacifier));
  const auto data = m->GetCustomizableData();
  // A horn is a part this animal can have, so leaving it unchosen still writes an entry. Tail and
  // pacifier are not, and their keys must be absent altogether.
  EXPECT_EQ(data.node["skin"]["hornHandler"].value("horn", ""), "none");
  EXPECT_EQ(data.node["skin"]["bodyHandler"].value("body", ""), m->bodyGuid);
  EXPECT_FALSE(data.node["skin"].contains("tailHandler"));
  EXPECT_FALSE(data.node["wearables"].contains("pacifier"));

  Game::AnimalNewBornMannequin* back = Fresh(data.node);
  const auto ear = CharacterMannequin::GetSprite(m->earGuid);
  // Guards the comparisons below: a null ear would equal the empty parts of a figure that restored
  // nothing.
  ASSERT_NE(ear, nullptr);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->lEarSwitchable), ear);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->rEarSwitchable), ear);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->bodySwitchable), CharacterMannequin::GetSprite(m->bodyGuid));
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->frontHair), CharacterMannequin::GetSprite(m->frontHairGuid));
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->hornSwitchable), nullptr);
}

}  // namespace
