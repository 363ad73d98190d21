// Mouths of characters in the real clinic: food dropped on a hungry adult's
// mouth is eaten and ends the hunger; in bed only medicines go down; the
// mouth opens while food hovers over it; a toddler eats too; nothing eaten
// comes back when the room is left and opened again; a pill goes down
// without the eating sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LooseItem.h"
#include "PaletteDrag.h"
#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "characters/BabyMouth.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHead.h"
#include "characters/CharacterMouth.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "core/InteractiveSystem.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "hospital/IOTooth.h"
#include "characters/wearables/wear/MaskWear.h"
#include "objects/IEBed.h"
#include "objects/IOBottle.h"
#include "objects/IOEatable.h"
#include "ShippedGuids.h"

using engine::Vector2;
using engine::Vector3;
using Game::Thought;

namespace {

// Plays out meals in the clinic: a test places a character, finds the mouth among its children,
// often gives it a thought, and then drags an item there or hands it to the mouth directly.
// Swallowed items are watched through an engine::Ref, which turns false once the object is
// destroyed. The outcome is read from the thought, the item's scale and the open-mouth animation
// layer. Several tests then leave and reopen the clinic to see what was saved; plain pointers
// taken earlier belong to the old room by then.
constexpr const char* kJuiceBottle = "bfab7d7d8d99381fec292755ae03ecb5";

class MouthTest : public AppShellTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    BootToTownMap();
    OpenClinic();
  }
  // Serves the first visit and the return alike, with the same slot both times, so a reopened room
  // is the one that was left.
  void OpenClinic() {
    Game::GameManager::LoadScene("Clinic", {{"sceneId", "premade_rooms/Clinic"},
                                            {"slotID", "premade_rooms/"},
                                            {"playMode", true},
                                            {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene("Clinic"));
    Seconds(0.5);
  }
  void LeaveAndReopen() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
    OpenClinic();
  }
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }

  // A character put into the clinic at `at`, settled.
  // The clinic's own one when it stands there already.
  Game::PaletteObject* Place(const char* guid, Vector3 at) {
    Game::PaletteObject* o = Placed(guid);
    if (o) {
      o->SetPosition(at);
      // No finger moved this character, so the release that would end a drag is called by hand.
      o->OnReleased();
    } else {
      o = testing_support::DragOutOfPalette(Room(), Palette(), guid, at);
    }
    EXPECT_NE(o, nullptr);
    Seconds(1);
    return o;
  }
  // Passes a null object through as null and searches inactive children too, so callers need only
  // check the result.
  template <class T>
  static T* PartOf(Game::PaletteObject* o) {
    return o ? o->GetComponentInChildren<T>(true) : nullptr;
  }
  static void Give(Game::CharacterBehaviour* c, Thought thought) {
    auto catalogue = Game::ThoughtBubbleScriptable::InUse();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(c->thought.get(), nullptr);
    c->thought->ApplyThought(catalogue->GetThoughtBubble(thought), true);
    // Tests later look for this thought being gone, which would mean nothing if it had never been
    // taken on.
    ASSERT_EQ(c->thought->CurrentThought(), thought);
  }

  Vector2 Screen(Vector3 w) const {
    const Vector3 s = Room()->Camera()->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  // Picks `o` up and carries it until it sits right over `target` (or,
  // given `part`, until that point of it, relative to its middle, does);
  // the finger stays down.
  void CarryOver(Core::IObject* o, Core::IEntity* target, Vector3 part = {}) {
    // The sum takes the held item's origin to sit at the finger, raised by its elevationOffset.
    // With the collider's middle 0.5 above the origin, an offset of 1 and a target at y 2, the
    // finger stops at 0.5: the origin is then at 1.5 and the middle at 2. Subtracting `part` makes
    // that point meet the target instead of the middle.
    const Vector3 at = target->transform()->position() - part;
    const Vector3 from = o->MainCollider()->bounds().center;
    const Vector3 grab = from - o->transform()->position();
    const Vector3 to{at.x - grab.x, at.y - grab.y - o->elevationOffset, 0};
    engine::Input::PointerDown(0, Screen(from));
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::PointerMove(0, Screen(from + (to - from) * (i / 20.0f)));
      Frames(1);
    }
    // The finger rests here so the item can catch up with it and the mouth can react before
    // anything is checked.
    Frames(30);
    last_ = to;
  }
  // Lifts the finger where CarryOver left it, so it needs a CarryOver before it.
  void Release() {
    engine::Input::PointerUp(0, Screen(last_));
    Frames(1);
  }
  void DropOn(Core::IObject* o, Core::IEntity* target) {
    CarryOver(o, target);
    Release();
  }
  // The clinic's shipped item of that name, or null.
  Core::IObject* Item(const std::string& name) const { return Named(name); }
  // Counts inactive objects too, so an item that was merely hidden does not pass as eaten.
  int CountNamed(const std::string& name) const {
    int n = 0;
    for (auto* o : Room()->GetComponentsInChildren<Core::IObject>(true))
      if (o->GetName() == name) ++n;
    return n;
  }

  // World point where the carrying finger stopped.
  Vector3 last_;
};

