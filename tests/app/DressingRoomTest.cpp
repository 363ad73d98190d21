// The dressing room ClothesShop: hat and wig stands, the changing booth with
// its interiors and the tattoo station.
#include <gtest/gtest.h>

#include "PaletteDrag.h"
#include "ShippedRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/IOChair.h"
#include "props/IEBodywearHanger.h"
#include "props/IEGreenRoom.h"
#include "props/IEHeadWearHanger.h"
#include "props/IETattooMachine.h"
#include "props/IEToggleButtonGroup.h"
#include "props/IEWigHanger.h"
#include "props/IOToggleButton.h"
#include "props/scene/IOObstructTapInput.h"
#include "props/scene/OnTapRevealUFOBed.h"
#include "ShippedGuids.h"

namespace {
// Drives the shop through simulated touches and checks both the live objects and the room's saved
// JSON. The fixture opens the shop and waits out the booth's opening swap, so a test starts with
// the booth at rest. Tests then look things up by type and name, tap or carry them, let time pass
// and read the result. Timing matters throughout: a check made during a swap or while the tattoo
// machine works means something else than the same check afterwards.
constexpr const char* kShirtGuid = "6b8823cf72ed8635fcd03fcd058e9477";
// The booth swaps its interior once as the room opens.
constexpr double kSwapSeconds = 4.6;

class DressingRoomTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    NoCharactersStanding();
    OpenShop();
  }
  // Also used to come back after leaving, so that the swap on opening is over before anything is
  // looked up or tapped again.
  void OpenShop() {
    Open("ClothesShop");
    Seconds(kSwapSeconds);
  }
  template <class T>
  T* Find(const std::string& name) const {
    // The true takes in inactive objects as well, and the first one matching both type and name
    // wins; with no match the result is null, which callers assert on.
    for (auto* t : Room()->GetComponentsInChildren<T>(true))
      if (t->GetName() == name) return t;
    return nullptr;
  }
  // Presses on `what` and carries it to the world point, then lets go.
  void CarryTo(const std::string& what, engine::Vector2 to) {
    float x0 = 0, y0 = 0;
    // A fatal assertion in a helper ends only the helper: the test is marked failed but runs on
    // after the call.
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(what, x0, y0)) << what;
    CarryFrom({x0, y0}, to);
  }
  // From a screen point to a world point.
  void CarryFrom(engine::Vector2 from, engine::Vector2 to) {
    // The two points are in different spaces: from is already in screen pixels, while to is in
    // world units and is converted with the camera as it stands before the press.
    const float x0 = from.x, y0 = from.y;
    const engine::Vector2 s = testing_support::ScreenOf(Room(), to);
    nlohmann::json steps = nlohmann::json::array({{{"down", {x0, y0}}, {"id", 0}}});
    // Ten equal moves make it a drag and not a jump: from x 100 to 300 the finger passes 120, 140
    // and so on, and the tenth move lands exactly on 300.
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {x0 + (s.x - x0) * i / 10, y0 + (s.y - y0) * i / 10}}, {"id", 0}});
    // The finger rests at the target for 20 frames before it lifts, and 60 more frames let the
    // thing settle, so callers can check straight away.
    steps.push_back({{"frames", 20}});
    steps.push_back({{"up", {s.x, s.y}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    Run(steps);
  }
};

TEST_F(DressingRoomTest, AFullHatStandRefusesAHatAndTakingTheWigOffLeavesTheStandBald) {
  auto* hats = Find<Game::IEHeadWearHanger>("HatStand");
  auto* wigs = Find<Game::IEWigHanger>("WigStand");
  ASSERT_NE(hats, nullptr);
  ASSERT_NE(wigs, nullptr);
  ASSERT_NE(hats->Child(), nullptr);
  EXPECT_EQ(hats->Child()->GetName(), "SunHat");
  ASSERT_NE(wigs->Child(), nullptr);
  ASSERT_NE(wigs->frontHair.get(), nullptr);
  EXPECT_NE(wigs->frontHair->sprite(), nullptr) << "the stand's head shows the wig";

  DragOnto("Hat", "HatStand");
  Core::IObject* hat = Named("Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_NE(hat->Parent(), hats) << "a full stand takes no second hat";
  EXPECT_EQ(hats->Child()->GetName(), "SunHat");

  // The wig is let go at a world point away from the stand; both hair sprites on the stand's head
  // must go with it.
  CarryTo("CurlyWig", {-3.5f, -7.6f});
  EXPECT_EQ(wigs->Child(), nullptr);
  EXPECT_EQ(wigs->frontHair->sprite(), nullptr);
  EXPECT_EQ(wigs->backHair->sprite(), nullptr);

  LeaveToTown();
  // An empty stand keeps its own entry in the save and only lacks the child key, which is why name
  // is checked beside it.
  const nlohmann::json items = SavedRoom("ClothesShop")["SceneItems"];
  EXPECT_FALSE(items["WigStand"].contains("child"));
  EXPECT_EQ(items["WigStand"]["name"], "WigStand");
  EXPECT_EQ(items["HatStand"]["child"]["name"], "SunHat");
}

TEST_F(DressingRoomTest, TapsDuringASwapAreIgnoredAndTheBoothSavesOneEntryPerEntity) {
  auto* booth = Find<Game::IEGreenRoom>("ChangingBooth");
  ASSERT_NE(booth, nullptr);
  ASSERT_EQ(booth->rooms.size(), 2u);
  engine::SceneObject* interiorA = booth->rooms[0].get();
  ASSERT_NE(interiorA, nullptr);
  ASSERT_FALSE(booth->IsSwapping());
  EXPECT_EQ(booth->currentRoom.get(), interiorA);

  TapObject("InteriorButtonB");
  // Half a second is well inside the swap, so the next tap surely arrives while it runs.
  Seconds(0.5);
  EXPECT_TRUE(booth->IsSwapping());
  // A tap on the first button meanwhile changes nothing.
  TapObject("InteriorButtonA");
  Seconds(kSwapSeconds);
  EXPECT_FALSE(booth->IsSwapping());
  ASSERT_NE(booth->currentRoom.get(), nullptr);
  // Had the second tap been taken or kept for later, the booth would have ended on the first
  // interior again.
  EXPECT_EQ(booth->currentRoom->GetName(), "InteriorB");
  EXPECT_FALSE(interiorA->activeSelf());
  EXPECT_EQ(booth->buttonGroup->lastClickedButton->GetName(), "InteriorButtonB");

  LeaveToTown();
  // The booth saves its children by position: an empty one holds its place as null, so the indexes
  // below stay fixed.
  const nlohmann::json children = SavedRoom("ClothesShop")["SceneItems"]["ChangingBooth"]["children"];
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0]["name"], "GarmentHanger");
  EXPECT_EQ(children[0]["child"]["guid"], kShirtGuid);
  EXPECT_TRUE(children[1].is_null()) << "the booth's hat stand is empty";
  EXPECT_TRUE(children[2].is_null()) << "the button row writes no record";

  // The hanger is looked up afresh in the reopened room, and the shirt is recognised by its prefab
  // GUID.
  OpenShop();
  auto* hanger = Find<Game::IEBodywearHanger>("GarmentHanger");
  ASSERT_NE(hanger, nullptr);
  ASSERT_NE(hanger->Child(), nullptr);
  EXPECT_EQ(hanger->Child()->PrefabGuid(), kShirtGuid);
}

