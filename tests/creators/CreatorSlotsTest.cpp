// The creator's slots and what a save writes: slot ids, the slot file with
// its body-wear file and picture, reset, the sizes, the sleeve choice, and
// stored files that are broken, too many or out of their folders.
#include <gtest/gtest.h>

#include "CreatorFixture.h"
#include "creators/character/CharacterAssetDataBase.h"
#include "creators/character/RecyclingList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace {

class CreatorSlotsTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
  }
  // A stored slot the way the creator writes it.
  static void PutSlot(const std::string& id, const std::string& name) {
    json record = {{"wearables", json::object()}, {"skin", json::object()}, {"MannequinGuid", ShippedMannequinGuid()},
                   {"CharacterName", name}, {"CharacterHeight", 1}, {"PrefabGuid", "700da09c159579ad065487d646df2ba5"}};
    ASSERT_TRUE(Game::StorageManager::Write(id, record.dump()));
  }
  static void PutPicture(const std::string& path, int w, int h) {
    engine::Texture2D tex(w, h);
    tex.Apply();
    ASSERT_TRUE(Game::StorageManager::Write(path, tex.EncodeToPNG()));
  }
  static std::string ShippedMannequinGuid() {
    auto m = engine::Assets::Load<Game::CharacterAssetManager>(Game::CharacterAssetManager::kAdultKey);
    return m ? m->mannequinGuid : "";
  }
};

TEST_F(CreatorSlotsTest, ANewSlotTakesTheLowestFreeNumberAndBackSavesItWithItsPicture) {
  // Empty folder: SLOT_0.
  OpenCreator();
  EXPECT_EQ(Creator()->NewSlotId(System::CustomCharacterPath), "CustomCharacters/SLOT_0");
  EXPECT_EQ(Creator()->NewSlotId(System::CustomPetPath), "CustomPets/SLOT_0");
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));

  PutSlot("CustomCharacters/SLOT_0", "Ada");
  PutSlot("CustomCharacters/SLOT_2", "Bea");
  OpenCreator();
  // The two stored slots fill the first two cells; the third is empty.
  auto* cell2 = Part("SlotCell_2")->gameObject()->GetComponent<Game::CharacterSlotCell>();
  ASSERT_NE(cell2, nullptr);
  EXPECT_EQ(cell2->currentMannequin.get(), nullptr);
  EXPECT_EQ(Part("SlotCell_1")->gameObject()->GetComponent<Game::CharacterSlotCell>()->currentMannequin->CharacterName(),
            "Bea");
  TapSlot(2);
  EXPECT_EQ(InHand()->CustomizedGuid(), "CustomCharacters/SLOT_1");
  BackToLists();
  EXPECT_TRUE(Exists("CustomCharacters/SLOT_1"));
  EXPECT_TRUE(Exists("CustomCharacters/Screenshots/SLOT_1.png"));
  // The picture is the character camera's, at the manager's size.
  auto bytes = Game::StorageManager::ReadBytesNow("CustomCharacters/Screenshots/SLOT_1.png");
  ASSERT_TRUE(bytes);
  auto picture = engine::Texture2D::LoadImage(*bytes);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 300);
  EXPECT_EQ(picture->height(), 512);
}

TEST_F(CreatorSlotsTest, AnUnchangedMannequinWritesNullPartsAndItsOwnBodyWearFileWhichResetDeletes) {
  OpenCreator();
  TapSlot(0);
  BackToLists();
  const json slot = ReadJson("CustomCharacters/SLOT_0");
  for (const char* k : {"headWear", "eyeWear", "footWear", "neckWear", "purseWear"}) EXPECT_TRUE(slot["wearables"][k].is_null()) << k;
  for (const char* k : {"mouthHandler", "noseHandler", "faceHandler", "eyebrowHandler", "beardHandler", "wingHandler", "tailHandler"})
    EXPECT_TRUE(slot["skin"][k].is_null()) << k;
  EXPECT_TRUE(slot["skin"]["eyeHandler"]["eyeBall"].is_null());
  EXPECT_TRUE(slot["skin"]["hairHandler"]["foreHair"].is_null());
  EXPECT_EQ(slot["CharacterHeight"], 1);
  EXPECT_EQ(slot["MannequinGuid"], ShippedMannequinGuid());
  const std::string bodyWear = slot["wearables"]["bodyWear"].value("guid", "");
  ASSERT_EQ(bodyWear.rfind("BodyWear/", 0), 0u) << bodyWear;
  const json file = ReadJson(bodyWear);
  EXPECT_EQ(file, json({{"PreferredGuid", bodyWear}, {"PrefabGuid", "77eae178f6b2b6478db871bf9fad39e7"}}));

  // Saved again (the green button) the body wear keeps its path.
  TapSlot(0);
  Tap("SaveButton");
  ASSERT_TRUE(WaitPanel(false));
  EXPECT_EQ(ReadJson("CustomCharacters/SLOT_0")["wearables"]["bodyWear"]["guid"], bodyWear);

  // Reset removes both files; the fresh figure keeps the slot.
  TapSlot(0);
  Tap("ResetButton");
  EXPECT_FALSE(Exists("CustomCharacters/SLOT_0"));
  EXPECT_FALSE(Exists(bodyWear));
  EXPECT_EQ(InHand()->CustomizedGuid(), "CustomCharacters/SLOT_0");
}

