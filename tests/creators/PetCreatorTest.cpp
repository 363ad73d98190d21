// A child makes a pet: in the creator the pet toggle shows the pet slots; an
// empty slot, Random and back make a pet, which the palette's pet tab then
// offers in the PetClinic and which can be dragged into the room. And the
// pet mannequin's record rules on the shipped pet template with the shipped
// pet items: no "scarf", the drape's "" and "none", one ear sprite with the
// left ear's colour, and the sitting sprite kept through a reopen.
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatorFixture.h"
#include "PaletteDrag.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/PetBehaviour.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CharacterAssetDataBase.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/PetMannequin.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"
#include "objects/IOSimple.h"
#include "characters/wearables/skin/SkinColorText.h"

namespace {

using Game::CharacterMannequin;
using Game::ItemCategoryType;
using Game::PetMannequin;

constexpr const char* kPetManagerKey = "tables/creator/PetAssetManager.json";
// The same text serves as the slot's storage path, the mannequin's customized guid and the entry
// the palette lists, so each stage of the first test looks the pet up by it.
constexpr const char* kPetSlot = "CustomPets/SLOT_0";

class PetCreatorTest : public CreatorTest {
 protected:
  // Nothing on this chain is checked for null, so call it only once a building is open and its
  // room has a GameSystemHandler.
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  // Gives null both when no editor is open and when the figure in it is not a pet, so one null
  // check in the test covers both.
  PetMannequin* PetInHand() const { return Editor() ? dynamic_cast<PetMannequin*>(Editor()->character.get()) : nullptr; }
};

// Runs in two halves joined only by storage: the creator half ends with the slot's record written,
// and the room half must find the pet again from that record.
TEST_F(PetCreatorTest, APetMadeInTheCreatorIsOfferedByThePetTabAndWalksIntoThePetClinic) {
  VersionResetDone();
  BootToTownMap();
  OpenCreator();
  ASSERT_NE(engine::ScriptRunner::FindActive("PetToggle"), nullptr);
  Tap("PetToggle");
  // The cells are waited for rather than expected in the same frame as the tap on the toggle.
  ASSERT_TRUE(RunUntil([this] { return engine::ScriptRunner::FindActive("PetSlotCell_0") != nullptr; }));
  TapUI("PetSlotCell_0");
  ASSERT_TRUE(WaitPanel(true));
  PetMannequin* made = PetInHand();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->CustomizedGuid(), kPetSlot);
  Tap("RandomButton");
  EXPECT_FALSE(made->bodyIdleGuid.empty());
  EXPECT_FALSE(made->bodySitGuid.empty());
  BackToLists();
  ASSERT_TRUE(Exists(kPetSlot));
  // Read only after going back to the lists and seeing the slot exist. This copy is also what the
  // pet in the room is compared with at the end.
  const json slot = ReadJson(kPetSlot);
  EXPECT_FALSE(slot["wearables"].contains("scarf"));
  EXPECT_TRUE(slot["wearables"].contains("Shoes"));
  EXPECT_TRUE(slot["wearables"].contains("neckWear"));
  EXPECT_FALSE(slot.contains("CharacterName"));
  EXPECT_FALSE(slot.contains("CharacterHeight"));
  // The sitting sprite is stored beside the idle one under the skin's bodyHandler, and must match
  // what the mannequin held.
  EXPECT_EQ(slot["skin"]["bodyHandler"]["sit"], made->bodySitGuid);
  EXPECT_TRUE(Exists("CustomPets/Screenshots/SLOT_0.png"));

