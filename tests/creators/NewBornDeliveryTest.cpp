// The delivery room as a child plays it: through the first floor's door, the
// pregnant mother dragged onto the operation bed changes into the gown and
// the creator opens to make a new-born, which comes back lying in the cot and
// is still there after a restart. Also what other patients on the bed do,
// and the handed-back slot id read as untrusted.
#include <gtest/gtest.h>

#include <cmath>

#include "CreatorFixture.h"
#include "PaletteDrag.h"
#include "ShippedGuids.h"
#include "characters/CharacterBehaviour.h"
#include "characters/IGarment.h"
#include "characters/NewBornCharacter.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/palette/CharacterPalette.h"
#include "core/InteractiveSystem.h"
#include "creators/character/NewBornMannequin.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "hospital/IENewBornDelivery.h"
#include "objects/IEBed.h"

namespace {

using Game::IENewBornDelivery;

constexpr const char* kMother = "d693ca448070a90c4897d6f3dd5b593c";
constexpr const char* kGownPath = "prefabs/wearables/clothes/PatientGown.json";
constexpr const char* kFirstBaby = "NewBornCustomCharacters/SLOT_0";

class NewBornDeliveryTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
  }
  IENewBornDelivery* Delivery() const {
    Core::InteractiveSystem* room = Room();
    return room ? room->GetComponentInChildren<IENewBornDelivery>(true) : nullptr;
  }
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  engine::Vector2 Screen(engine::Vector3 world) const {
    return testing_support::ScreenOf(Room(), {world.x, world.y});
  }
  // A finger takes the character by its body and lets go over the bed.
  void DragOntoBed(Game::PaletteObject* who) {
    Game::IEBed* bed = Delivery()->operationBed.get();
    const engine::Vector2 from = Screen(who->Position() + engine::Vector3{0, 1.2f, 0});
    const engine::Vector2 to = Screen(bed->transform()->position() + engine::Vector3{0, 1.0f, 0});
    Run(json::array({{{"drag", {{from.x, from.y}, {to.x, to.y}}}, {"seconds", 0.6}}}));
  }
  static bool CollidersOn(Game::PaletteObject* who) {
    for (auto* c : who->GetComponentsInChildren<engine::Collider2D>(false))
      if (c->enabled()) return true;
    return false;
  }
  static std::string Worn(Game::CharacterBehaviour* who) {
    Game::IOSimple* w = who->wearablesData.bodyWearHandler.current.get();
    return w ? w->AssetPath() : "";
  }
};

TEST_F(NewBornDeliveryTest, APregnantMotherOnTheBedGivesBirthAndTheBabyStaysInTheCotAfterARestart) {
  // Up the lift's floor and through the door with the baby sign.
  OpenHospitalRoom("FirstFloor");
  TapObject("DeliveryDoorButton");
  ASSERT_TRUE(WaitScene("DeliveryRoom"));
  Seconds(1);
  IENewBornDelivery* delivery = Delivery();
  ASSERT_NE(delivery, nullptr);
  auto* mother = dynamic_cast<Game::CharacterBehaviour*>(Placed(kMother));
  ASSERT_NE(mother, nullptr);
  Game::IOSimple* outfit = mother->wearablesData.bodyWearHandler.current.get();
  ASSERT_NE(dynamic_cast<Game::IGarment*>(outfit), nullptr);
  ASSERT_TRUE(dynamic_cast<Game::IGarment*>(outfit)->IsPregnancyCloth());
  engine::Ref<Game::IOSimple> dropped(outfit);

  DragOntoBed(mother);
  ASSERT_TRUE(RunUntil([&] { return delivery->operationBed->GetCharacter() == mother; }, 5));
  ASSERT_TRUE(RunUntil([&] { return !CollidersOn(mother); }, 1)) << "held still once she lies on the bed";
  for (auto* c : mother->GetComponentsInChildren<engine::Collider2D>(false))
    if (c->enabled()) ADD_FAILURE() << c->gameObject()->GetName();
  // After the operation: the pregnancy clothes lie loose where they were let
  // go, she wears the gown, and the creator opens for a new-born.
  ASSERT_TRUE(RunUntil([&] { return Worn(mother) == kGownPath; }, 5));
  ASSERT_TRUE(dropped);
  EXPECT_TRUE(dropped->gameObject()->activeInHierarchy());
  EXPECT_NEAR(dropped->Position().x, delivery->pregnantClothDropPoint.x, 0.01f);
  EXPECT_EQ(EventTexts("Scene_Opened").back(), IENewBornDelivery::kAnalyticsCategory);
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Creator()->newBornOnly);
  for (const char* other : {"SlotCell_0", "PetSlotCell_0", "HumanToggle", "PetToggle", "PhotoButton", "SizeSmall"})
    EXPECT_FALSE(engine::ScriptRunner::FindActive(other)) << other << " in new-born mode";
  auto* baby = dynamic_cast<Game::NewBornMannequin*>(Editor()->character.get());
  ASSERT_NE(baby, nullptr);
  EXPECT_EQ(baby->CustomizedGuid(), kFirstBaby);
  Tap("RandomButton");
  EXPECT_FALSE(baby->bodyWearGuid.empty());

  // Back: the baby is saved and the room opens again with the baby in the cot.
  Back();
  ASSERT_TRUE(WaitScene("DeliveryRoom"));
  ASSERT_TRUE(Exists(kFirstBaby));
  delivery = Delivery();
  ASSERT_TRUE(RunUntil([&] { return delivery->cot->newBornCharacter.get() != nullptr; }, 10));
  EXPECT_EQ(delivery->cot->newBornCharacter->PreferredGuid(), kFirstBaby);
  {
    // The room baby's front hair takes the gradient the creator gave it.
    auto* born = dynamic_cast<Game::NewBornCharacter*>(delivery->cot->newBornCharacter.get());
    ASSERT_NE(born, nullptr);
    const json top = ReadJson(kFirstBaby)["skin"]["hairHandler"]["foreHairData"]["TopColor"];
    engine::MaterialPropertyBlock block;
    born->skinData.hairHandler.foreHair->GetPropertyBlock(block);
    ASSERT_TRUE(top.is_array());
    EXPECT_NEAR(block.GetColor("_TopColor").r, top[0].get<float>(), 1e-3f);
    EXPECT_NEAR(block.GetColor("_TopColor").g, top[1].get<float>(), 1e-3f);
  }
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(IENewBornDelivery::kNewBornGuidKey)) << "read once";
  mother = dynamic_cast<Game::CharacterBehaviour*>(Placed(kMother));
  ASSERT_NE(mother, nullptr);
  EXPECT_EQ(Worn(mother), kGownPath);
  ASSERT_TRUE(RunUntil([&] { return delivery->operationBed->GetCharacter() == mother; }, 5)) << "still on the bed";
  Seconds(7);
  EXPECT_EQ(ActiveScene(), "DeliveryRoom") << "no second birth while the baby is here";

  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  Restart();
  OpenHospitalRoom("DeliveryRoom");
  delivery = Delivery();
  ASSERT_TRUE(RunUntil([&] { return delivery->cot->newBornCharacter.get() != nullptr; }, 10));
  EXPECT_EQ(delivery->cot->newBornCharacter->PreferredGuid(), kFirstBaby);
}

