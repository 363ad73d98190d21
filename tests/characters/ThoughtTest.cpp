// Thoughts of an adult placed in a real room: the first thought after the
// random wait (never in the pet rooms), the cure, the thought kept in the
// character record across leaving and reopening the room, and the waits of a
// character that goes back to the palette.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterThoughtBubble.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/IEBed.h"
#include "objects/IOSimple.h"
#include "ShippedGuids.h"

using Game::Thought;
using Game::ThoughtBehaviour;

namespace {

// Base for the tests that put an adult in the room. PlaceBoy gives a character whose first thought
// is still to come; a test then lets the wait run out, or calls Give to set a known thought at
// once. ThoughtRecord builds on it to run the same set-up over several saved names.
class Thoughts : public CharacterRoomTest {
 protected:
  // Places the boy with the random numbers seeded; returns its thoughts.
  ThoughtBehaviour* PlaceBoy(uint32_t seed = 9) {
    // Seeding has to come before placing, because the interval is drawn while the character is set
    // up.
    engine::Random::InitState(seed);
    Game::PaletteObject* boy = PlaceCharacter(kBoy, {0, -8, 0});
    // An ASSERT can't be used in a function that returns a value, so null is passed on and the
    // calling test checks it.
    if (!boy) return nullptr;
    auto* t = boy->GetComponent<ThoughtBehaviour>();
    if (t) EXPECT_EQ(t->Owner(), boy);
    return t;
  }
  // Gives it a thought from the shipped catalogue, as a spawn would.
  static void Give(ThoughtBehaviour* t, Thought thought) {
    // A failed ASSERT in this helper ends only the helper; the calling test carries on with the
    // thought the character had.
    auto catalogue = Game::ThoughtBubbleScriptable::InUse();
    ASSERT_NE(catalogue, nullptr);
    const Game::ThoughtBubble* entry = catalogue->GetThoughtBubble(thought);
    ASSERT_NE(entry, nullptr);
    t->ApplyThought(entry, true);
  }
};

TEST_F(Thoughts, FirstThoughtComesAfterTheRandomWait) {
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  // The interval is read back and used for the timing below, so the test doesn't depend on which
  // number the seed gives.
  const int wait = t->NextThoughtInterval();
  EXPECT_GE(wait, 60);
  EXPECT_LT(wait, 300);
  EXPECT_TRUE(t->IsSpawnPending());
  EXPECT_FALSE(t->IsBubbleShown());

  // The wait began as the palette made the boy, a moment before the drag out ended.
  Seconds(static_cast<float>(wait) - 3);
  EXPECT_FALSE(t->IsThoughtPresent());
  // Brings the time waited to one second past the interval: for 100 it is 97 + 4 = 101, so the
  // thought must appear within these last four seconds.
  Seconds(4);
  ASSERT_TRUE(t->IsThoughtPresent());
  EXPECT_FALSE(t->IsSpawnPending());
  EXPECT_TRUE(t->IsBubbleShown());
  ASSERT_NE(t->thoughtImage.get(), nullptr);
  EXPECT_NE(t->thoughtImage->sprite(), nullptr);
  // The picture has grown to full size.
  EXPECT_FLOAT_EQ(t->thoughtImage->transform()->localScale().x, 1);
}

TEST_F(Thoughts, WaitIsDrawnFromSixtyToTwoHundredNinetyNineSeconds) {
  // Both start outside the expected range, so the first draw replaces them both.
  int lowest = 1000, highest = -1;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    ThoughtBehaviour* t = PlaceBoy(seed);
    ASSERT_NE(t, nullptr);
    lowest = std::min(lowest, t->NextThoughtInterval());
    highest = std::max(highest, t->NextThoughtInterval());
    // The owner is fetched first because the next steps return and then buffer the object that
    // carries `t`.
    Game::PaletteObject* boyObject = t->Owner();
    palette->TakeBack(boyObject);
    // Next time a new copy is made, so its set-up draws again.
    palette->database.PutInBuffer(boyObject, true);
    // Dropping the entry goes with buffering the copy. With TakeBack alone the palette hands out
    // the same boy again, as SpawnTimeInThePaletteWaitsAgainWhenTakenOut relies on, and his
    // interval would not be a fresh draw.
    palette->database.allCharacters.erase(kBoy);
  }
  EXPECT_GE(lowest, 60);
  EXPECT_LT(highest, 300);
  // The range checks alone would also pass if every seed gave the same interval; this one needs at
  // least two different draws.
  EXPECT_LT(lowest, highest);
}

