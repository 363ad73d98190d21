// The winter shop for real: the tap toy takes one picture per tap, not
// faster than one per half second, and turns into a snowman after the last;
// the packing table wraps a photo into a box that ignores taps while it rests
// there, survives leaving the room and opens into the photo with its
// picture; a box with nothing loadable inside opens into the funny effect;
// Santa has a gift ready at load and the next one 45 s after the last was
// taken, and eats food let go on his mouth; the dispenser fills an empty
// slot only; the ticket machine prints the ticket on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AppShellFixture.h"
#include "CharacterRoomFixture.h"
#include "LooseItem.h"
#include "foundation/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneLoader.h"
#include "objects/IOPhoto.h"
#include "props/IOToyCar.h"
#include "props/mechanics/IOAnimatedObjectSpawner.h"
#include "props/mechanics/IOGiftBox.h"
#include "props/mechanics/IOInstaniateOnTap.h"
#include "props/mechanics/IOPackingArea.h"
#include "props/mechanics/IOSanta.h"
#include "props/mechanics/IOTicketMachineAdvance.h"

namespace {

constexpr const char* kPlainPhoto = "8ce9621cc2634586a9c58a5aa64f1419";
constexpr const char* kToyCar = "bd9f340bb8b16a12b7877dcbc6218c3b";
constexpr const char* kApple = "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a01";

class WinterShopTest : public AppShellTest {
 protected:
  void OpenShop() {
    Game::GameManager::LoadScene("IceCreamShop", {{"sceneId", "premade_rooms/IceCreamShop"},
                                                  {"slotID", "premade_rooms/"},
                                                  {"playMode", true},
                                                  {"onlyPlayScene", false},
                                                  {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene("IceCreamShop"));
    Frames(5);
  }
  void LeaveAndReopen() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
    OpenShop();
  }
  template <class T>
  static T* Find(const std::string& name) {
    engine::SceneObject* o = engine::ScriptRunner::FindActive(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void TapAt(engine::Vector3 world) { TapScreen(Screen(world)); }
  // Presses `what`, carries it to the world point `to` and lets go there.
  void Carry(Core::IObject* what, engine::Vector3 to) {
    const engine::Vector2 a = Screen(what->transform()->position());
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    engine::Vector2 b = Screen(to);
    b.y += (what->Height() / 2 - what->elevationOffset) * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {a.x, a.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    steps.push_back({{"up", {b.x, b.y}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    Run(steps);
  }
  // The gift box resting on the packing table, or null.
  Game::IOGiftBox* OnTable(Game::IOPackingArea* table) const {
    for (auto& [key, o] : Room()->iObjects)
      if (auto* box = dynamic_cast<Game::IOGiftBox*>(o); box && box->Parent() == table) return box;
    return nullptr;
  }
  static int Played(const std::string& sound) {
    const auto& all = Game::SoundManager::Instance()->played();
    return static_cast<int>(std::count(all.begin(), all.end(), sound));
  }
};

TEST_F(WinterShopTest, AThreePictureTapToyTakesFourTapsAndRefusesATapWithinHalfASecond) {
  BootToTownMap();
  OpenShop();
  auto* toy = Find<Game::IOInstaniateOnTap>("SnowballToy");
  ASSERT_NE(toy, nullptr);
  ASSERT_EQ(toy->sprites.size(), 3u);
  const engine::Vector3 at = toy->transform()->position();
  for (int picture = 0; picture < 3; ++picture) {
    TapAt(toy->transform()->position());
    ASSERT_EQ(toy->index, picture + 1);
    EXPECT_EQ(toy->Renderer()->sprite(), toy->sprites[static_cast<size_t>(picture)]);
    // Too soon after the picture changed: refused (the last tap is not timed).
    if (picture < 2) {
      TapAt(toy->transform()->position());
      EXPECT_EQ(toy->index, picture + 1);
      Seconds(0.55);
    }
  }
  ASSERT_NE(Find<Game::IOInstaniateOnTap>("SnowballToy"), nullptr);
  TapAt(toy->transform()->position());
  Frames(2);
  EXPECT_EQ(Find<Game::IOInstaniateOnTap>("SnowballToy"), nullptr);
  Core::IObject* snowman = Named("Snowman");
  ASSERT_NE(snowman, nullptr);
  EXPECT_NEAR(snowman->transform()->position().x, at.x, 0.3f);
  // Gone from the room's file too: the snowman is kept instead.
  LeaveAndReopen();
  EXPECT_EQ(Find<Game::IOInstaniateOnTap>("SnowballToy"), nullptr);
  EXPECT_NE(Named("Snowman"), nullptr);
}

TEST_F(WinterShopTest, APackedPhotoStaysShutOnTheTableAndComesOutWithItsPictureAfterAReload) {
  BootToTownMap();
  OpenShop();
  auto* table = Find<Game::IOPackingArea>("PackingTable");
  ASSERT_NE(table, nullptr);
  // A box template that lists gifts of its own still opens into the photo.
  auto listed = engine::Assets::Load<engine::Prefab>("prefabs/winter/GiftBoxRed.json");
  ASSERT_NE(listed, nullptr);
  table->giftBoxes = {listed};

  // A photo with a picture of its own in storage.
  auto picture = std::make_shared<engine::Texture2D>(24, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) picture->SetPixel(x, y, engine::Color{1, 0.2f, 0.1f, 1});
  picture->Apply();
  const std::string file = "winter_test_SavedScreen.png";
  ASSERT_TRUE(Game::StorageManager::Write(file, picture->EncodeToPNG()));
  auto* photo = MakeLooseItem<Game::IOPhoto>(Room(), kPlainPhoto, {-1.5f, -8.3f, 7.2f});
  ASSERT_NE(photo, nullptr);
  photo->SetPhotoData(file, picture, {0, 0, 24, 16});
  Frames(30);

  const engine::Vector3 top = table->transform()->position() + engine::Vector3{0, 1.2f, 0};
  Carry(photo, top);
  Seconds(0.5);
  Game::IOGiftBox* box = OnTable(table);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Named("Photo"), nullptr);
  EXPECT_EQ(box->Parent(), table);
  EXPECT_EQ(box->packedGuid, kPlainPhoto);
  EXPECT_EQ(box->giftItemNode.value("spritePath", ""), file);

  // Resting on the table it stays shut.
  TapAt(box->transform()->position());
  Seconds(1.5);
  ASSERT_EQ(OnTable(table), box);
  EXPECT_FALSE(box->IsOpening());

  // Left on the table it is saved with the table and put back on it.
  LeaveAndReopen();
  table = Find<Game::IOPackingArea>("PackingTable");
  box = OnTable(table);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->packedGuid, kPlainPhoto);
  Carry(box, {-1.5f, -8.5f, 0});
  ASSERT_NE(box->Parent(), table);
  engine::Ref<Game::IOGiftBox> opened(box);
  TapAt(box->transform()->position());
  Seconds(1.5);
  EXPECT_EQ(opened.get(), nullptr);
  auto* back = dynamic_cast<Game::IOPhoto*>(Named("Photo"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->photoUrl, file);
  ASSERT_NE(back->PhotoRenderer()->sprite(), nullptr);
  EXPECT_EQ(back->PhotoRenderer()->sprite()->texture()->width(), 24);
}

TEST_F(WinterShopTest, AGiftBoxWithNothingLoadableInsideOpensIntoTheFunnyEffect) {
  BootToTownMap();
  OpenShop();
  struct Case {
    const char* box;
    std::vector<std::string> gifts;
  };
  // A GUID no catalogue lists, and no gifts at all.
  for (const Case& c : {Case{"GiftBoxRed", {"00000000deadbeef00000000deadbeef"}}, Case{"GiftBoxGreen", {}}}) {
    SCOPED_TRACE(c.box);
    auto* box = Find<Game::IOGiftBox>(c.box);
    ASSERT_NE(box, nullptr);
    box->giftGuids = c.gifts;
    // Brought into view.
    box->transform()->SetPosition({-2.5f, -8.3f, 7.2f});
    Frames(2);
    const size_t objects = Room()->iObjects.size();
    const int mocked = Played("sfx_gift mocking");
    TapAt(box->transform()->position());
    Seconds(0.5);
    ASSERT_TRUE(Find<Game::IOGiftBox>(c.box) != nullptr);
    // Tapped again while it opens: still one opening.
    TapAt(box->transform()->position());
    Seconds(0.8);
    EXPECT_EQ(Find<Game::IOGiftBox>(c.box), nullptr);
    EXPECT_NE(engine::ScriptRunner::FindActive("FunnyEffect"), nullptr);
    EXPECT_EQ(Played("sfx_gift mocking"), mocked + 1);
    EXPECT_EQ(Room()->iObjects.size(), objects - 1);
  }
}

TEST_F(WinterShopTest, SantaHasAGiftReadyAtLoadAndTheNextOneFortyFiveSecondsAfterTheLastIsTaken) {
  BootToTownMap();
  OpenShop();
  auto* santa = Find<Game::IOSanta>("Santa");
  ASSERT_NE(santa, nullptr);
  engine::Transform* ready = santa->giftReadyTransform.get();
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(ready->gameObject()->activeSelf());
  EXPECT_FALSE(santa->canvas->activeSelf());

  const engine::Vector3 at = santa->transform()->position();
  TapAt(at);
  Core::IObject* gift = santa->WaitingGift();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->transform()->parent(), santa->giftParent.get());
  // A waiting gift blocks taps: no laugh, no second gift.
  const int laughs = Played("sfx_santa laugh");
  TapAt(at);
  EXPECT_EQ(Played("sfx_santa laugh"), laughs);
  EXPECT_EQ(santa->WaitingGift(), gift);

  const float before = engine::Time::time();
  Carry(gift, {-1.5f, -8.5f, 0});
  ASSERT_EQ(santa->WaitingGift(), nullptr);
  // Counted from the moment the gift left his hands.
  EXPECT_GE(santa->nextGiftTimer, before + 45.0f);
  EXPECT_LE(santa->nextGiftTimer, engine::Time::time() + 45.0f);
  EXPECT_FALSE(ready->gameObject()->activeSelf());
  EXPECT_TRUE(santa->canvas->activeSelf());
  // Before the 45 s are up he laughs.
  TapAt(at);
  EXPECT_EQ(Played("sfx_santa laugh"), laughs + 1);
  EXPECT_EQ(santa->WaitingGift(), nullptr);
  Seconds(santa->nextGiftTimer - engine::Time::time() - 0.3f);
  EXPECT_FALSE(santa->isGiftReady());
  EXPECT_GT(santa->TimerFill(), 0.9f);
  TapAt(at);
  EXPECT_EQ(Played("sfx_santa laugh"), laughs + 2);
  EXPECT_EQ(santa->WaitingGift(), nullptr);
  Seconds(0.4);
  EXPECT_TRUE(santa->isGiftReady());
  EXPECT_TRUE(ready->gameObject()->activeSelf());
  TapAt(at);
  EXPECT_NE(santa->WaitingGift(), nullptr);
}

TEST_F(WinterShopTest, SantaEatsFoodLetGoOnHisMouthButNotOnHisBelly) {
  BootToTownMap();
  OpenShop();
  auto* santa = Find<Game::IOSanta>("Santa");
  ASSERT_NE(santa, nullptr);
  const engine::Vector3 mouth = santa->InteracteeCollider()->bounds().center;
  const engine::Vector3 belly = santa->transform()->position() + engine::Vector3{0, -0.9f, 0};
  struct Case {
    const char* where;
    engine::Vector3 at;
    bool eaten;
  };
  for (const Case& c : {Case{"mouth", mouth, true}, Case{"belly", belly, false}}) {
    SCOPED_TRACE(c.where);
    auto* apple = MakeLooseItem<Game::IOSimple>(Room(), kApple, {-1.5f, -8.5f, 7.2f});
    ASSERT_NE(apple, nullptr);
    Frames(30);
    engine::Ref<Core::IObject> food(apple);
    // Let go with its middle over the spot.
    Carry(apple, c.at - engine::Vector3{0, apple->Height() / 2, 0});
    Seconds(0.7);
    EXPECT_EQ(food.get() == nullptr, c.eaten);
  }
}

TEST_F(WinterShopTest, TheDispenserFillsOnlyAnEmptySlotWithTheItemItsArrowsSelect) {
  BootToTownMap();
  OpenShop();
  auto* dispenser = Find<Game::IOAnimatedObjectSpawner>("Dispenser");
  ASSERT_NE(dispenser, nullptr);
  ASSERT_EQ(dispenser->currentIndex, -1);
  // One step forward from a random pick selects the first item.
  TapObject("DispenserRight");
  EXPECT_EQ(dispenser->currentIndex, 0);
  EXPECT_EQ(dispenser->itemRenderer->sprite(), dispenser->itemSprites[0]);

  // Another object in the slot: a tap does nothing.
  Core::IObject* duck = Named("GiftBoxGreen");
  ASSERT_NE(duck, nullptr);
  duck->transform()->SetParent(dispenser->slot.get(), true);
  const size_t objects = Room()->iObjects.size();
  TapAt(dispenser->transform()->position());
  Seconds(0.7);
  EXPECT_EQ(dispenser->_child.get(), nullptr);
  EXPECT_EQ(Room()->iObjects.size(), objects);

  duck->SetParent(nullptr, nullptr);
  TapAt(dispenser->transform()->position());
  Seconds(0.7);
  Core::IObject* hat = dispenser->_child.get();
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->GetName(), "WinterHatRed");
  EXPECT_EQ(hat->Parent(), dispenser);
  // Registered once the move-in ends; a full slot takes no second item.
  EXPECT_EQ(Room()->iObjects.size(), objects + 1);
  TapAt(dispenser->transform()->position());
  Seconds(0.7);
  EXPECT_EQ(dispenser->_child.get(), hat);
  EXPECT_EQ(Room()->iObjects.size(), objects + 1);
  // Taken out, the slot is free again.
  Carry(hat, {-1.5f, -8.5f, 0});
  EXPECT_EQ(dispenser->_child.get(), nullptr);
}

TEST_F(WinterShopTest, TheTicketMachineCyclesItsDisplayAndPrintsTheTicketOnShowASecondAfterATap) {
  BootToTownMap();
  OpenShop();
  auto* machine = Find<Game::IOTicketMachineAdvance>("TicketMachine");
  ASSERT_NE(machine, nullptr);
  ASSERT_EQ(machine->spritesOfTicket.size(), 3u);
  // Brought into view.
  machine->transform()->SetPosition({4.0f, -5.9f, 8.6f});
  // The first ticket shows once; then the others take turns, two seconds each.
  // Sampled half-way through each showing.
  Seconds(1.0);
  std::vector<int> shown{machine->shown};
  for (int i = 0; i < 4; ++i) {
    Seconds(2.0);
    shown.push_back(machine->shown);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 1, 2}));
  EXPECT_EQ(machine->displayRenderer->sprite(), machine->spritesOfTicket[2]);

  // Tapped with the third on show; half a second later the display moves on.
  Seconds(0.5);
  auto printed = [&] {
    std::vector<Core::IObject*> out;
    for (auto& [key, o] : Room()->iObjects)
      if (o->Parent() == machine) out.push_back(o);
    return out;
  };
  TapAt(machine->transform()->position());
  Seconds(0.8);
  EXPECT_TRUE(printed().empty());
  Seconds(0.4);
  const auto tickets = printed();
  ASSERT_EQ(tickets.size(), 1u);
  // The display had moved on to the second ticket by the time it printed.
  EXPECT_EQ(tickets[0]->GetName(), "TicketPink");
}

// Wrapping destroys what was set down, so the packing table never takes a
// character, nor a car with one riding on it.
class WinterShopPacking : public CharacterRoomTest {};

TEST_F(WinterShopPacking, ACharacterOrACarCarryingOneIsNotWrappedButAnEmptyCarIs) {
  OpenRoom("IceCreamShop");
  engine::SceneObject* found = engine::ScriptRunner::FindActive("PackingTable");
  auto* table = found ? found->GetComponent<Game::IOPackingArea>() : nullptr;
  ASSERT_NE(table, nullptr);
  const engine::Vector3 top = table->transform()->position() + engine::Vector3{0, 1.0f, 0};
  Game::PaletteObject* boy = PlaceCharacter(kBoy, top);
  ASSERT_NE(boy, nullptr);
  EXPECT_NE(boy->Parent(), table);
  EXPECT_FALSE(table->OnHandleInteractee(boy));

  // Let go over the table.
  auto* car = MakeItem<Game::IOToyCar>(kToyCar, top);
  ASSERT_NE(car, nullptr);
  engine::Ref<Game::IOToyCar> alive(car);
  boy->SetParent(car, car->transform());
  EXPECT_FALSE(table->OnHandleInteractee(car));
  Seconds(0.5);
  EXPECT_NE(alive.get(), nullptr);

  boy->SetParent(nullptr, nullptr);
  EXPECT_TRUE(table->OnHandleInteractee(car));
  Seconds(0.5);
  EXPECT_EQ(alive.get(), nullptr);
  Game::IOGiftBox* box = nullptr;
  for (auto& [key, o] : room->iObjects)
    if (auto* b = dynamic_cast<Game::IOGiftBox*>(o); b && b->Parent() == table) box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->packedGuid, kToyCar);
}

}  // namespace