// Other patients on the operation bed: an adult who is not pregnant is held
// still for the whole operation and the monitor plays, then she can be taken
// away; a toddler or a pet starts nothing; nobody leaves for the creator.
TEST_F(NewBornDeliveryTest, OnlyAPregnantAdultLeavesForTheCreator) {
  OpenHospitalRoom("DeliveryRoom");
  IENewBornDelivery* delivery = Delivery();
  ASSERT_NE(delivery, nullptr);
  struct Case {
    const char* guid;
    bool held;
  } cases[] = {{kGirl, true}, {kBaby, false}, {kPuppy, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    Game::IEBed* bed = delivery->operationBed.get();
    const engine::Vector3 onBed = bed->transform()->position() + engine::Vector3{0, 1.0f, 0};
    Game::PaletteObject* who = testing_support::DragOutOfPalette(Room(), Palette(), c.guid, onBed);
    ASSERT_NE(who, nullptr);
    Seconds(1);
    if (!c.held) {
      EXPECT_TRUE(CollidersOn(who));
      Seconds(6.5);
      EXPECT_EQ(ActiveScene(), "DeliveryRoom");
      continue;
    }
    ASSERT_EQ(bed->GetCharacter(), who);
    EXPECT_FALSE(CollidersOn(who));
    // The monitor plays once the first three seconds are over.
    ASSERT_TRUE(RunUntil([&] { return delivery->anim->GetCurrentAnimatorStateInfo(0).IsName("anim0"); }, 4));
    Seconds(1.5);
    EXPECT_FALSE(CollidersOn(who)) << "still held in the second half";
    ASSERT_TRUE(RunUntil([&] { return CollidersOn(who); }, 3)) << "free again after six seconds";
    EXPECT_EQ(ActiveScene(), "DeliveryRoom");
    EXPECT_FALSE(Exists(kFirstBaby));
    // Off the bed, so the next patient finds it free.
    const engine::Vector2 from = Screen(who->Position() + engine::Vector3{0, 0.3f, 0});
    const engine::Vector2 to = Screen({-3, -6, 0});
    Run(json::array({{{"drag", {{from.x, from.y}, {to.x, to.y}}}, {"seconds", 0.6}}}));
    Seconds(1);
    ASSERT_EQ(bed->GetCharacter(), nullptr);
  }
}

// The handed-back id is read once and only where the creator keeps
// new-borns: anything else, and an id nothing answers, still goes.
TEST_F(NewBornDeliveryTest, TheHandedBackIdIsConfinedAndAlwaysConsumed) {
  struct Case {
    const char* value;
    const char* confined;
  } cases[] = {{"", ""},
               {"none", ""},
               {"NewBornCustomCharacters/SLOT_3", "NewBornCustomCharacters/SLOT_3"},
               {"NewBornCustomCharacters/", ""},
               {"CustomCharacters/SLOT_0", ""},
               {"NewBornCustomCharacters/../prefs.json", ""},
               {"NewBornCustomCharacters/a/SLOT_0", ""},
               {"/etc/passwd", ""},
               {"../../NewBornCustomCharacters/SLOT_0", ""}};
  for (const Case& c : cases) EXPECT_EQ(IENewBornDelivery::ConfinedNewBornGuid(c.value), c.confined) << c.value;

  for (const char* value : {"NewBornCustomCharacters/SLOT_9", "../prefs.json"}) {
    SCOPED_TRACE(value);
    engine::PlayerPrefs::SetString(IENewBornDelivery::kNewBornGuidKey, value);
    OpenHospitalRoom("DeliveryRoom");
    Seconds(2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(IENewBornDelivery::kNewBornGuidKey));
    ASSERT_NE(Delivery(), nullptr);
    EXPECT_FALSE(Delivery()->HasNewBorn());
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
}

}  // namespace