TEST_F(Thoughts, NoThoughtInThePetClinic) {
  // The room is changed before the boy is placed, so his whole wait passes in the clinic.
  OpenRoom("PetClinic");
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  // One second more than the interval, by which time a thought has come in the ordinary test room.
  Seconds(static_cast<float>(t->NextThoughtInterval()) + 1);
  EXPECT_FALSE(t->IsThoughtPresent());
  EXPECT_FALSE(t->IsBubbleShown());
  EXPECT_FALSE(ThoughtBehaviour::CanShowThought());
}

TEST_F(Thoughts, CurePlaysHappyAnimationAndTellsEachListenerOnce) {
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  // A known thought is set instead of waiting for a random one, so that the test can report both a
  // wrong and a right cure.
  Give(t, Thought::Hungry);
  ASSERT_TRUE(t->IsBubbleShown());
  int first = 0, second = 0;
  t->AddThoughtCompleteCallback([&] { ++first; });
  t->AddThoughtCompleteCallback([&] {
    ++second;
    // Told after the thought is gone.
    EXPECT_FALSE(t->IsThoughtPresent());
  });

  // Reporting a different thought must leave the current one in place and the listeners untold.
  t->CheckThought(Thought::Thirsty);
  EXPECT_EQ(t->CurrentThought(), Thought::Hungry);
  EXPECT_EQ(first, 0);

  t->CheckThought(Thought::Hungry);
  EXPECT_EQ(t->CurrentThought(), Thought::AllNormal);
  EXPECT_FALSE(t->IsBubbleShown());
  auto* body = t->Owner()->GetComponent<engine::Animator>();
  ASSERT_NE(body, nullptr);
  // The animator gets a frame before its state is read. The counts are read after it too, so the
  // test leaves open whether listeners are told inside CheckThought or a frame later.
  Frames(1);
  EXPECT_TRUE(body->GetCurrentAnimatorStateInfo(0).IsName(ThoughtBehaviour::ThoughtCompleteAnim));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // A second cure finds nobody listening; the next thought comes after a new wait.
  t->CheckThought(Thought::AllNormal);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(t->IsSpawnPending());
  // The interval is read again after the cure, so the time waited fits the wait now pending even
  // if it was drawn anew.
  Seconds(static_cast<float>(t->NextThoughtInterval()) + 1);
  EXPECT_TRUE(t->IsThoughtPresent());
}

TEST_F(Thoughts, CureReplacesThePendingWaitInsteadOfAddingOne) {
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  const float wait = static_cast<float>(t->NextThoughtInterval());
  Seconds(20);
  // Reported to a character without a thought, this counts as a cure.
  t->CheckThought(Thought::AllNormal);
  // The room's first wait would have ended here.
  Seconds(wait - 20 + 2);
  // With an interval of 100 the cure comes at 20 s and this check at 102 s. A first wait still
  // running beside the new one would have given a thought at 100 s.
  EXPECT_FALSE(t->IsThoughtPresent());
  // Goes on to 122 s in the same example, past the 120 s at which a new wait of equal length,
  // counted from the cure, ends.
  Seconds(20);
  EXPECT_TRUE(t->IsThoughtPresent());
}

TEST_F(Thoughts, SpawnTimeInThePaletteWaitsAgainWhenTakenOut) {
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  Game::PaletteObject* boy = t->Owner();
  const float wait = static_cast<float>(t->NextThoughtInterval());
  Seconds(10);
  palette->TakeBack(boy);
  // A whole interval passes in the palette on top of the 10 s in the room, so the original moment
  // is well past when the checks run.
  Seconds(wait);
  EXPECT_FALSE(t->IsThoughtPresent());
  // No wait is left running either; a new one starts only when the boy is taken out.
  EXPECT_FALSE(t->IsSpawnPending());

  // The palette must hand back the same object, otherwise `t` would not belong to the boy now in
  // the room.
  ASSERT_EQ(PlaceCharacter(kBoy, {0, -8, 0}), boy);
  EXPECT_TRUE(t->IsSpawnPending());
  Seconds(wait + 1);
  EXPECT_TRUE(t->IsThoughtPresent());
  EXPECT_TRUE(t->IsBubbleShown());
}