TEST_F(DressingRoomTest, WhileTheBoothSwapsAPressOnItsHangerLiftsNothing) {
  auto* booth = Find<Game::IEGreenRoom>("ChangingBooth");
  auto* hanger = Find<Game::IEBodywearHanger>("GarmentHanger");
  ASSERT_NE(booth, nullptr);
  ASSERT_NE(hanger, nullptr);
  ASSERT_NE(booth->blocker.get(), nullptr);
  ASSERT_NE(hanger->Child(), nullptr);
  // The name is kept so the same shirt can be pressed twice, once during the swap and once after
  // it.
  const std::string shirt = hanger->Child()->GetName();
  EXPECT_FALSE(booth->blocker->activeSelf());

  TapObject("InteriorButtonB");
  Seconds(0.5);
  ASSERT_TRUE(booth->IsSwapping());
  EXPECT_TRUE(booth->blocker->activeSelf());
  CarryTo(shirt, {1.5f, -7.6f});
  // The swap must outlast the whole drag, otherwise a shirt still on its hanger would prove
  // nothing.
  EXPECT_TRUE(booth->IsSwapping());
  ASSERT_NE(hanger->Child(), nullptr) << "the sheet over the booth keeps the shirt on its hanger";
  EXPECT_EQ(hanger->Child()->GetName(), shirt);

  Seconds(kSwapSeconds);
  EXPECT_FALSE(booth->blocker->activeSelf());
  // The same drag to the same point as before, so the finished swap is what makes the difference.
  CarryTo(shirt, {1.5f, -7.6f});
  EXPECT_EQ(hanger->Child(), nullptr) << "once the swap is over the shirt comes off";
}

// The booth's sheet laid over it by hand: taps stop at it either way; a
// press pans the room, or with blockAllInputs off reaches what is below.
class InputBlockerTest : public DressingRoomTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InputBlockerTest, TapsNeverPassAndPressesPassOnlyWhenAllowed) {
  const bool blockAll = GetParam();
  auto* booth = Find<Game::IEGreenRoom>("ChangingBooth");
  auto* hanger = Find<Game::IEBodywearHanger>("GarmentHanger");
  ASSERT_NE(booth, nullptr);
  auto* sheet = booth->blocker->GetComponent<Game::IOObstructTapInput>();
  ASSERT_NE(sheet, nullptr);
  sheet->blockAllInputs = blockAll;
  // The sheet is switched on with no swap running, so a swap that starts later can only mean the
  // tap got through.
  booth->blocker->SetActive(true);
  Frames(1);

