// The pet clinic's dog and cat played with screen pointers: dragging, the
// run off the drop, eating from the mouth, the poop area, sitting on a head
// through a reload, the collar machine and the pet records.
#include <gtest/gtest.h>

#include <cmath>

#include "LooseItem.h"
#include "PaletteDrag.h"
#include "ShippedRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/CharacterHead.h"
#include "characters/CharacterThoughtBubble.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "characters/PetBehaviour.h"
#include "characters/PetBeltMaker.h"
#include "characters/PetMouth.h"
#include "characters/palette/CharacterPalette.h"
#include "engine/render/SpriteRenderer.h"
#include "creators/play/GameSystemHandler.h"
#include "hospital/IOPoop.h"
#include "objects/IOEatable.h"
#include "characters/wearables/skin/SkinColorText.h"
#include "characters/wearables/wear/Mannequin.h"
#include "characters/wearables/wear/PetBodyWear.h"
#include "characters/wearables/wear/PetFootWear.h"
#include "ShippedGuids.h"

namespace {

// These GUIDs have to match the shipped assets. The pets are looked up among the room's placed
// characters, and the other items by their prefab GUID, so a changed asset id shows up as a null
// pointer in the tests.
constexpr const char* kDog = "1cf679124c5718c0c187a2fcbe430c5f";
constexpr const char* kCat = "b07bf6ebc9f3e1fcd2907fcb9a5d1426";
constexpr const char* kPartyHat = "61b482c68e3a25971e080e50500d494c";
constexpr const char* kRedCollar = "1137bcb48a77ef825bca399127fbeb80";
constexpr const char* kBone = "1e1c2dd71979915b8000796a0608d45b";
constexpr const char* kDogShirt = "bd56e4baa7814d8ea0f8981f37dd3b39";
constexpr const char* kCatShirt = "5f00497df49c4cb0bce9b89e1fba1d3c";
constexpr const char* kPetShoes = "10347b329bdd462da0e3a58b7d1c8693";

// Tests steer the pets through screen pointers wherever they can, and read the result from the
// live objects. Pointers into the room stop being valid when it is left, so tests that reopen it
// look the pet up again.
class PetRoomTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    Open("PetClinic");
    Seconds(0.5);
  }
  // Null both when the character is not in the room and when it is there but is no pet, so callers
  // check the result before using it.
  Game::PetBehaviour* Pet(const char* guid) const { return dynamic_cast<Game::PetBehaviour*>(Placed(guid)); }
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  engine::Vector2 Screen(engine::Vector3 world) const { return testing_support::ScreenOf(Room(), {world.x, world.y}); }
  // Presses on `o`, glides it in ten steps until its centre is at `to`
  // (world; a held object rides above the finger) and lets go there.
  void Carry(Core::IObject* o, engine::Vector3 to, bool letGo = true) {
    const engine::Vector3 from = o->Position();
    // Turns the wanted centre into the finger's position. An object 1 unit high with an offset of
    // 0.8 needs the finger 0.3 below the target, since 0.5 - 0.8 = -0.3.
    to.y += o->Height() / 2 - o->elevationOffset;
    const engine::Vector2 a = Screen(from);
    nlohmann::json steps = nlohmann::json::array({{{"down", {a.x, a.y}}, {"id", 0}}});
    // Step i lies i tenths of the way along, and two frames follow each, so the object is dragged
    // through the places between and sees a direction of movement instead of one jump.
    for (int i = 1; i <= 10; ++i) {
      const engine::Vector2 p = Screen(from + (to - from) * (i / 10.0f));
      steps.push_back({{"move", {p.x, p.y}}, {"id", 0}});
      steps.push_back({{"frames", 2}});
    }
    // The finger rests for 30 frames so that the held object can catch up before it is let go or
    // looked at.
    steps.push_back({{"frames", 30}});
    const engine::Vector2 b = Screen(to);
    // Without the release, finger 0 stays down and the test can inspect the held state; LetGo then
    // sends the missing up.
    if (letGo) steps.push_back({{"up", {b.x, b.y}}, {"id", 0}});
    Run(steps);
  }
  // Lets go of `o` where the finger holds it.
  void LetGo(Core::IObject* o) {
    // Uses the same offset as Carry, so the finger goes up where it already is and the release
    // adds no movement of its own.
    engine::Vector3 at = o->Position();
    at.y += o->Height() / 2 - o->elevationOffset;
    const engine::Vector2 b = Screen(at);
    Run({{{"up", {b.x, b.y}}, {"id", 0}}});
  }
  Core::IObject* MakeLooseItemForTest(const std::string& guid) {
    return MakeLooseItem<Core::IObject>(Room(), guid, {1.0f, -8.5f, 7.0f});
  }
  // The room's active loose item of an asset.
  Core::IObject* Loose(const char* guid) const {
    // Something worn or held has a parent and is passed over, so a null result also proves that an
    // item has been taken up. With several matches the first one found is returned.
    for (auto* o : Room()->GetComponentsInChildren<Core::IObject>())
      if (o->PrefabGuid() == guid && o->gameObject()->activeInHierarchy() && !o->Parent()) return o;
    return nullptr;
  }
  template <class T>
  int CountOf() const {
    // Inactive objects are left out, so the number reflects what is present in the room and not
    // what is merely stored there.
    int n = 0;
    for (auto* t : Room()->GetComponentsInChildren<T>()) n += t->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

TEST_F(PetRoomTest, ADraggedPetFacesTheWayItMovesWalksBelowTheFloorLineAndFloatsAbove) {
  // The finger is not lifted between the two drags, because the facing and the animations checked
  // here belong to a pet being carried.
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  Seconds(0.5);
  const engine::Vector3 start = dog->Position();
  Carry(dog, {start.x + 2.5f, -8.6f, start.z}, false);
  // The unflipped picture faces left: a scale of -1 mirrors it to the right, and 1 is the plain
  // one.
  EXPECT_EQ(dog->LocalScale().x, -1.0f) << "dragged right it faces right";
  EXPECT_LT(dog->LocalPosition().y, Game::PetBehaviour::kGroundCenter);
  EXPECT_EQ(dog->lastAnimation, "Walking");
  Carry(dog, {dog->Position().x - 1.5f, -5.5f, start.z}, false);
  EXPECT_EQ(dog->LocalScale().x, 1.0f) << "dragged left it faces left";
  // The height relative to kGroundCenter picks the animation: below it the pet walks, above it the
  // pet floats.
  EXPECT_GT(dog->LocalPosition().y, Game::PetBehaviour::kGroundCenter);
  EXPECT_EQ(dog->lastAnimation, "Floating_2");
  LetGo(dog);
}

// The first drop starts a run, and the second one, within the same minute, must not. The distance
// is chosen by the pet, so the test checks a range.
TEST_F(PetRoomTest, DroppedOnTheFloorAPetRunsThreeToFiveUnitsOnceAndNotAgainForAMinute) {
  Game::PetBehaviour* cat = Pet(kCat);
  ASSERT_NE(cat, nullptr);
  // A little to the left: it faces left, with nothing to sit on along its way.
  Carry(cat, {3.8f, -8.6f, cat->Position().z});
  // Read directly after the drop, before the run has covered any real distance, as the start for
  // measuring it.
  const float x0 = cat->Position().x;
  EXPECT_EQ(cat->GetCurrentAnimState(), Game::AnimState::Running);
  EXPECT_EQ(cat->lastAnimation, "Running");
  Frames(6);
  // A running pet cannot be picked up.
  EXPECT_EQ(cat->OnPointerDown({cat->Position().x, cat->Position().y}, 3), nullptr);
  // Read the moment the run ends, before the pet settles on what it reached.
  ASSERT_TRUE(RunUntil([&] { return cat->GetCurrentAnimState() != Game::AnimState::Running; }, 3));
  const float run = std::fabs(cat->Position().x - x0);
  // The bounds are 3 and 5 units with 0.1 to spare on each side, for the frame in which the run
  // starts or ends.
  EXPECT_GE(run, 2.9f);
  EXPECT_LE(run, 5.1f);
  EXPECT_NE(cat->GetCurrentAnimState(), Game::AnimState::Running);

  // Put down on a clear bit of floor again within the minute: it stays.
  Seconds(0.5);
  // Only seconds have passed since the first run, so the pause of a minute is still in force.
  Carry(cat, {6.0f, -8.6f, cat->Position().z});
  const float x1 = cat->Position().x;
  Seconds(2.5);
  // 2.5 s would be enough for a new run to show, and the position must not have moved by even a
  // thousandth of a unit.
  EXPECT_NEAR(cat->Position().x, x1, 1e-3f) << cat->lastAnimation << " " << cat->Position().y;
  EXPECT_NE(cat->GetCurrentAnimState(), Game::AnimState::Running);
}

TEST_F(PetRoomTest, FoodOnAPetsMouthIsEatenAndGoneAQuarterSecondLater) {
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  Seconds(2.5);
  auto* mouth = dog->GetComponentInChildren<Game::PetMouth>();
  ASSERT_NE(mouth, nullptr);
  auto* bone = dynamic_cast<Game::IOEatable*>(Named("Bone"));
  ASSERT_NE(bone, nullptr);
  // The reference turns false once the food is destroyed. The raw pointer would not show that, so
  // the checks after the drop use only this one.
  engine::Ref<Game::IOEatable> food(bone);
  const engine::Vector3 at = mouth->transform()->position();
  Carry(bone, at);
  // Two frames are far less than the 0.25 s delay: the pet is already chewing while the food still
  // exists.
  Frames(2);
  ASSERT_TRUE(food) << "eaten, not yet gone";
  EXPECT_EQ(dog->lastAnimation, "Eating_2");
  // Just past the 0.25 s after which the food is removed.
  Seconds(0.3);
  EXPECT_FALSE(food) << "gone 0.25 s after the drop";
}

TEST_F(PetRoomTest, APetDroppedOnThePoopAreaPoopsTwoSecondsLaterAndThePoopStaysPut) {
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  engine::Transform* areaT = Part("PoopArea");
  ASSERT_NE(areaT, nullptr);
  // Taken before the drop, so poop that is already in the room does not disturb the count.
  const int before = CountOf<Game::IOPoop>();
  Carry(dog, areaT->position() + engine::Vector3{0, 0.2f, 0});
  EXPECT_EQ(dog->GetCurrentAnimState(), Game::AnimState::Pooping);
  EXPECT_EQ(dog->CurrentStateName(), "Stand");
  // The two waits enclose the 2 s delay: at 1.8 s there is nothing new yet, and at 2.7 s there is
  // exactly one more.
  Seconds(1.8);
  EXPECT_EQ(CountOf<Game::IOPoop>(), before) << "not before 2 s";
  Seconds(0.9);
  ASSERT_EQ(CountOf<Game::IOPoop>(), before + 1);
  auto poops = Room()->GetComponentsInChildren<Game::IOPoop>();
  // The newest poop is taken to be the last in the list, which holds as long as it is added behind
  // the room's other children.
  Game::IOPoop* poop = poops.back();
  EXPECT_TRUE(poop->isStatic);
  EXPECT_EQ(poop->ISystem(), Room());
  // The pose ends by itself once the poop is there; the test does not touch the pet in between.
  EXPECT_EQ(dog->GetCurrentAnimState(), Game::AnimState::None);
}

TEST_F(PetRoomTest, APetSittingOnAHeadIsBackOnThatHeadAfterTheRoomIsReopened) {
  // The girl is pulled out of the palette first to provide a head in this room. She has to be
  // saved along with it, or the cat would have nothing to return to.
  Game::PaletteObject* girl = testing_support::DragOutOfPalette(Room(), Palette(), kGirl, {0.8f, -8.6f, 8.0f});
  ASSERT_NE(girl, nullptr);
  Seconds(1.5);
  auto* head = girl->GetComponentInChildren<Game::CharacterHead>();
  ASSERT_NE(head, nullptr);
  Game::PetBehaviour* cat = Pet(kCat);
  ASSERT_NE(cat, nullptr);
  // Aims 0.4 above the head's origin, so the cat is let go over the head and not over her body.
  Carry(cat, head->transform()->position() + engine::Vector3{0, 0.4f, 0});
  Seconds(0.5);
  ASSERT_EQ(cat->Parent(), head);
  EXPECT_EQ(cat->CurrentStateName(), "Sit");

  LeaveToTown();
  Open("PetClinic");
  Seconds(0.6);
  cat = Pet(kCat);
  ASSERT_NE(cat, nullptr);
  ASSERT_NE(cat->Parent(), nullptr);
  EXPECT_NE(dynamic_cast<Game::CharacterHead*>(cat->Parent()), nullptr);
  // The head answers with the GUID of the character it belongs to, which shows that the cat is
  // back on the same girl and not just on some head.
  EXPECT_EQ(cat->Parent()->GetPrefabGuidForStaticObject(), kGirl);
  EXPECT_EQ(cat->CurrentStateName(), "Sit");
}

TEST_F(PetRoomTest, TheBeltMakerSpinsThreeSecondsThenStopsOnASlotAndIgnoresASecondSwipe) {
  auto* maker = dynamic_cast<Game::PetBeltMaker*>(Named("PetBeltMaker"));
  ASSERT_NE(maker, nullptr);
  const engine::Vector3 c = maker->Position();
  // The swipe runs one unit across the machine's centre, from left to right; the second one uses
  // the same two points in reverse.
  const engine::Vector2 a = Screen(c + engine::Vector3{-0.5f, 0, 0});
  const engine::Vector2 b = Screen(c + engine::Vector3{0.5f, 0, 0});
  Run({{{"down", {a.x, a.y}}, {"id", 0}}, {{"move", {b.x, b.y}}, {"id", 0}}, {{"up", {b.x, b.y}}, {"id", 0}}});
  ASSERT_TRUE(maker->isSpinning);
  Seconds(1.5);
  const float spun = maker->wheelAngle;
  // A swipe the other way while it spins changes nothing.
  Run({{{"down", {b.x, b.y}}, {"id", 0}}, {{"move", {a.x, a.y}}, {"id", 0}}, {{"up", {a.x, a.y}}, {"id", 0}}});
  Frames(1);
  // The angle stays positive only if the reversed swipe was ignored, since both swipes would
  // otherwise have a say in the direction.
  EXPECT_GT(maker->wheelAngle, 0.0f) << "still turning the first swipe's way (" << spun << ")";
  Seconds(1.4);
  // About 2.9 s have passed, just short of the 3 s of free spin, and no slot may be decided before
  // the wheel stops.
  EXPECT_TRUE(maker->isSpinning) << "free spin lasts 3 s";
  EXPECT_EQ(maker->lastSlot, -1);
  ASSERT_TRUE(RunUntil([&] { return !maker->isSpinning; }, 12));
  // -(60 * slot) + 360 * turns, turns 3 to 5.
  const float z = maker->wheelAngle;
  // The lowest end is slot 5 with 3 turns, 1080 - 300 = 780, and the highest is slot 0 with 5
  // turns, 1800.
  EXPECT_GE(z, 3 * 360.0f - 300.0f - 1e-2f);
  EXPECT_LE(z, 5 * 360.0f + 1e-2f);
  // The wheel must rest on a multiple of 60. Remainders of 30 and more are folded down, so 59.995
  // counts as -0.005 and not as a large error.
  EXPECT_NEAR(std::fmod(z, 60.0f) < 30 ? std::fmod(z, 60.0f) : std::fmod(z, 60.0f) - 60.0f, 0.0f, 1e-2f);
  ASSERT_GE(maker->lastSlot, 0);
  // The slot is read back from the final angle. An end at 1080 - 240 = 840 leaves 120 after two
  // full turns, which is slot 2, although the formula above had put 4 in.
  EXPECT_EQ(maker->lastSlot, Game::PetBeltMaker::SlotForAngle(z, 6));
  engine::Transform* tray = maker->parent.get();
  ASSERT_EQ(tray->children().size(), 1u);
  auto* collar = tray->children()[0]->gameObject()->GetComponent<Core::IObject>();
  ASSERT_NE(collar, nullptr);
  // The slot is the index into the list of collars, so wheel, slot and product have to agree.
  EXPECT_EQ(collar->prefabGuid, maker->petNeckWears[static_cast<size_t>(maker->lastSlot)]);
  EXPECT_EQ(collar->Parent(), maker);
  EXPECT_EQ(maker->screenParent->children().size(), 1u);

  // The collar goes onto the dog's neck; a second one is not taken.
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  // Handing the collar over directly skips the drag; the result says whether the dog took it.
  EXPECT_TRUE(collar->OnHandleInteractor(dog));
  EXPECT_EQ(collar->transform()->parent(), dog->neckWearParent.get());
  auto* second = MakeLooseItemForTest(kRedCollar);
  ASSERT_NE(second, nullptr);
  // The neck is taken now, so the second collar is refused instead of replacing the first.
  EXPECT_FALSE(second->OnHandleInteractor(dog));
}

struct SlotCase {
  float angle;
  int slot;
};

// The angle is brought into one turn, divided by 60 and rounded. 30 gives 0.5 and goes to 0, while
// 90 gives 1.5 and 150 gives 2.5, and both go to 2. -60 becomes 300, slot 5. 359.99 and 719 round
// up to 6, which wraps to 0.
TEST(PetBeltMakerSlots, TheWheelAngleRoundsToTheNearestSlotWithHalvesToTheEvenOne) {
  const SlotCase cases[] = {{359.99f, 0}, {0, 0}, {30, 0}, {90, 2}, {150, 2}, {60, 1}, {-60, 5}, {1080 - 240, 2}, {719.0f, 0}};
  for (const SlotCase& c : cases) EXPECT_EQ(Game::PetBeltMaker::SlotForAngle(c.angle, 6), c.slot) << c.angle;
}

TEST_F(PetRoomTest, ACollarListShorterThanTheSlotsMakesNothingForTheMissingSlotAndSaysSo) {
  auto* maker = dynamic_cast<Game::PetBeltMaker*>(Named("PetBeltMaker"));
  ASSERT_NE(maker, nullptr);
  // Leaves collars for slots 0 and 1 alone.
  maker->petNeckWears.resize(2);
  // Sets up by hand the moment at which a spin ends, so the outcome does not depend on where the
  // wheel would stop. -120 is the same as 240, and 240 / 60 = 4.
  maker->isSpinning = true;
  maker->wheelAngle = -120;  // slot 4
  maker->InstanciateBelt();
  // Has to be cleared even though nothing was made, because a machine that still counts as
  // spinning ignores further swipes.
  EXPECT_FALSE(maker->isSpinning) << "the machine is free again";
  EXPECT_TRUE(maker->parent->children().empty());
  EXPECT_TRUE(log.Contains("no collar for slot 4"));
}

TEST_F(PetRoomTest, APetsRecordAndCustomisedRecordKeepItsHatThroughLeavingAndReopening) {
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  auto* hat = MakeLooseItemForTest(kPartyHat);
  ASSERT_NE(hat, nullptr);
  ASSERT_TRUE(dog->OnHandleInteractee(hat));
  Seconds(0.5);
  // Kept as a plain copy, so it can be compared with the pet that is loaded after the dog it came
  // from is gone.
  nlohmann::json record = dog->ToJSON(nullptr);
  EXPECT_EQ(record["guid"], kDog);
  EXPECT_EQ(record["parts"], nlohmann::json::object());
  EXPECT_EQ(record["wearables"]["headWear"]["guid"], kPartyHat);

  LeaveToTown();
  Open("PetClinic");
  Seconds(0.5);
  dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  ASSERT_NE(dog->wearablesData.headWearHandler.current.get(), nullptr);
  EXPECT_EQ(dog->wearablesData.headWearHandler.current->prefabGuid, kPartyHat);
  EXPECT_EQ(dog->ToJSON(nullptr)["wearables"], record["wearables"]);

  // The customised record: one "CharacterBehaviour/" GUID, and it dresses
  // the cat the same.
  const Game::CustomizableData custom = dog->GetCustomizableData();
  // A search that may match only at position 0, which makes this a test for the prefix.
  EXPECT_EQ(custom.path.rfind("CharacterBehaviour/", 0), 0u);
  EXPECT_EQ(custom.node["wearables"]["headWear"]["guid"], kPartyHat);
  EXPECT_TRUE(custom.node.contains("skin"));
  // Asking twice gives the same path, so the GUID stays with the pet and is not drawn anew on each
  // call.
  EXPECT_EQ(dog->GetCustomizableData().path, custom.path);
  Game::PetBehaviour* cat = Pet(kCat);
  ASSERT_NE(cat, nullptr);
  // The record is not bound to the dog: applied to the cat, it brings the hat along and becomes
  // the cat's customised GUID.
  cat->SetCustomizableData(custom.path, custom.node);
  EXPECT_EQ(cat->customizedGuid, custom.path);
  EXPECT_EQ(cat->ToJSON(nullptr)["wearables"]["headWear"], custom.node["wearables"]["headWear"]);
}

TEST_F(PetRoomTest, APetShirtShowsAsWornWhileItIsCarriedAndFoldsWhenLetGo) {
  auto* shirt = dynamic_cast<Game::PetBodyWear*>(Loose(kDogShirt));
  ASSERT_NE(shirt, nullptr);
  // Remembered before the shirt is lifted, because the renderer is empty during the carry and must
  // get this very picture back.
  const auto folded = shirt->Renderer()->sprite();
  ASSERT_NE(folded, nullptr);
  // Held without a release, since the preview exists only while the shirt is in the hand.
  Carry(shirt, {shirt->Position().x + 1.5f, -6.0f, shirt->Position().z}, false);
  Game::Mannequin* preview = shirt->mannequin.get();
  ASSERT_NE(preview, nullptr) << "no worn preview while held";
  EXPECT_TRUE(preview->transform()->IsChildOf(shirt->transform()));
  EXPECT_EQ(shirt->Renderer()->sprite(), nullptr) << "the folded picture gives way to the preview";
  ASSERT_NE(preview->renderers.shirt.get(), nullptr);
  // The preview shows the shirt's own part pictures, the same ones a pet would wear.
  EXPECT_EQ(preview->renderers.shirt->sprite(), shirt->parts.shirt);
  ASSERT_NE(preview->renderers.leftFrontLegSleeve.get(), nullptr);
  EXPECT_EQ(preview->renderers.leftFrontLegSleeve->sprite(), shirt->parts.leftFrontLegSleeve);
  LetGo(shirt);
  Seconds(0.5);
  EXPECT_EQ(shirt->mannequin.get(), nullptr);
  EXPECT_EQ(shirt->Renderer()->sprite(), folded);
}

TEST_F(PetRoomTest, AShirtAndShoesDroppedOnTheDogAreWornAndBackAfterTheRoomIsReopened) {
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  // These references point into the dog of this visit. After the room is reopened the test takes
  // new ones from the new dog.
  auto& clothes = dog->wearablesData.bodyWearHandler;
  auto& shoes = dog->wearablesData.footWearHandler;
  ASSERT_NE(clothes.renderers.shirt.get(), nullptr);
  EXPECT_EQ(clothes.renderers.shirt->sprite(), nullptr) << "bare before";
  Core::IObject* shirt = Loose(kDogShirt);
  Core::IObject* pair = Loose(kPetShoes);
  ASSERT_NE(shirt, nullptr);
  ASSERT_NE(pair, nullptr);
  Carry(shirt, dog->Position());
  Carry(pair, dog->Position());
  Seconds(0.5);

  // Worn pictures are the items' own, shown by the dog's renderers.
  auto check = [&](const char* when) {
    auto* outfit = dynamic_cast<Game::PetBodyWear*>(clothes.current.get());
    ASSERT_NE(outfit, nullptr) << when;
    EXPECT_EQ(outfit->PrefabGuid(), kDogShirt) << when;
    EXPECT_NE(clothes.renderers.shirt->sprite(), nullptr) << when;
    EXPECT_EQ(clothes.renderers.shirt->sprite(), outfit->parts.shirt) << when;
    EXPECT_EQ(clothes.renderers.leftFrontLegSleeve->sprite(), outfit->parts.leftFrontLegSleeve) << when;
    auto* worn = dynamic_cast<Game::PetFootWear*>(shoes.current.get());
    ASSERT_NE(worn, nullptr) << when;
    EXPECT_EQ(worn->PrefabGuid(), kPetShoes) << when;
    ASSERT_NE(worn->LFrontFoot.get(), nullptr);
    // The shoes have one picture for all four paws, the one of the left front foot.
    for (auto* paw : {&shoes.lFrontFoot, &shoes.rFrontFoot, &shoes.lBackFoot, &shoes.rBackFoot}) {
      ASSERT_NE(paw->get(), nullptr);
      EXPECT_NE((*paw)->sprite(), nullptr) << when;
      EXPECT_EQ((*paw)->sprite(), worn->LFrontFoot->sprite()) << when;
    }
    // The worn items still exist but are switched off; the dog's own renderers draw their
    // pictures. Left active, each would be seen twice.
    EXPECT_FALSE(outfit->gameObject()->activeSelf()) << when;
    EXPECT_FALSE(worn->gameObject()->activeSelf()) << when;
  };
  check("dropped");
  const nlohmann::json record = dog->ToJSON(nullptr)["wearables"];
  // The whole entry is compared, so an extra key would fail as well; Shirt is written out as null
  // and not left out.
  EXPECT_EQ(record["bodyWear"], (nlohmann::json{{"guid", kDogShirt}, {"Shirt", nullptr}}));
  EXPECT_EQ(record["Shoes"]["guid"], kPetShoes);
  EXPECT_EQ(Loose(kDogShirt), nullptr);

  LeaveToTown();
  Open("PetClinic");
  Seconds(0.5);
  dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  auto& clothesAgain = dog->wearablesData.bodyWearHandler;
  auto& shoesAgain = dog->wearablesData.footWearHandler;
  auto* outfit = dynamic_cast<Game::PetBodyWear*>(clothesAgain.current.get());
  ASSERT_NE(outfit, nullptr);
  EXPECT_EQ(outfit->PrefabGuid(), kDogShirt);
  EXPECT_EQ(clothesAgain.renderers.shirt->sprite(), outfit->parts.shirt);
  EXPECT_NE(clothesAgain.renderers.shirt->sprite(), nullptr);
  ASSERT_NE(shoesAgain.current.get(), nullptr);
  EXPECT_EQ(shoesAgain.current->PrefabGuid(), kPetShoes);
  EXPECT_NE(shoesAgain.rBackFoot->sprite(), nullptr);
  // Saving again must give the same record, so nothing is lost or added by one trip through the
  // saved room.
  EXPECT_EQ(dog->ToJSON(nullptr)["wearables"], record);
  EXPECT_EQ(Loose(kDogShirt), nullptr) << "the worn shirt is not also lying in the room";
}

TEST_F(PetRoomTest, ACatsShirtDroppedOnTheDogIsRefusedAndFalls) {
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  Core::IObject* shirt = Loose(kCatShirt);
  ASSERT_NE(shirt, nullptr);
  // Held over the dog first, so that the height before the release can be read.
  Carry(shirt, dog->Position() + engine::Vector3{0, 0.3f, 0}, false);
  const float heldY = shirt->Position().y;
  LetGo(shirt);
  Seconds(1);
  const Core::IObject* worn = dog->wearablesData.bodyWearHandler.current.get();
  // The handler holds an item even on a dog that shows no shirt, so null cannot stand for bare.
  // The test compares the GUID and looks at the empty shirt renderer.
  ASSERT_NE(worn, nullptr);
  EXPECT_NE(worn->PrefabGuid(), kCatShirt);
  EXPECT_EQ(dog->wearablesData.bodyWearHandler.renderers.shirt->sprite(), nullptr);
  EXPECT_EQ(shirt->Parent(), nullptr);
  EXPECT_TRUE(shirt->gameObject()->activeInHierarchy());
  // The margin of 0.3 separates a real fall from a small shift on release.
  EXPECT_LT(shirt->Position().y, heldY - 0.3f) << "it falls rather than hang in the air";
  EXPECT_TRUE(dog->ToJSON(nullptr)["wearables"]["bodyWear"]["Shirt"].is_null());
}

TEST_F(PetRoomTest, APetsSkinColoursShowAndComeBackAfterTheRoomIsReopened) {
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  // As the creator writes it: coloured face, ears, eyebrows and tail, the
  // seated body the pet does not read, and a body sprite the catalogue lacks.
  const nlohmann::json skin = {{"faceHandler", {{"color", "8B5A2BFF"}}},
                               {"earHandler", {{"ear", "none"}, {"color", "8B5A2BFF"}}},
                               {"eyebrowHandler", {{"eyebrow", "none"}, {"color", "3A2414FF"}}},
                               {"tailHandler", {{"color", "F2F2F2FF"}}},
                               {"bodyHandler", {{"idle", "no-such-sprite"}, {"sit", "seated-guid"}}}};
  auto* body = dog->skinData.bodyHandler.bodyIdle.get();
  ASSERT_NE(body, nullptr);
  // Read before the skin is applied, as the picture that an unknown sprite name must leave in
  // place.
  const auto authoredBody = body->sprite();
  // Only the skin is handed over here, and the check runs on the live dog before the room is left.
  dog->FromJSON({{"skin", skin}});
  engine::Color brown, white;
  ASSERT_TRUE(Game::SkinColorText::TryParse("8B5A2BFF", brown));
  ASSERT_TRUE(Game::SkinColorText::TryParse("F2F2F2FF", white));
  auto check = [&](Game::PetBehaviour* pet, const char* when) {
    ASSERT_FALSE(pet->skinData.faceHandler.renderers.empty());
    EXPECT_EQ(pet->skinData.faceHandler.renderers[0]->color(), brown) << when;
    EXPECT_EQ(pet->skinData.tailHandler.renderers[0]->color(), white) << when;
    EXPECT_EQ(pet->skinData.bodyHandler.bodyIdle->sprite(), authoredBody) << when << ": unknown sprite keeps the body";
    // The saved skin has to repeat each handler's entry as it was given, including the sprite name
    // that could not be found and the seated body that is not read. Writing back only what was
    // applied would lose them.
    const nlohmann::json saved = pet->ToJSON(nullptr)["skin"];
    for (const char* key : {"faceHandler", "earHandler", "eyebrowHandler", "tailHandler", "bodyHandler"})
      EXPECT_EQ(saved[key], skin[key]) << when << " " << key;
  };
  check(dog, "set");

  LeaveToTown();
  Open("PetClinic");
  Seconds(0.5);
  dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  // The same checks run on the newly loaded dog, which can have the colours only from the saved
  // room.
  check(dog, "reopened");
}

}  // namespace

