// Toddlers and new-borns in a real room: where a dropped toddler sits,
// sleeps or stays as it was, what its hands take (a milk bottle goes to the
// left hand, a full hand refuses), a toddler saved in an adult's arm coming
// back there after the room reopens, where a new-born lies and how it is
// drawn, and their records across leaving and reopening the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "foundation/storage/StorageManager.h"
#include "characters/BabyCharacter.h"
#include "characters/BabyCharacterHand.h"
#include "characters/BabyCharacterState.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/NewBornCharacter.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/palette/ISystemTab.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "objects/IEBed.h"
#include "objects/IETrampoline.h"
#include "objects/IOChair.h"
#include "ShippedGuids.h"

using engine::Vector2;
using engine::Vector3;
using Game::BabyCharacter;
using Game::BabyCharacterHand;
using Game::NewBornCharacter;

namespace {
constexpr const char* kMilkBottle = "8026f78c973c9553c0b66912bab9908c";
constexpr const char* kTrampoline = "6d99236fa7494c162ec2df93b36bce12";

// Helpers shared by the toddler, carrying and new-born tests. DropOn goes through a real drag, so
// the room decides what takes the object; tests of a single hand's answer call OnHandleInteractee
// directly instead.
class Toddlers : public CharacterRoomTest {
 protected:
  BabyCharacter* Toddler(Vector3 at = {-6, -8, 0}) {
    // The cast gives null both when nothing was placed and when the object is not a toddler, so
    // one check in the test covers the two.
    auto* t = dynamic_cast<BabyCharacter*>(PlaceCharacter(kBaby, at));
    // The toddler gets 60 frames to settle before a test touches it.
    Frames(60);
    return t;
  }
  BabyCharacterHand* Hand(BabyCharacter* t, bool left) const {
    for (BabyCharacterHand* h : t->GetComponentsInChildren<BabyCharacterHand>(true))
      if (h->IsLeftHand() == left) return h;
    return nullptr;
  }
  Game::CharacterHand* RightHandOf(Game::CharacterBehaviour* adult) const {
    // The owner is compared as well, so a hand among the children that belongs to another
    // character is passed over.
    for (Game::CharacterHand* h : adult->GetComponentsInChildren<Game::CharacterHand>(true))
      if (h->Character() == adult && !h->IsLeftHand()) return h;
    return nullptr;
  }
  // Drags `o` so that its middle comes down on `target`.
  void DropOn(Core::IObject* o, Vector3 target) {
    const Vector3 from = o->MainCollider()->bounds().center;
    // The object's own position follows the pointer, raised by elevationOffset, so both the
    // centre's offset and that rise are taken off the release point. With the centre 1 above the
    // position, a rise of 0.5 and a target at -7, the pointer lets go at -8.5, the position comes
    // to -8 and the centre to -7.
    const Vector3 grab = from - o->transform()->position();
    Drag({from.x, from.y}, {target.x - grab.x, target.y - grab.y - o->elevationOffset});
    Frames(30);
  }
  static std::string Pose(Game::PaletteObject* o) {
    auto* s = o ? o->CurrentCharacterState() : nullptr;
    return s ? s->pose : "<none>";
  }
};

// --- where a dropped toddler ends up ---

enum class Spot { Floor, Bed, Trampoline };
// The place to drop the toddler and the state it must reach; `name` becomes the end of the test's
// name.
struct DropCase {
  const char* name;
  Spot spot;
  const char* state;
};

class ToddlerDrops : public Toddlers, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ToddlerDrops, ItSitsSleepsOrStaysAsItWas) {
  const DropCase& c = GetParam();
  BabyCharacter* t = Toddler();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->thought.get(), nullptr);
  // A thought applied without a catalogue entry still counts as present, which is enough to see
  // later whether the bed keeps it.
  t->thought->ApplyThought(nullptr, true);
  ASSERT_TRUE(t->thought->IsThoughtPresent());
  Vector3 target{4, -7.6f, 0};
  Game::IETrampoline* trampoline = nullptr;
  if (c.spot == Spot::Bed) {
    Game::IEBed* bed = MakeBed("Bed", kBedGuid, {4, -7.5f, 0});
    target = bed->transform()->position() + Vector3{0, 0.3f, 0};
  } else if (c.spot == Spot::Trampoline) {
    trampoline = MakeItem<Game::IETrampoline>(kTrampoline, {4, -7.8f, 0});
    ASSERT_NE(trampoline, nullptr);
  }
  // The trampoline case skips the drag. Position().y - Bottom() is the height of the toddler's
  // origin above its feet, and adding it puts the feet 0.3 above the trampoline's bottom: with the
  // origin 0.5 above the feet, it is set 0.8 above.
  if (trampoline) {
    // Picked up and let go with its feet just inside the trampoline.
    t->SetPosition({4, trampoline->Bottom() + 0.3f + (t->Position().y - t->Bottom()), 0});
    t->SimulateInteractionWith(trampoline);
    ASSERT_EQ(t->Parent(), trampoline);
  } else {
    DropOn(t, target);
  }
  Frames(30);
  EXPECT_EQ(StateOf(t), c.state);
  switch (c.spot) {
    case Spot::Floor: {
      EXPECT_EQ(t->Parent(), nullptr);
      // Idles run only for the toddler sitting on the floor; the bed and trampoline cases check
      // that the routine is stopped.
      ASSERT_TRUE(t->idleRoutine.IsRunning());
      // One of its idles comes within 15 s of sitting down.
      static const std::vector<std::string> idles = {"Angry", "LickingObjects", "Idle", "Happy",
                                                     "Laughing", "Sneezing", "Crying", "TryingToStand"};
      // Slightly over the 15 s limit, so that the latest possible idle has begun and its pose can
      // still be read.
      Seconds(15.2f);
      EXPECT_NE(std::find(idles.begin(), idles.end(), Pose(t)), idles.end()) << Pose(t);
      // An idle changes the pose but must leave the state as it was.
      EXPECT_EQ(StateOf(t), "Sit");
      break;
    }
    case Spot::Bed:
      EXPECT_NE(t->CurrentBed.get(), nullptr);
      // A toddler keeps its thought in bed.
      EXPECT_TRUE(t->thought->IsThoughtPresent());
      // The bubble stays visible too, unlike an adult's, which is hidden in bed.
      EXPECT_TRUE(t->thought->IsBubbleShown());
      EXPECT_FALSE(t->idleRoutine.IsRunning());
      break;
    case Spot::Trampoline:
      EXPECT_FALSE(t->idleRoutine.IsRunning());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Spots, ToddlerDrops,
                         ::testing::Values(DropCase{"Floor", Spot::Floor, "Sit"}, DropCase{"Bed", Spot::Bed, "Sleep"},
                                           DropCase{"Trampoline", Spot::Trampoline, "Stand"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- its hands ---

TEST_F(Toddlers, MilkBottleOnTheRightHandGoesToTheLeftAndTheToddlerDrinks) {
  BabyCharacter* t = Toddler();
  BabyCharacterHand* left = Hand(t, true);
  BabyCharacterHand* right = Hand(t, false);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  auto* bottle = MakeItem(kMilkBottle, {3, -8, 0});
  ASSERT_NE(bottle, nullptr);
  // Dropped on the right hand on purpose; the left one must end up with the bottle.
  DropOn(bottle, right->transform()->position());
  EXPECT_EQ(right->Child(), nullptr);
  ASSERT_EQ(left->Child(), bottle);
  // The link is checked from both ends, as the hand's child and as the bottle's parent.
  EXPECT_EQ(bottle->Parent(), left);
  engine::Animator* a = t->animator.get();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(BabyCharacterHand::kDrinkMilkAnim));
  // Holding something it plays no idles.
  EXPECT_FALSE(t->idleRoutine.IsRunning());
  // The layer's weight gets half a second to reach 1 and is compared with a tolerance of 0.001.
  Seconds(0.5f);
  EXPECT_NEAR(a->GetLayerWeight(Game::CharacterHand::LEFT_HAND_ANIM_LAYER), 1.0f, 1e-3);
}

// A thinking toddler takes nothing, but one asking for milk takes the
// bottle, and that answers its thought.
TEST_F(Toddlers, AToddlerAskingForMilkTakesTheBottleAndIsAnswered) {
  BabyCharacter* t = Toddler();
  ASSERT_NE(t, nullptr);
  BabyCharacterHand* left = Hand(t, true);
  ASSERT_NE(left, nullptr);
  auto* bottle = MakeItem(kMilkBottle, {3, -8, 0});
  ASSERT_NE(bottle, nullptr);
  // The refused wish comes first, because the same bottle serves both rounds and stays in the hand
  // once it is taken.
  for (const char* asked : {"Pacifier", "MilkBottle"}) {
    SCOPED_TRACE(asked);
    t->thought->FromJSON({{"thought", asked}});
    ASSERT_TRUE(t->thought->IsThoughtPresent());
    DropOn(bottle, left->transform()->position());
    const bool milk = std::string(asked) == "MilkBottle";
    // Both checks compare with `milk`, so the Pacifier round proves that the hand stays without
    // the bottle and the thought remains, and the MilkBottle round proves the reverse.
    EXPECT_EQ(left->Child() == bottle, milk);
    EXPECT_EQ(t->thought->IsThoughtPresent(), !milk);
    if (!milk) Seconds(1);  // the refused bottle lands again
  }
}

// An offer that the hand must turn down; `handFull` and `thinking` set up the reason for it.
struct RefusalCase {
  const char* name;
  const char* what;  // offered to a hand that already holds a duck, or to an empty one
  bool handFull;
  bool thinking;
};

class ToddlerHandRefusals : public Toddlers, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ToddlerHandRefusals, TheHandRefusesAndNothingHangsOnItUnheld) {
  const RefusalCase& c = GetParam();
  BabyCharacter* t = Toddler();
  BabyCharacterHand* hand = Hand(t, true);
  ASSERT_NE(hand, nullptr);
  // Stays null unless the hand is filled, so the later comparison with Child() covers the full and
  // the empty hand alike.
  Core::IObject* first = nullptr;
  if (c.handFull) {
    first = MakeItem(kDuck, {3, -8, 0});
    ASSERT_TRUE(hand->OnHandleInteractee(first));
    Frames(20);
  }
  if (c.thinking) t->thought->ApplyThought(nullptr, true);
  // The new-born is a character and comes from the palette, while other objects are made by GUID.
  // The std::string makes this a comparison of text, not of pointers.
  Core::IObject* offered = std::string(c.what) == kNewBorn ? static_cast<Core::IObject*>(PlaceCharacter(kNewBorn, {6, -8, 0}))
                                                           : MakeItem(c.what, {5, -8, 0});
  ASSERT_NE(offered, nullptr);
  EXPECT_FALSE(hand->OnHandleInteractee(offered));
  // A refused object must not be left attached to the hand, where it would hang without being
  // held.
  EXPECT_NE(offered->Parent(), hand);
  EXPECT_EQ(hand->Child(), first);
  LeaveRoom();
  const nlohmann::json file = Game::StorageManager::ReadJsonNow("CharacterPalette.json", nlohmann::json());
  const nlohmann::json& record = file[kBaby];
  // The saved record must agree with the hand: the duck under the hand's name, or no "parts" key
  // at all. Both ducks have the same GUID, so it is the Child() check above that shows the first
  // one stayed.
  if (c.handFull) EXPECT_EQ(record["parts"][hand->GetName()]["child"]["guid"], kDuck) << record.dump();
  else EXPECT_FALSE(record.contains("parts")) << record.dump();
}

INSTANTIATE_TEST_SUITE_P(Offers, ToddlerHandRefusals,
                         ::testing::Values(RefusalCase{"SecondObjectOnAFullHand", kDuck, true, false},
                                           RefusalCase{"ANewBorn", kNewBorn, false, false},
                                           RefusalCase{"WhileThinking", kDuck, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Toddlers, HeldToyIsSavedUnderPartsAndBackInTheHandOnReopening) {
  BabyCharacter* t = Toddler();
  BabyCharacterHand* right = Hand(t, false);
  Core::IObject* duck = MakeItem(kDuck, {3, -8, 0});
  DropOn(duck, right->transform()->position());
  ASSERT_EQ(right->Child(), duck);

  LeaveRoom();
  OpenRoom();
  auto* back = dynamic_cast<BabyCharacter*>(Placed(kBaby));
  ASSERT_NE(back, nullptr);
  Frames(30);
  Core::IObject* held = Hand(back, false)->Child();
  ASSERT_NE(held, nullptr);
  // The toy is recognised by its prefab GUID, since the reopened room need not hold the same
  // object as before.
  EXPECT_EQ(held->PrefabGuid(), kDuck);
  EXPECT_EQ(held->Parent(), Hand(back, false));
}

// --- carried by an adult ---

class ToddlerCarried : public Toddlers, public ::testing::WithParamInterface<bool> {};

TEST_P(ToddlerCarried, SavedInAnAdultsArmItComesBackThereOrIsLetDownWithoutHim) {
  // The parameter decides whether the carrying adult is still in the room's records when it
  // reopens.
  const bool adultStays = GetParam();
  Game::CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  Frames(30);
  BabyCharacter* t = Toddler({5, -8, 0});
  Game::CharacterHand* arm = RightHandOf(boy);
  ASSERT_NE(arm, nullptr);
  DropOn(t, arm->transform()->position());
  Frames(30);
  ASSERT_EQ(t->Parent(), arm);
  ASSERT_EQ(StateOf(t), "CharacterHand");

  LeaveRoom();
  auto tab = Game::ISystemTab::GetSystemTab(std::string(kSceneId));
  ASSERT_NE(tab, nullptr);
  // The toddler's record holds both the state and who carries it, which is what lets it find the
  // right adult again.
  nlohmann::json& state = tab->characters[kBaby]["CharacterState"];
  EXPECT_EQ(state["name"], "CharacterHand");
  EXPECT_EQ(state["character"], kBoy);
  if (!adultStays) {
    // The adult has left the room meanwhile.
    tab->characters.erase(kBoy);
    // The file is changed along with the tab in memory, so that neither copy still lists the adult
    // when the room opens.
    nlohmann::json tabs = Game::StorageManager::ReadJsonNow(Game::ISystemTab::SYSTEM_TABS_FILE, nlohmann::json());
    tabs[kSceneId]["characters"].erase(kBoy);
    ASSERT_TRUE(Game::StorageManager::Write(Game::ISystemTab::SYSTEM_TABS_FILE, tabs.dump()));
  }

  OpenRoom();
  auto* back = dynamic_cast<BabyCharacter*>(Placed(kBaby));
  ASSERT_NE(back, nullptr);
  Seconds(0.1f);
  // Shortly after opening it is not in the arm yet; the adult takes it between 0.1 s and 0.7 s.
  EXPECT_EQ(back->Parent(), nullptr);
  Seconds(0.6f);
  if (adultStays) {
    auto* adult = dynamic_cast<Game::CharacterBehaviour*>(Placed(kBoy));
    ASSERT_NE(adult, nullptr);
    EXPECT_EQ(back->Parent(), RightHandOf(adult));
    EXPECT_EQ(StateOf(back), "CharacterHand");
  } else {
    // Without the adult it gets another second, 1.7 s in all, to be let down and sit.
    Seconds(1);
    EXPECT_EQ(back->Parent(), nullptr);
    EXPECT_EQ(StateOf(back), "Sit");
  }
}

INSTANTIATE_TEST_SUITE_P(Adult, ToddlerCarried, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Present" : "Gone"); });

// --- records ---

TEST_F(Toddlers, RecordsAndCustomisedRecordsOfToddlerAndNewBornRoundTrip) {
  BabyCharacter* t = Toddler();
  auto* nb = dynamic_cast<NewBornCharacter*>(PlaceCharacter(kNewBorn, {6, -8, 0}));
  ASSERT_NE(nb, nullptr);
  Frames(60);
  // The clothes are noted before leaving, to be compared with the reloaded characters and, for the
  // new-born, with the file too.
  const nlohmann::json toddlerWear = t->ToJSON(nullptr)["wearables"];
  const nlohmann::json bornWear = nb->ToJSON(nullptr)["wearables"];

  LeaveRoom();
  const nlohmann::json file = Game::StorageManager::ReadJsonNow("CharacterPalette.json", nlohmann::json());
  const nlohmann::json& toddler = file[kBaby];
  for (const char* key : {"name", "path", "guid", "pos", "rot", "wearables", "skin", "thoughtBehaviour"})
    EXPECT_TRUE(toddler.contains(key)) << key << " " << toddler.dump();
  // "parts" is written only when a hand holds something, and these hands are empty.
  EXPECT_FALSE(toddler.contains("parts"));
  const nlohmann::json& born = file[kNewBorn];
  EXPECT_EQ(born["wearables"], bornWear) << born.dump();
  EXPECT_FALSE(born.contains("skin"));
  EXPECT_FALSE(born.contains("parts"));

  OpenRoom();
  auto* t2 = dynamic_cast<BabyCharacter*>(Placed(kBaby));
  auto* nb2 = dynamic_cast<NewBornCharacter*>(Placed(kNewBorn));
  ASSERT_NE(t2, nullptr);
  ASSERT_NE(nb2, nullptr);
  Frames(30);
  EXPECT_EQ(t2->ToJSON(nullptr)["wearables"], toddlerWear);
  EXPECT_EQ(nb2->ToJSON(nullptr)["wearables"], bornWear);

  // Customised, each is filed under a new "CustomCharacters/" GUID with its
  // own keys, and its record puts the same looks back.
  const Game::CustomizableData custom = t2->GetCustomizableData();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the path begins with this prefix.
  EXPECT_EQ(custom.path.rfind("CustomCharacters/", 0), 0u) << custom.path;
  // The original GUID is kept beside the new path, so the record still tells which character it
  // was made from.
  EXPECT_EQ(custom.guid, kBaby);
  EXPECT_EQ(t2->PreferredGuid(), custom.path);
  for (const char* key : {"wearables", "skin", "isLocked", "MannequinGuid"}) EXPECT_TRUE(custom.node.contains(key)) << key;
  const Game::CustomizableData customBorn = nb2->GetCustomizableData();
  EXPECT_EQ(customBorn.path.rfind("CustomCharacters/", 0), 0u);
  EXPECT_NE(customBorn.path, custom.path);
  EXPECT_FALSE(customBorn.node.contains("isLocked"));
  // The room is reopened so that the records are applied to characters looked up afresh.
  LeaveRoom();
  OpenRoom();
  auto* t3 = dynamic_cast<BabyCharacter*>(Placed(kBaby));
  auto* nb3 = dynamic_cast<NewBornCharacter*>(Placed(kNewBorn));
  ASSERT_NE(t3, nullptr);
  ASSERT_NE(nb3, nullptr);
  t3->SetCustomizableData(custom.path, custom.node);
  nb3->SetCustomizableData(customBorn.path, customBorn.node);
  // Checked before GetCustomizableData is called again, because that call also gives the character
  // a preferred GUID, as seen above.
  EXPECT_EQ(t3->PreferredGuid(), custom.path);
  EXPECT_EQ(t3->GetCustomizableData().node, custom.node);
  EXPECT_EQ(nb3->GetCustomizableData().node, customBorn.node);
}

// --- new-borns ---

enum class Bed { Floor, Chair, Bed };
// `Bed` is the enum of drop places above, not a bed object; `state` is what the new-born must be
// in after the drop.
struct NewBornCase {
  const char* name;
  Bed spot;
  const char* state;
};

class NewBornDrops : public Toddlers, public ::testing::WithParamInterface<NewBornCase> {};

TEST_P(NewBornDrops, OnlyABedPutsItToSleepAndTheRoomDrawsItLit) {
  const NewBornCase& c = GetParam();
  auto* nb = dynamic_cast<NewBornCharacter*>(PlaceCharacter(kNewBorn, {-6, -8, 0}));
  ASSERT_NE(nb, nullptr);
  Frames(60);
  auto* group = nb->GetComponent<engine::SortingGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->sortingLayerName(), "Default");

  // Back on the palette it is drawn unlit.
  palette->TogglePalette(Core::Palette::State::Visible);
  // The palette gets a second to open before the centre of its collider is read as the drop
  // target.
  Seconds(1);
  DropOn(nb, palette->MainCollider()->bounds().center);
  EXPECT_TRUE(nb->InPalette());
  EXPECT_EQ(group->sortingLayerName(), "Layer_NoLighting");
  palette->TogglePalette(Core::Palette::State::Hidden);
  Seconds(1);

  // Taken out again for the real drop, so the layer checked at the end must have changed back from
  // the unlit one.
  nb = dynamic_cast<NewBornCharacter*>(PlaceCharacter(kNewBorn, {-6, -8, 0}));
  ASSERT_NE(nb, nullptr);
  Frames(60);
  Vector3 target{4, -7.6f, 0};
  // The target lies 0.3 above the bed's own position: for a bed at -7.5 that is -7.2.
  if (c.spot == Bed::Bed) target = MakeBed("Bed", kBedGuid, {4, -7.5f, 0})->transform()->position() + Vector3{0, 0.3f, 0};
  if (c.spot == Bed::Chair) target = MakeChair("Chair", kChairGuid, {4, -7.5f, 0})->transform()->position();
  DropOn(nb, target);
  Frames(30);
  // A chair gives the same "Stand" as the floor, so the new-born doesn't sit on it.
  EXPECT_EQ(StateOf(nb), c.state);
  // The group is fetched again, since `nb` was assigned anew and the earlier pointer came from the
  // first placing.
  EXPECT_EQ(nb->GetComponent<engine::SortingGroup>()->sortingLayerName(), "Default");
}

INSTANTIATE_TEST_SUITE_P(Spots, NewBornDrops,
                         ::testing::Values(NewBornCase{"Floor", Bed::Floor, "Stand"},
                                           NewBornCase{"Chair", Bed::Chair, "Stand"},
                                           NewBornCase{"Bed", Bed::Bed, "Sleep"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
