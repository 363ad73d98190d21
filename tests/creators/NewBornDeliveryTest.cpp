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
  EXPECT_FALSE(engine::ScriptRunner::FindActive("SlotCell_0")) << "no slot lists in new-born mode";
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

}  // namespace