TEST_F(Thoughts, ThoughtIsSavedWithTheCharacterAndShownOnReopening) {
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  Give(t, Thought::Hungry);
  LeaveRoom();
  const nlohmann::json saved = Game::StorageManager::ReadJsonNow("CharacterPalette.json", nlohmann::json());
  // The whole node is compared, so an additional key beside the thought's name would fail the test
  // as well.
  EXPECT_EQ(saved[kBoy]["thoughtBehaviour"], (nlohmann::json{{"thought", "Hungry"}}));

  OpenRoom();
  // The boy is looked up again after reopening; the pointer from before LeaveRoom is not used any
  // more.
  Game::PaletteObject* boy = Placed(kBoy);
  ASSERT_NE(boy, nullptr);
  auto* back = boy->GetComponent<ThoughtBehaviour>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->CurrentThought(), Thought::Hungry);
  EXPECT_TRUE(back->IsBubbleShown());
}

TEST_F(Thoughts, BubbleIsHiddenInBedAndBackWhenTheCharacterGetsUp) {
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  Game::PaletteObject* boy = t->Owner();
  Game::IEBed* bed = MakeBed("Bed", "2e9c3f405162738495a6b7c8d9e0f1a2", {5, -7, 2});
  Give(t, Thought::Headache);
  ASSERT_TRUE(t->IsBubbleShown());

  // The drag starts at the collider's centre as it is now. It is measured again in the bed,
  // because the character has moved by then.
  const engine::Vector3 at = boy->MainCollider()->bounds().center;
  Drag({at.x, at.y}, {bed->transform()->position().x, bed->transform()->position().y});
  Seconds(0.5f);
  ASSERT_EQ(StateOf(boy), "Sleep");
  EXPECT_FALSE(t->IsBubbleShown());
  // Asking for the bubble to be shown must have no effect while the character sleeps.
  t->OnThoughtEnable();
  EXPECT_FALSE(t->IsBubbleShown());

  const engine::Vector3 inBed = boy->MainCollider()->bounds().center;
  Drag({inBed.x, inBed.y}, {-6, -8.5f});
  Seconds(0.5f);
  EXPECT_EQ(StateOf(boy), "Stand");
  // Getting up brings back the same thought, which shows that the bed only hid the bubble and
  // didn't cure it.
  EXPECT_EQ(t->CurrentThought(), Thought::Headache);
  EXPECT_TRUE(t->IsBubbleShown());
}

TEST_F(Thoughts, StandAloneBubbleTakesOnlyTheObjectItAsksFor) {
  engine::SceneObject* o = engine::SceneObject::Create("Bubble");
  o->transform()->SetParent(room->transform(), false);
  auto* bubble = o->AddComponent<Game::CharacterThoughtBubble>();
  int done = 0;
  bubble->OnTaskComplete.push_back([&] { ++done; });
  bubble->SetCharacterThought(Core::ID::MergeID::WHEEL, 3);

  engine::SceneObject* w = engine::SceneObject::Create("Wheel");
  w->transform()->SetParent(room->transform(), false);
  w->AddComponent<engine::BoxCollider2D>();
  auto* wheel = w->AddComponent<Game::IOSimple>();
  // The character is needed only as the second argument of CheckIsThoughtObject; its own thought
  // plays no part here.
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);

  EXPECT_FALSE(bubble->CheckIsThoughtObject(wheel, t->Owner()));
  EXPECT_EQ(done, 0);
  // The MergeId is the one thing that changes between the two checks, so it alone turns the
  // refusal into a match and runs the callback.
  wheel->MergeId = Core::ID::MergeID::WHEEL;
  EXPECT_TRUE(bubble->CheckIsThoughtObject(wheel, t->Owner()));
  EXPECT_EQ(done, 1);
}

// A name as it stands in the saved record, the thought it must give, and whether reading it must
// log an error.
struct RecordCase {
  const char* text;
  Thought expected;
  bool refused;
};

class ThoughtRecord : public Thoughts, public testing::WithParamInterface<RecordCase> {};