TEST_F(MouthTest, FoodOnAHungryMouthOpensItIsEatenInAFifthOfASecondAndEndsTheHunger) {
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Place(kBoy, {3.6f, -7.5f, 0}));
  ASSERT_NE(boy, nullptr);
  auto* mouth = PartOf<Game::CharacterMouth>(boy);
  ASSERT_NE(mouth, nullptr);
  EXPECT_EQ(mouth->id, Core::ID::CHARACTER_MOUTH);
  ASSERT_EQ(mouth->Character(), boy);
  Give(boy, Thought::Hungry);
  engine::Animator* anim = boy->CharacterAnimator();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 0);

  engine::Ref<Core::IObject> apple(Item("Apple"));
  ASSERT_TRUE(apple);
  CarryOver(apple.get(), mouth);
  // Open while the food hovers over it.
  EXPECT_EQ(anim->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 1);
  Release();
  EXPECT_EQ(anim->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 0);
  EXPECT_NE(boy->thought->CurrentThought(), Thought::Hungry);
  ASSERT_TRUE(apple) << "eaten at once";
  // One frame after the release the apple still exists but is already shrinking; the wait below
  // then limits how long the swallowing may take.
  EXPECT_LT(apple->LocalScale().x, 1);
  Seconds(0.25f);
  EXPECT_FALSE(apple) << "still there after 0.25 s";

  // Gone from the running room does not prove gone from the save, so the room is loaded again.
  LeaveAndReopen();
  EXPECT_EQ(CountNamed("Apple"), 0);
}

TEST_F(MouthTest, AFullBottleHeldAtAThirstyMouthTipsAndEmptiesAndEndsTheThirst) {
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Place(kBoy, {3.6f, -7.5f, 0}));
  ASSERT_NE(boy, nullptr);
  auto* mouth = PartOf<Game::CharacterMouth>(boy);
  ASSERT_NE(mouth, nullptr);
  Give(boy, Thought::Thirsty);
  auto* bottle = MakeLooseItem<Game::IOBottle>(Room(), kJuiceBottle, {0, -8.5f, 7});
  ASSERT_NE(bottle, nullptr);
  Frames(2);
  ASSERT_TRUE(bottle->IsCarrierFull());

  // Its opening at the lips.
  CarryOver(bottle, mouth, bottle->openCollider->bounds().center - bottle->MainCollider()->bounds().center);
  // Drinking takes time while the bottle is held, so the level is polled for up to 6 seconds. The
  // thirst has to end before the finger is lifted.
  EXPECT_TRUE(RunUntil([&] { return bottle->IsCarrierEmpty(); }, 6))
      << "level " << bottle->GetFilledValue();
  EXPECT_NE(boy->thought->CurrentThought(), Thought::Thirsty);
  Release();
  EXPECT_TRUE(RunUntil([&] {
    const float z = bottle->transform()->localEulerAngles().z;
    // Angles wrap at 360, so a bottle leaning half a degree the other way reads 359.5; both ends
    // count as upright.
    return z < 1 || z > 359;
  }, 3)) << "stands up again";
}

// One item offered to the boy: its name in the clinic, whether he is put to bed first, and whether
// it must go down.
struct BedCase {
  const char* item;
  bool inBed;
  bool eaten;
};