  // To the PetClinic: the pet tab offers the new pet, and it can be dragged in.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  PressPlay();
  Seconds(1);
  ASSERT_TRUE(OpenBuilding("PetClinic", "PetClinic"));
  Seconds(1);
  TapObject("ToggleButton");
  Seconds(1);
  TapObject("Category_pet");
  Seconds(0.5);
  const std::vector<std::string> petTab = Palette()->GetTab(Game::CharacterDatabase::Pet);
  EXPECT_NE(std::find(petTab.begin(), petTab.end(), kPetSlot), petTab.end());
  EXPECT_GT(petTab.size(), 1u) << "the town's own pets stay in the tab";
  Game::PaletteObject* placed =
      testing_support::DragOutOfPalette(Room(), Palette(), kPetSlot, engine::Vector3{0, -1.5f, 0});
  ASSERT_NE(placed, nullptr);
  Seconds(1.5);
  Game::PaletteObject* inRoom = Placed(kPetSlot);
  ASSERT_NE(inRoom, nullptr);
  // The cast tells a real pet from any other palette object that might carry the slot's guid.
  auto* pet = dynamic_cast<Game::PetBehaviour*>(inRoom);
  ASSERT_NE(pet, nullptr);
  // It wears the body the creator gave it.
  ASSERT_NE(pet->skinData.bodyHandler.bodyIdle.get(), nullptr);
  // A missing key reads as empty text here, and the next assert stops the test before that text is
  // used as a sprite guid.
  const std::string idle = slot["skin"]["bodyHandler"].value("idle", "");
  ASSERT_FALSE(idle.empty());
  EXPECT_EQ(pet->skinData.bodyHandler.bodyIdle->sprite(), CharacterMannequin::GetSprite(idle));
}

// Works on the mannequin directly, without the creator's screens: each test applies shipped items
// by name, takes the record, and where needed builds a second mannequin from it to see what
// survives.
class PetMannequinRecordTest : public CreatorTest {
 protected:
  // The base set-up runs first. A failed assert here is fatal, so gtest skips the test body and no
  // test runs with a null manager.
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
    manager = engine::Assets::Load<Game::CharacterAssetManager>(kPetManagerKey);
    ASSERT_NE(manager, nullptr);
  }
  // Builds a new mannequin from the shipped template on every call. The default empty record gives
  // a pet with nothing saved, while passing an earlier record plays the part of reopening the
  // slot.
  PetMannequin* Fresh(const json& record = json::object(), const std::string& slot = "CustomPets/SLOT_7") {
    auto* tpl = Game::AssetLoader::LoadCataloguedAsset<PetMannequin>(manager->mannequinGuid);
    // EXPECT and a null return, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_NE(tpl, nullptr);
    if (!tpl) return nullptr;
    auto* m = engine::Instantiate(tpl);
    m->gameObject()->SetActive(true);
    // The record and the manager are both handed over before Init, so Init runs with its data in
    // place.
    m->SetCustomizableData(slot, record);
    m->SetMannequinData(*manager);
    m->Init();
    return m;
  }
  template <class T>
  std::shared_ptr<T> Item(ItemCategoryType type, const std::string& name) {
    for (const auto& a : manager->GetAllWearableAssetsList(type))
      if (a->assetName == name) return std::dynamic_pointer_cast<T>(a);
    return nullptr;
  }
  // Applies the first item of the category whose asset name matches. An unknown name adds its own
  // failure, so a misspelt item is not mistaken for one the mannequin refused.
  bool Apply(PetMannequin* m, ItemCategoryType type, const std::string& name) {
    for (const auto& a : manager->GetAllWearableAssetsList(type))
      if (a->assetName == name) return m->ApplyWearableAsset(std::dynamic_pointer_cast<Game::WearableAsset>(a), type, type);
    ADD_FAILURE() << "no item " << name;
    return false;
  }
  std::shared_ptr<Game::CharacterAssetManager> manager;
};