  TapObject("InteriorButtonB");
  Seconds(0.5);
  EXPECT_FALSE(booth->IsSwapping()) << "the tap stopped at the sheet";
  EXPECT_EQ(booth->buttonGroup->lastClickedButton->GetName(), "InteriorButtonA");

  ASSERT_NE(hanger->Child(), nullptr);
  CarryTo(hanger->Child()->GetName(), {1.5f, -7.6f});
  // With blockAll true the shirt must still hang there; with false the press reaches it and the
  // hanger ends up empty.
  EXPECT_EQ(hanger->Child() != nullptr, blockAll);
}

// Bool() runs the test with false and then true, and the lambda turns each into a readable test
// name.
INSTANTIATE_TEST_SUITE_P(Presses, InputBlockerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PansTheRoom" : "ReachBelow"; });

TEST_F(DressingRoomTest, TheUFOBedComesOutWhenTheFifthDifferentPieceIsFound) {
  auto* bed = Find<Game::OnTapRevealUFOBed>("UFOBed");
  ASSERT_NE(bed, nullptr);
  ASSERT_EQ(bed->pieces.size(), 5u);
  engine::SceneObject* ufo = bed->UFO.get();
  ASSERT_NE(ufo, nullptr);
  EXPECT_FALSE(ufo->activeSelf());
  auto outline = [&](int i) {
    // Each piece sits under its outline, so the outline's renderer is on the piece's parent; it
    // turns white once the piece is found.
    return bed->pieces[static_cast<size_t>(i)]->transform()->parent()->gameObject()->GetComponent<engine::SpriteRenderer>();
  };
  for (int i = 0; i < 4; ++i) TapObject("Outline" + std::to_string(i));
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(bed->pieces[static_cast<size_t>(i)]->activeSelf()) << i;
    EXPECT_EQ(outline(i)->color(), engine::Color::white()) << i;
  }
  EXPECT_NE(outline(4)->color(), engine::Color::white());
  // A piece already found counts no second time.
  TapObject("Outline0");
  // Five taps have been made by now but only four different pieces found, so the count stays at 4
  // and the UFO stays hidden.
  EXPECT_EQ(bed->tapCount, 4);
  EXPECT_FALSE(ufo->activeSelf());

  TapObject("Outline4");
  EXPECT_EQ(bed->tapCount, 5);
  EXPECT_TRUE(ufo->activeSelf());
  ASSERT_NE(bed->UFOChair.get(), nullptr);
  EXPECT_EQ(bed->UFOChair->ISystem(), Room()) << "the bed's seat belongs to the room";
}

struct SitterCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  bool leavesEarly;
  bool tattooed;
};

class TattooTest : public DressingRoomTest, public ::testing::WithParamInterface<SitterCase> {};

TEST_P(TattooTest, TheTattooGoesOnlyOnASitterWhoStaysTheSecond) {
  const SitterCase c = GetParam();
  auto* machine = Find<Game::IETattooMachine>("TattooMachine");
  auto* chair = Find<Game::IOChair>("TattooChair");
  ASSERT_NE(machine, nullptr);
  ASSERT_NE(chair, nullptr);
  auto* palette = Room()->Handler<Game::GameSystemHandler>()->palette.get();
  // He is let go half a unit above the chair's position; the cast gives null if what came out is
  // no CharacterBehaviour, and the assertion below catches that.
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(
      testing_support::DragOutOfPalette(Room(), palette, kBoy, chair->Position() + engine::Vector3{0, 0.5f, 0}));
  ASSERT_NE(boy, nullptr);
  Seconds(1.5);
  ASSERT_EQ(boy->Parent(), chair);
  // The machine must already know its sitter before the button is tapped.
  ASSERT_EQ(machine->character.get(), boy);

  TapObject("TattooGo");
  EXPECT_TRUE(machine->IsWorking());
  if (c.leavesEarly) {
    const engine::Vector3 at = boy->Position();
    // The press goes 0.3 above his position, and the drag drops him on the floor while the machine
    // is still at work.
    CarryFrom(testing_support::ScreenOf(Room(), {at.x, at.y + 0.3f}), {2.0f, -7.6f});
    EXPECT_NE(boy->Parent(), chair);
  }
  // Longer than the second the machine needs, so it has stopped in both cases, whether or not the
  // sitter stayed.
  Seconds(2.0);
  EXPECT_FALSE(machine->IsWorking());
  engine::SpriteRenderer* face = boy->skinData.faceTattoHandler.renderers.front().get();
  ASSERT_NE(face, nullptr);
  // A tattoo counts as shown only when its object is active and has a sprite; either one alone
  // would leave the face bare.
  const bool shows = face->gameObject()->activeSelf() && face->sprite() != nullptr;
  EXPECT_EQ(shows, c.tattooed);
}

INSTANTIATE_TEST_SUITE_P(Sitters, TattooTest,
                         ::testing::Values(SitterCase{"Stays", false, true}, SitterCase{"LeavesWithinASecond", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
