// The creator's list of saved designs: a child who made two shirts finds
// both in the list, picks the older one, changes it and goes back; the shop's
// stand shows the change, and after a restart the list still holds both.
#include <gtest/gtest.h>

#include "ObjectCreatorFixture.h"
#include "creators/object/ObjectCreatorSlotCell.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using SavedDesignsRoadTest = ObjectCreatorTest;

constexpr const char* kFirst = "ObjectCreator/Shirt/Shirt_0";
constexpr const char* kSecond = "ObjectCreator/Shirt/Shirt_1";

// The slot's picture, plus or pencil when it is shown, else null.
engine::SceneObject* Mark(const std::string& slot, const std::string& mark) {
  engine::SceneObject* cell = engine::ScriptRunner::FindActive(slot);
  engine::SceneObject* o = cell ? cell->Find(mark) : nullptr;
  return o && o->activeInHierarchy() ? o : nullptr;
}

std::string Bytes(const std::string& name) {
  return Game::StorageManager::ReadNow(name, "");
}

TEST_F(SavedDesignsRoadTest, TwoShirtsAreListedAndTheOnePickedIsChangedOnItsStand) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  // The first shirt, then taken off its stand onto the shopper.
  TapObject("ShirtDisplayStand");
  ASSERT_TRUE(WaitCreator());
  TapCell("Item_1");
  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Seconds(1);
  Core::IObject* first = Stand("ShirtDisplayStand")->createdObject.get();
  ASSERT_NE(first, nullptr);
  first->gameObject()->SetName("FirstShirt");
  DragOnto("FirstShirt", "Shopper");
  ASSERT_EQ(Stand("ShirtDisplayStand")->createdObject.get(), nullptr);

  // The second shirt from the empty stand: the list shows the first one and
  // this one, marked as the one being made.
  TapObject("ShirtDisplayStand");
  ASSERT_TRUE(WaitCreator());
  ASSERT_EQ(Design()->CustomizedGuid(), kSecond);
  ASSERT_NE(Part("Slot_Shirt_0"), nullptr);
  ASSERT_NE(Part("Slot_Shirt_1"), nullptr);
  EXPECT_NE(Mark("Slot_Shirt_0", "Picture"), nullptr);  // its stored picture
  EXPECT_NE(Mark("Slot_Shirt_1", "Plus"), nullptr);
  TapCell("Item_2");
  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Seconds(1);
  ASSERT_NE(Stand("ShirtDisplayStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("ShirtDisplayStand")->objectPath, kSecond);
  const std::string before = Bytes("ObjectCreator/Shirt/Sprites/Shirt_1/Shirt.png");
  ASSERT_FALSE(before.empty());

  // From the design sign a new shirt opens; the list holds both saved ones.
  TapObject("DesignButton");
  ASSERT_TRUE(RunUntil([this] { return Creator() && Creator()->isReady && Part("ChooseShirt"); }));
  Seconds(0.5);
  TapUI("ChooseShirt");
  ASSERT_TRUE(WaitCreator());
  EXPECT_EQ(Design()->CustomizedGuid(), "ObjectCreator/Shirt/Shirt_2");
  ASSERT_NE(Part("Slot_Shirt_0"), nullptr);
  ASSERT_NE(Part("Slot_Shirt_1"), nullptr);
  ASSERT_NE(Part("Slot_Shirt_2"), nullptr);

  // The second shirt is picked: it comes onto the stand as it was saved,
  // and the untouched new one is not kept.
  TapCell("Slot_Shirt_1");
  ASSERT_TRUE(WaitCreator());
  auto* shirt = dynamic_cast<Game::ClothCreatorObject*>(Design());
  ASSERT_NE(shirt, nullptr);
  EXPECT_EQ(shirt->CustomizedGuid(), kSecond);
  EXPECT_NE(Mark("Slot_Shirt_1", "Edit"), nullptr);
  EXPECT_EQ(Part("Slot_Shirt_2"), nullptr);
  EXPECT_FALSE(Exists("ObjectCreator/Shirt/Shirt_2"));
  // Only one design stands on the stand once the other has gone.
  ASSERT_TRUE(RunUntil([this] {
    int designs = 0;
    for (auto* o : Creator()->transform()->gameObject()->GetComponentsInChildren<Game::INewCreatorObject>()) designs += o != nullptr;
    return designs == 1;
  }));

  // A pattern, then back: the stand shows the changed shirt.
  TapCell("Category_1");
  TapCell("Item_1");
  EXPECT_TRUE(shirt->FindPart("Shirt")->look.pattern != nullptr);
  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Seconds(1);
  ASSERT_NE(Stand("ShirtDisplayStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("ShirtDisplayStand")->createdObject->CustomizedGuid(), kSecond);
  EXPECT_NE(Bytes("ObjectCreator/Shirt/Sprites/Shirt_1/Shirt.png"), before);
  // Nothing new arrived in the shop: the picked shirt is on its stand only.
  int copies = 0;
  for (auto& [key, o] : Room()->iObjects)
    if (o && o->CustomizedGuid() == kSecond) ++copies;
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(WornBy(kFirst, "Shopper"));

  // After a restart the list still holds both.
  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1);
  TapObject("DesignButton");
  ASSERT_TRUE(RunUntil([this] { return Creator() && Creator()->isReady && Part("ChooseShirt"); }));
  Seconds(0.5);
  TapUI("ChooseShirt");
  ASSERT_TRUE(WaitCreator());
  EXPECT_NE(Mark("Slot_Shirt_0", "Picture"), nullptr);
  EXPECT_NE(Mark("Slot_Shirt_1", "Picture"), nullptr);
  EXPECT_EQ(Creator()->StoredDesigns(Game::EntityType::Shirt), (std::vector<std::string>{kFirst, kSecond}));

  // The strip shows the new design; a drag along it brings the first one
  // into view, and a tap opens it.
  auto inView = [this](const char* slot) {
    engine::Canvas::ForceUpdateCanvases();
    auto* strip = dynamic_cast<engine::RectTransform*>(Part("SavedDesigns"));
    auto* cell = dynamic_cast<engine::RectTransform*>(Part(slot));
    if (!strip || !cell) return false;
    const auto s = strip->worldRect(), c = cell->worldRect();
    return c.xMin() >= s.xMin() - 0.5f && c.xMax() <= s.xMax() + 0.5f;
  };
  ASSERT_TRUE(inView("Slot_Shirt_2"));
  ASSERT_FALSE(inView("Slot_Shirt_0"));
  const auto strip = dynamic_cast<engine::RectTransform*>(Part("SavedDesigns"))->worldRect();
  const float x = strip.xMin() + strip.width * 0.2f, y = strip.y + strip.height / 2;
  Run({{{"drag", {{x, y}, {x + strip.width, y}}}, {"seconds", 0.5}}});
  ASSERT_TRUE(RunUntil([&] { return inView("Slot_Shirt_0"); }, 3));
  Seconds(1);
  TapCell("Slot_Shirt_0");
  ASSERT_TRUE(WaitCreator());
  EXPECT_EQ(Design()->CustomizedGuid(), kFirst);
}

// Switching hats in the list: the changed hat on the stand is kept with its
// picture, the picked one comes on unchanged and keeps its picture byte for
// byte.
TEST_F(SavedDesignsRoadTest, AChangedHatIsKeptWhenAnotherIsPickedFromTheList) {
  BootToTownMap();
  OpenCreator(Game::EntityType::Hat, "ObjectCreator/Hat/Hat_0");
  TapCell("Item_2");
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  const std::string first = Bytes("ObjectCreator/Hat/Sprites/Hat_0.png");
  ASSERT_FALSE(first.empty());

  OpenCreator(Game::EntityType::Hat, "ObjectCreator/Hat/Hat_1");
  EXPECT_NE(Mark("Slot_Hat_0", "Picture"), nullptr);
  EXPECT_NE(Mark("Slot_Hat_1", "Plus"), nullptr);
  TapCell("Item_1");
  TapCell("Slot_Hat_0");
  ASSERT_TRUE(WaitCreator());
  EXPECT_EQ(Design()->CustomizedGuid(), "ObjectCreator/Hat/Hat_0");
  const std::string second = Bytes("ObjectCreator/Hat/Sprites/Hat_1.png");
  EXPECT_FALSE(second.empty());
  EXPECT_NE(second, first);
  EXPECT_NE(Mark("Slot_Hat_1", "Picture"), nullptr);
  EXPECT_NE(Mark("Slot_Hat_0", "Edit"), nullptr);
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(Bytes("ObjectCreator/Hat/Sprites/Hat_0.png"), first);
  EXPECT_EQ(Bytes("ObjectCreator/Hat/Sprites/Hat_1.png"), second);
}

// The list is in number order (Shirt_10 after Shirt_2) and holds designs
// only: no pictures, no other files.
TEST_F(SavedDesignsRoadTest, TheListHoldsStoredDesignsInNumberOrder) {
  BootToTownMap();
  for (const char* f : {"Shirt_10", "Shirt_2", "Shirt_x", "Shirt_2.png", "Shirt_", "Hat_0"})
    ASSERT_TRUE(Game::StorageManager::Write(std::string("ObjectCreator/Shirt/") + f, "{}"));
  ASSERT_TRUE(Game::StorageManager::Write("ObjectCreator/Shirt/Sprites/Shirt_3/Shirt.png", "x"));
  EXPECT_EQ(ObjectCreatorInteractiveSystem::StoredDesigns(Game::EntityType::Shirt),
            (std::vector<std::string>{"ObjectCreator/Shirt/Shirt_2", "ObjectCreator/Shirt/Shirt_10"}));
  EXPECT_TRUE(ObjectCreatorInteractiveSystem::StoredDesigns(Game::EntityType::Hat).empty());
}

}  // namespace