TEST_F(PetMannequinRecordTest, ASavedPetReopenedAndSavedAgainKeepsItsSitSpriteShoesCollarAndDrape) {
  PetMannequin* m = Fresh();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(Apply(m, ItemCategoryType::PetBody, "ginger_coat"));
  ASSERT_TRUE(Apply(m, ItemCategoryType::PetShirt, "dog_shirt"));
  ASSERT_TRUE(Apply(m, ItemCategoryType::Shoes, "PetShoes"));
  ASSERT_TRUE(Apply(m, ItemCategoryType::NeckWear, "CollarRed"));
  const std::string sit = m->bodySitGuid;
  ASSERT_FALSE(sit.empty());
  // The two guids must differ, otherwise a reopen that put the idle sprite in the sitting one's
  // place would go unnoticed below.
  ASSERT_NE(sit, m->bodyIdleGuid);
  const auto first = m->GetCustomizableData();
  ASSERT_TRUE(Game::StorageManager::Write(first.path, first.node.dump()));
  EXPECT_FALSE(first.node["wearables"].contains("scarf"));

  // Passing the first path as well makes the second mannequin belong to the same slot.
  PetMannequin* again = Fresh(first.node, first.path);
  EXPECT_EQ(again->bodySitGuid, sit);
  // The renderer shows the idle sprite, so the sitting one can only be checked through its guid
  // and the record.
  EXPECT_EQ(CharacterMannequin::SpriteOf(again->bodySwitchable), CharacterMannequin::GetSprite(m->bodyIdleGuid));
  // The collar shows as its belt; the scarf renderer holds nothing.
  EXPECT_NE(CharacterMannequin::SpriteOf(again->neckWearBelt), nullptr);
  EXPECT_EQ(CharacterMannequin::SpriteOf(again->neckWear), nullptr);
  EXPECT_EQ(again->neckWearGuid, m->neckWearGuid);
  // One shoe item has to fill all four paws.
  for (const auto* shoe : {&again->rFrontShoe, &again->rBackShoe, &again->lFrontShoe, &again->lBackShoe})
    EXPECT_NE(CharacterMannequin::SpriteOf(*shoe), nullptr);
  EXPECT_NE(CharacterMannequin::SpriteOf(again->drapeWear), nullptr);
  const auto second = again->GetCustomizableData();
  EXPECT_EQ(second.node["skin"]["bodyHandler"]["sit"], sit);
  // The garment's parts are read from a stored entry of their own, found by
  // bodyWearCustomizedGuid, not from the slot's record.
  const json wear = ReadJson(again->bodyWearCustomizedGuid);
  EXPECT_TRUE(wear.contains("PetDrape"));
  EXPECT_TRUE(wear.contains("PetShirt"));
}

// The order of garments matters: dog_tee on a fresh pet, dog_shirt to bring a drape, dog_tee again
// to show that the drape stays, then "none" to take it off.
TEST_F(PetMannequinRecordTest, TheDrapesEmptyTextKeepsItAndNoneEmptiesIt) {
  PetMannequin* m = Fresh();
  // Whatever the template shows, even nothing, is the yardstick for the first garment.
  const auto before = CharacterMannequin::SpriteOf(m->drapeWear);
  // A garment without a drape: the drape stays as it was, unrecorded.
  ASSERT_TRUE(Apply(m, ItemCategoryType::PetShirt, "dog_tee"));
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->drapeWear), before);
  EXPECT_FALSE(m->BodyWearCustomizedData().contains("PetDrape"));
  ASSERT_TRUE(Apply(m, ItemCategoryType::PetShirt, "dog_shirt"));
  const auto drape = CharacterMannequin::SpriteOf(m->drapeWear);
  ASSERT_NE(drape, nullptr);
  // The same garment as at the start, but now over a visible drape: it must neither remove it nor
  // bring back the template's look.
  ASSERT_TRUE(Apply(m, ItemCategoryType::PetShirt, "dog_tee"));
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->drapeWear), drape);
  // "none" empties it and is written.
  ASSERT_TRUE(Apply(m, ItemCategoryType::PetShirt, "none"));
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->drapeWear), nullptr);
  // The default is empty text, so a missing key fails here instead of passing for "none".
  EXPECT_EQ(m->BodyWearCustomizedData().value("PetDrape", ""), "none");
}