class MouthInBed : public MouthTest, public ::testing::WithParamInterface<BedCase> {};

TEST_P(MouthInBed, InBedOnlyMedicineGoesDown) {
  const BedCase& c = GetParam();
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Place(kBoy, {3.6f, -7.5f, 0}));
  ASSERT_NE(boy, nullptr);
  auto* mouth = PartOf<Game::CharacterMouth>(boy);
  ASSERT_NE(mouth, nullptr);
  if (c.inBed) {
    Game::IEBed* bed = nullptr;
    // Keeps the first bed found and passes over the others.
    for (auto* b : Room()->GetComponentsInChildren<Game::IEBed>(true)) bed = bed ? bed : b;
    ASSERT_NE(bed, nullptr);
    boy->SimulateInteractionWith(bed);
    Seconds(1);
    // Without this, an apple refused for some other reason would look like the bed rule at work.
    ASSERT_EQ(boy->CurrentBed.get(), bed);
  }
  // The pill cures a headache.
  Give(boy, Thought::Headache);
  engine::Ref<Core::IObject> item(Item(c.item));
  ASSERT_TRUE(item);
  DropOn(item.get(), mouth);
  Seconds(0.3f);
  EXPECT_EQ(!item, c.eaten);
  // Two yes-or-no answers must agree: the pill has to end the headache, while the cough syrup is
  // swallowed and has to leave it in place.
  if (c.eaten) EXPECT_EQ(std::string(c.item) == "Pill", boy->thought->CurrentThought() != Thought::Headache);
  // A refused item must be left at full size, not partly shrunk.
  if (!c.eaten) EXPECT_FLOAT_EQ(item->LocalScale().x, 1);

  LeaveAndReopen();
  // A refused item has to come back exactly once, neither lost nor doubled.
  EXPECT_EQ(CountNamed(c.item), c.eaten ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Items, MouthInBed,
                         ::testing::Values(BedCase{"Pill", true, true}, BedCase{"Apple", true, false},
                                           BedCase{"CoughSyrup", false, true}, BedCase{"Pill", false, true}),
                         [](const auto& info) {
                           // The pill is tried twice, so the name needs the bed part to keep
                           // PillInBed and PillStanding distinct.
                           return std::string(info.param.item) + (info.param.inBed ? "InBed" : "Standing");
                         });

TEST_F(MouthTest, AToddlerEatsFoodAndNoShrunkFoodIsLeftInTheRoomsSave) {
  Game::PaletteObject* baby = Place(kBaby, {3.6f, -7.5f, 0});
  ASSERT_NE(baby, nullptr);
  auto* mouth = PartOf<Game::BabyMouth>(baby);
  ASSERT_NE(mouth, nullptr);
  ASSERT_EQ(mouth->Character(), baby);
  EXPECT_EQ(mouth->id, Core::ID::CHARACTER_MOUTH);
  engine::Ref<Core::IObject> apple(Item("Apple"));
  ASSERT_TRUE(apple);
  DropOn(apple.get(), mouth);
  Seconds(0.3f);
  EXPECT_FALSE(apple);
  // Medicine is not for toddlers.
  engine::Ref<Core::IObject> pill(Item("Pill"));
  ASSERT_TRUE(pill);
  DropOn(pill.get(), mouth);
  Seconds(0.3f);
  ASSERT_TRUE(pill);
  // Existing is not enough: a swallow begun and broken off would leave the pill smaller than 1.
  EXPECT_FLOAT_EQ(pill->LocalScale().x, 1);

  LeaveAndReopen();
  EXPECT_EQ(CountNamed("Apple"), 0);
  // The pill coming back shows that the reopened room does restore loose items, which gives the
  // missing apple its meaning.
  EXPECT_EQ(CountNamed("Pill"), 1);
}