// The saved record is edited between leaving and reopening the room.
TEST_P(ThoughtRecord, NameIsReadCaseSensitively) {
  ThoughtBehaviour* t = PlaceBoy();
  ASSERT_NE(t, nullptr);
  LeaveRoom();
  nlohmann::json saved = Game::StorageManager::ReadJsonNow("CharacterPalette.json", nlohmann::json());
  // Stops here if the boy was not saved, since indexing an absent key with [] would quietly create
  // a record for him.
  ASSERT_TRUE(saved.contains(kBoy));
  saved[kBoy]["thoughtBehaviour"] = {{"thought", GetParam().text}};
  ASSERT_TRUE(Game::StorageManager::Write("CharacterPalette.json", saved.dump()));
  // Cleared after the edit, so that only messages from reopening the room are counted.
  log.Clear();

  OpenRoom();
  Game::PaletteObject* boy = Placed(kBoy);
  ASSERT_NE(boy, nullptr);
  EXPECT_EQ(boy->GetComponent<ThoughtBehaviour>()->CurrentThought(), GetParam().expected);
  // Compared in both directions, so an accepted name must log nothing. "hungry" and "AllNormal"
  // both end as AllNormal, and only the message tells a refused name from a valid one.
  EXPECT_EQ(log.Contains(std::string("Invalid enum value :") + GetParam().text), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(Names, ThoughtRecord,
                         testing::Values(RecordCase{"Hungry", Thought::Hungry, false},
                                         RecordCase{"hungry", Thought::AllNormal, true},
                                         RecordCase{"AllNormal", Thought::AllNormal, false},
                                         // Kept as saved though nothing in the test room cures it.
                                         RecordCase{"MriScan", Thought::MriScan, false}));

// The behaviour stands alone here, without a room or a character, so only the reading and writing
// of its JSON is tested.
TEST(ThoughtRecordJson, NonTextIsRefusedAndMissingNodeChangesNothing) {
  engine::LogCapture log;
  ThoughtBehaviour t;
  t.FromJSON(nlohmann::json{{"thought", 9}});
  EXPECT_EQ(t.CurrentThought(), Thought::AllNormal);
  EXPECT_TRUE(log.Contains("Invalid enum value :9"));
  // The text carries its own pair of quotes, and the name is still recognised.
  t.FromJSON(nlohmann::json{{"thought", "\"Thirsty\""}});
  EXPECT_EQ(t.CurrentThought(), Thought::Thirsty);
  // Read after Thirsty was set, because with AllNormal a reset could not be told from no change.
  t.FromJSON(nlohmann::json());
  EXPECT_EQ(t.CurrentThought(), Thought::Thirsty);
  EXPECT_EQ(t.ToJSON(), (nlohmann::json{{"thought", "Thirsty"}}));
}

// The thoughts a room can cure, and the exact set that many draws must then produce.
struct PickCase {
  const char* what;
  std::set<Thought> curable;
  std::set<Thought> drawn;
};

class ThoughtPick : public testing::TestWithParam<PickCase> {};

// Many draws over a small catalogue: exactly the entries the room cures come
// up, or every entry when it cures none of them.
TEST_P(ThoughtPick, DrawsOnlyWhatTheRoomCures) {
  std::vector<Game::ThoughtBubble> catalogue;
  for (Thought t : {Thought::Hungry, Thought::Thirsty, Thought::MriScan, Thought::Headache}) {
    Game::ThoughtBubble entry;
    entry.thoughtType = t;
    catalogue.push_back(entry);
  }
  engine::Random::InitState(5);
  std::set<Thought> drawn;
  // Over 400 draws, an entry with a one in four chance has practically no risk of never coming up,
  // and the fixed seed makes the result repeatable.
  for (int i = 0; i < 400; ++i) {
    const Game::ThoughtBubble* entry = ThoughtBehaviour::PickThought(catalogue, GetParam().curable);
    ASSERT_NE(entry, nullptr);
    drawn.insert(entry->thoughtType);
  }
  EXPECT_EQ(drawn, GetParam().drawn) << GetParam().what;
  EXPECT_EQ(ThoughtBehaviour::PickThought({}, GetParam().curable), nullptr) << "an empty catalogue gives none";
}

// The draw is limited to thoughts found in both sets. Cures for Hungry and BandAid1 leave only
// Hungry, as the catalogue has no BandAid1; when nothing is common to both, all four entries are
// open again.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ThoughtPick,
    testing::Values(
        PickCase{"food and drink", {Thought::Hungry, Thought::Thirsty}, {Thought::Hungry, Thought::Thirsty}},
        PickCase{"one cure not in the catalogue", {Thought::Hungry, Thought::BandAid1}, {Thought::Hungry}},
        PickCase{"no cure", {}, {Thought::Hungry, Thought::Thirsty, Thought::MriScan, Thought::Headache}},
        PickCase{"only cures the catalogue lacks",
                 {Thought::BandAid1, Thought::Pacifier},
                 {Thought::Hungry, Thought::Thirsty, Thought::MriScan, Thought::Headache}}));

}  // namespace