TEST_F(PetMannequinRecordTest, EarsShareOneSpriteAndTheLeftEarsColourIsStored) {
  PetMannequin* m = Fresh();
  ASSERT_TRUE(Apply(m, ItemCategoryType::Ear, "ear_pointy"));
  const auto ear = CharacterMannequin::SpriteOf(m->lEarSwitchable);
  ASSERT_NE(ear, nullptr);
  EXPECT_EQ(CharacterMannequin::SpriteOf(m->rEarSwitchable), ear);
  // Only the left ear is tinted, so the stored colour can match only if it was taken from that
  // ear.
  CharacterMannequin::Tint(m->lEarSwitchable, engine::Color{0.2f, 0.4f, 0.6f, 1});
  const json record = m->GetCustomizableData().node;
  const json& node = record["skin"]["earHandler"];
  EXPECT_EQ(node.value("ear", ""), m->earGuid);
  // Both sides are compared as formatted text, which keeps float rounding out of the test.
  EXPECT_EQ(node.value("color", ""), Game::SkinColorText::Format(engine::Color{0.2f, 0.4f, 0.6f, 1}));
  // Reopened, both ears wear it with that colour.
  PetMannequin* back = Fresh(record);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->lEarSwitchable), ear);
  EXPECT_EQ(CharacterMannequin::SpriteOf(back->rEarSwitchable), ear);
  EXPECT_EQ(Game::SkinColorText::Format(CharacterMannequin::ColorOf(back->lEarSwitchable)), node.value("color", ""));
}

// CollarGreen is the counter-example: it must show a belt but no pendant, which proves the pendant
// comes from the collar and is not always there.
TEST_F(PetMannequinRecordTest, ACollarWithACharmShowsItsBeltAndItsPendant) {
  struct Case {
    const char* collar;
    bool charm;
  };
  for (const Case c : {Case{"CollarRed", true}, Case{"CollarBlue", true}, Case{"CollarGreen", false}}) {
    // Adds the collar's name to any failure inside this round of the loop.
    SCOPED_TRACE(c.collar);
    PetMannequin* m = Fresh();
    ASSERT_TRUE(Apply(m, ItemCategoryType::NeckWear, c.collar));
    // Chosen: the picture carries the charm under its belt.
    engine::SceneObject* preview = m->NeckWearPreview();
    ASSERT_NE(preview, nullptr);
    // The charm is a child object of the preview, so CollarRed gives one child and CollarGreen
    // none.
    EXPECT_EQ(preview->transform()->childCount(), c.charm ? 1 : 0);
    // Reopened: the belt and pendant renderers show them.
    PetMannequin* back = Fresh(m->GetCustomizableData().node);
    EXPECT_NE(CharacterMannequin::SpriteOf(back->neckWearBelt), nullptr);
    // Compares two truth values, so a pendant that appears without a charm fails just as a missing
    // one does.
    EXPECT_EQ(CharacterMannequin::SpriteOf(back->neckWearPendent) != nullptr, c.charm);
  }
}

TEST_F(PetMannequinRecordTest, AChosenCollarIsACopyThatReplacesTheOneBefore) {
  PetMannequin* m = Fresh();
  ASSERT_TRUE(Apply(m, ItemCategoryType::NeckWear, "CollarRed"));
  engine::SceneObject* first = m->NeckWearPreview();
  ASSERT_NE(first, nullptr);
  // Loads the shared template behind the chosen guid, only to have its object to compare the
  // preview with.
  auto* tpl = Game::AssetLoader::LoadCataloguedAsset<Game::IOSimple>(m->neckWearGuid);
  ASSERT_NE(tpl, nullptr);
  EXPECT_NE(first, tpl->gameObject()) << "never the shared template";
  ASSERT_TRUE(Apply(m, ItemCategoryType::NeckWear, "CollarBlue"));
  engine::SceneObject* second = m->NeckWearPreview();
  ASSERT_NE(second, nullptr);
  // From here the first preview is used only as an address to compare, never followed, since the
  // new collar replaces it.
  EXPECT_NE(second, first);
  int previews = 0;
  engine::Transform* anchor = m->newNeckWearParent->transform();
  // Counts by name, so other children under the anchor do not disturb the result.
  for (int i = 0; i < anchor->childCount(); ++i)
    if (anchor->GetChild(i)->gameObject()->GetName() == PetMannequin::kNeckWearPreviewName) ++previews;
  EXPECT_EQ(previews, 1) << "the collar before is gone";
  // Taking the collar off is itself an item: it goes through the same Apply, leaves no preview,
  // and is kept as the text "none" rather than an empty guid.
  ASSERT_TRUE(Apply(m, ItemCategoryType::NeckWear, "none"));
  EXPECT_EQ(m->NeckWearPreview(), nullptr);
  EXPECT_EQ(m->neckWearGuid, "none");
}

}  // namespace