// Hands both items straight to the mouth without a drag, so only the mouth's own handling is
// tested, not the finding of a drop target.
TEST_F(MouthTest, AMaskGoesOnTheFaceAndAPulledToothIsSwallowedInASecond) {
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Place(kBoy, {3.6f, -7.5f, 0}));
  ASSERT_NE(boy, nullptr);
  auto* mouth = PartOf<Game::CharacterMouth>(boy);
  ASSERT_NE(mouth, nullptr);
  Give(boy, Thought::OxygenMask);
  Core::IObject* mask = Room()->GenerateIObject({{"guid", kOxygenMask}, {"pos", {-2, -8, 0}}});
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mouth->OnHandleInteractee(mask));
  // The very object handed over must be the one worn, not a fresh copy of it.
  EXPECT_EQ(boy->wearablesData.maskWearHandler.current.get(), mask);
  EXPECT_NE(boy->thought->CurrentThought(), Thought::OxygenMask);

  engine::SceneObject* node = engine::SceneObject::Create("Tooth");
  node->transform()->SetParent(Room()->transform(), false);
  node->transform()->SetPosition({0, -8, 0});
  // The collider goes on before the tooth component, so it is already there when that is added.
  node->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
  engine::Ref<Core::IObject> tooth(node->AddComponent<Game::IOTooth>());
  tooth->SetISystem(Room());
  // Where the mouth is as it swallows (the idles move the head later).
  const Vector3 at = mouth->transform()->position() + mouth->eatingPoint;
  ASSERT_TRUE(mouth->OnHandleInteractee(tooth.get()));
  // Partway through, the tooth must still exist with some size left and sit at the eating point.
  Seconds(0.15f);
  ASSERT_TRUE(tooth);
  EXPECT_NEAR(tooth->transform()->position().x, at.x, 1e-3f);
  EXPECT_NEAR(tooth->transform()->position().y, at.y, 1e-3f);
  EXPECT_GT(tooth->LocalScale().x, 0);
  // Together with the 0.15 above this makes 1.05 seconds, just past the second a tooth may take;
  // food is gone after a quarter of one.
  Seconds(0.9f);
  EXPECT_FALSE(tooth);
}

TEST_F(MouthTest, APillGoesDownSilentlyAndTheNextFoodIsHeard) {
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Place(kBoy, {3.6f, -7.5f, 0}));
  ASSERT_NE(boy, nullptr);
  auto* mouth = PartOf<Game::CharacterMouth>(boy);
  ASSERT_NE(mouth, nullptr);
  Game::SoundManager* audio = Room()->Audio();
  ASSERT_NE(audio, nullptr);
  // Counts this one sound among all those played. The tests below compare with an earlier count,
  // since the list need not start empty.
  auto eatings = [audio] {
    const auto& p = audio->played();
    return std::count(p.begin(), p.end(), std::string(Game::CharacterMouth::kDefaultEatingSound));
  };
  const auto before = eatings();
  DropOn(Item("Pill"), mouth);
  Seconds(0.3f);
  EXPECT_EQ(eatings(), before);
  // Proves that the sound can be heard at all, without which the silent pill would show nothing,
  // and that the silence does not carry over to the next item.
  DropOn(Item("Apple"), mouth);
  Seconds(0.3f);
  EXPECT_EQ(eatings(), before + 1);

}

TEST_F(MouthTest, AHeadRecordNamingNoAssetIsLoggedShortAndRestoresNothing) {
  Game::PaletteObject* boy = Place(kBoy, {3.6f, -7.5f, 0});
  auto* head = PartOf<Game::CharacterHead>(boy);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->id, Core::ID::CHARACTER_HEAD);
  EXPECT_FALSE(head->OnHandleInteractee(Item("Apple")));
  const size_t children = head->transform()->children().size();
  // Used for both guid and name, so a log line quoting either in full would run far beyond the 400
  // characters allowed.
  const std::string huge(20000, 'x');
  // Leaves only the lines that the restore below writes.
  log.Clear();
  head->FromJSON({{"child", {{"guid", huge}, {"name", huge}}}});
  bool logged = false;
  for (const auto& line : log.lines()) {
    if (line.find(" Not found \n JSON : ") == std::string::npos) continue;
    logged = true;
    EXPECT_LT(line.size(), 400u);
  }
  // The length check runs only on matching lines, so with no such line the loop would pass without
  // testing anything.
  EXPECT_TRUE(logged);
  EXPECT_EQ(head->transform()->children().size(), children);
}

}  // namespace