TEST_F(CreatorSlotsTest, SaveWritesNothingWithoutACharacterAndThenTheSlotThePaletteRecordAndTheLook) {
  OpenCreator();
  events.clear();
  Editor()->SaveData();
  EXPECT_FALSE(Exists("CharacterPalette.json"));
  EXPECT_TRUE(EventsNamed(Game::AnalyticsManager::CleanName("Character Creator")).empty());

  TapSlot(0);
  Tap("SaveButton");
  ASSERT_TRUE(WaitPanel(false));
  const json slot = ReadJson("CustomCharacters/SLOT_0");
  const json palette = ReadJson("CharacterPalette.json");
  ASSERT_TRUE(palette.contains("CustomCharacters/SLOT_0"));
  // The palette's record is the mannequin record alone; the slot file adds
  // the room template.
  EXPECT_FALSE(palette["CustomCharacters/SLOT_0"].contains("PrefabGuid"));
  EXPECT_EQ(slot["PrefabGuid"], "700da09c159579ad065487d646df2ba5");
  json withoutTemplate = slot;
  withoutTemplate.erase("PrefabGuid");
  EXPECT_EQ(palette["CustomCharacters/SLOT_0"], withoutTemplate);
  EXPECT_FALSE(EventsNamed(Game::AnalyticsManager::CleanName("Character Creator")).empty());
  EXPECT_EQ(engine::PlayerPrefs::GetString(System::kNewBornGuidKey, ""), "");
}

TEST_F(CreatorSlotsTest, SizesAndTheLeftSleeveAreKeptWithTheSlot) {
  OpenCreator();
  TapSlot(0);
  const float sizes[] = {0.8f, 0.9f, 1.0f};
  const char* buttons[] = {"SizeSmall", "SizeMedium", "SizeLarge"};
  for (int i = 0; i < 3; ++i) {
    Tap(buttons[i]);
    EXPECT_FLOAT_EQ(InHand()->characterHeight, sizes[i]) << buttons[i];
  }
  Tap("SizeSmall");
  // Clothes, then sleeves: the sleeve choice opens and the panel grows.
  Tap("Category_9");
  EXPECT_FLOAT_EQ(Editor()->clothesPanel->sizeDelta().y, Game::CharacterCreator::kClosedWingPanelHeight);
  Tap("SubCategory_25");
  EXPECT_TRUE(Editor()->dressWingPanel->activeSelf());
  EXPECT_FLOAT_EQ(Editor()->clothesPanel->sizeDelta().y, Game::CharacterCreator::kOpenWingPanelHeight);
  Tap("SleeveLeft");
  EXPECT_EQ(InHand()->shirtSleeveWing, Game::SleeveWing::Left);
  auto right = Game::CharacterMannequin::SpriteOf(InHand()->rUHandSwitchable);
  Tap("ItemCell_1");
  EXPECT_EQ(Game::CharacterMannequin::SpriteOf(InHand()->rUHandSwitchable), right);
  const auto left = Game::CharacterMannequin::SpriteOf(InHand()->lUHandSwitchable);
  EXPECT_NE(left, right);
  Tap("SubCategory_7");
  EXPECT_FALSE(Editor()->dressWingPanel->activeSelf());
  EXPECT_FLOAT_EQ(Editor()->clothesPanel->sizeDelta().y, Game::CharacterCreator::kClosedWingPanelHeight);
  BackToLists();
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));

  // Reopened: the left arm as saved, the right as it was, the small size.
  OpenCreator();
  TapSlot(0);
  EXPECT_FLOAT_EQ(InHand()->characterHeight, 0.8f);
  EXPECT_EQ(Game::CharacterMannequin::SpriteOf(InHand()->lUHandSwitchable), left);
  EXPECT_EQ(Game::CharacterMannequin::SpriteOf(InHand()->rUHandSwitchable), right);
}

TEST_F(CreatorSlotsTest, BrokenSurplusAndMisplacedFilesNeverReachAWrongSlot) {
  // Slot 1 is broken: slot 2 keeps its own picture all the same.
  PutSlot("CustomCharacters/SLOT_0", "Ada");
  ASSERT_TRUE(Game::StorageManager::Write("CustomCharacters/SLOT_1", "{\"wearables\": [[[["));
  PutSlot("CustomCharacters/SLOT_2", "Cleo");
  PutPicture("CustomCharacters/Screenshots/SLOT_2.png", 30, 51);
  // A record whose body wear points out of its folder.
  json outside = ReadJson("CustomCharacters/SLOT_0");
  outside["wearables"]["bodyWear"] = {{"guid", "../prefs.json"}};
  ASSERT_TRUE(Game::StorageManager::Write("CustomCharacters/SLOT_3", outside.dump()));
  // More slots than the list holds.
  for (int i = 4; i < 56; ++i) PutSlot("CustomCharacters/SLOT_" + std::to_string(i), "Extra");
  OpenCreator();
  EXPECT_TRUE(Exists("CustomCharacters/SLOT_1.corrupt"));
  ASSERT_EQ(Creator()->characterMannequinsArray.size(), 50u);
  EXPECT_EQ(Creator()->characterMannequinsArray[1]->CharacterName(), "Cleo");
  ASSERT_NE(Creator()->characterScreenshotArray[1], nullptr);
  EXPECT_EQ(Creator()->characterScreenshotArray[1]->width(), 30);
  EXPECT_EQ(Creator()->characterScreenshotArray[0], nullptr);
  EXPECT_TRUE(log.Contains("is not a body-wear file"));
  EXPECT_TRUE(log.Contains("more than 50 slots"));
  for (const auto& m : Creator()->characterMannequinsArray) EXPECT_NE(m.get(), nullptr);
}

}  // namespace