namespace {

// The dog's wish bubble shows a bone: the bone carried to the dog's mouth
// answers it (and is eaten); another bone afterwards changes nothing.
TEST_F(PetRoomTest, TheDogsWishBubbleIsAnsweredOnceByTheBoneItShows) {
  // The bubble has two animator states: "anim1" while the wish is open and "anim2" once it is
  // answered. The counter beside it shows how often the completion was reported.
  Game::PetBehaviour* dog = Pet(kDog);
  ASSERT_NE(dog, nullptr);
  auto* wish = dog->GetComponentInChildren<Game::CharacterThoughtBubble>();
  ASSERT_NE(wish, nullptr);
  int answered = 0;
  wish->OnTaskComplete.push_back([&answered] { ++answered; });
  engine::Animator* bubble = wish->thoughtBubble.get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->GetCurrentAnimatorStateInfo(0).IsName("anim1")) << "shown from the start";

  Core::IObject* toy = Loose("58e3b415fb9fd8453c23ac0b451aaa80");  // the teddy: not what it asks for
  ASSERT_NE(toy, nullptr);
  // A wrong item is carried to the same spot as the bone later, so only the kind of item makes the
  // difference.
  Carry(toy, dog->Position() + engine::Vector3{0, 0.2f, 0});
  Seconds(0.5);
  EXPECT_EQ(answered, 0);
  EXPECT_TRUE(bubble->GetCurrentAnimatorStateInfo(0).IsName("anim1"));

  Core::IObject* bone = Loose(kBone);
  ASSERT_NE(bone, nullptr);
  Carry(bone, dog->Position() + engine::Vector3{0, 0.2f, 0});
  Seconds(1);
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(bubble->GetCurrentAnimatorStateInfo(0).IsName("anim2")) << "the bubble goes";
  // The picture is not switched off but scaled to zero, so the test reads the scale.
  EXPECT_NEAR(wish->thoughtSprite->transform()->localScale().x, 0.0f, 1e-3) << "its picture shrank away";

  // The first bone was eaten, so a new one of the same asset is needed to try again.
  Core::IObject* another = MakeLooseItemForTest(kBone);
  ASSERT_NE(another, nullptr);
  Carry(another, dog->Position() + engine::Vector3{0, 0.2f, 0});
  Seconds(1);
  // The wish stays answered: a matching item brings no second report.
  EXPECT_EQ(answered, 1) << "answered once";
}

}  // namespace
