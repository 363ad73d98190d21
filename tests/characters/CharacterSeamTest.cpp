// Characters in a room: placing them from the palette, the pose each kind
// takes on the furniture that took it, the room's tab written to and read
// from its files, and finding the seat or bed again after the room is left
// and reopened.
#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "characters/palette/BatchPaletteContent.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterState.h"
#include "characters/palette/ISystemTab.h"
#include "core/StateManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "creators/play/GameSystemHandler.h"

using engine::Vector3;
using Game::PaletteObject;

namespace {

nlohmann::json ReadStorage(const std::string& file) {
  return Game::StorageManager::ReadJsonNow(file, nlohmann::json());
}

class CharacterSeam : public CharacterRoomTest {};

// Looks the same pointer up from several sides: the room's instance id table, Placed and the
// palette's tab. A placement that joined only some of them would show here.
TEST_F(CharacterSeam, PlaceCharacterJoinsRoomTabAndHandler) {
  PaletteObject* p = PlaceCharacter(kGirl, {0, -8, 0});
  // ASSERT rather than EXPECT, because the lines below dereference p and a refused placement is a
  // null pointer.
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->HeldSystem(), room);
  EXPECT_EQ(room->GetIEntityByInstanceId(p->GetInstanceID()), p);
  EXPECT_EQ(Placed(kGirl), p);
  EXPECT_TRUE(palette->tab->Contains(kGirl));
  EXPECT_EQ(p->id, Core::ID::CHARACTER);
  EXPECT_EQ(StateOf(p), "Stand");
  // The state objects are the children named after the states.
  ASSERT_NE(p->stateManager.get(), nullptr);
  EXPECT_EQ(p->stateManager->CurrentState()->GetName(), "Stand");

  // One copy of a character per room.
  EXPECT_EQ(PlaceCharacter(kGirl, {2, -8, 0}), nullptr);
  // The palette does not offer one that stands in the room.
  EXPECT_EQ(palette->content->GetCharacterFromCurrentBatch(kGirl), nullptr);
  // An unknown key is refused in the same way as a second copy: a null result and no entry left
  // behind.
  EXPECT_EQ(PlaceCharacter("no-such-character", {2, -8, 0}), nullptr);
  // Counted after the refused placements, so a refusal that had still registered something would
  // give 2 or more instead of 1.
  EXPECT_EQ(room->Handler<Game::GameSystemHandler>()->paletteObjects.size(), 1u);
}

// One row of the table below. The label becomes the end of the test's name, so it has to be unique
// and made of characters gtest accepts in a name.
struct PoseCase {
  const char* label;
  const char* asset;
  const char* furniture;  // "chair", "bath", "bed" or "floor"
  const char* state;
  const char* pose;  // the poses it may take, separated by "|"
};

// Walks the options from bar to bar and compares whole names. For "Boy_Sitting_2|Boy_Sitting_3"
// and the pose "Boy_Sitting_3", the first bar is at 13, so "Boy_Sitting_2" is tried and fails;
// start becomes 14 and the rest of the text matches.
bool IsOneOf(const std::string& pose, const std::string& options) {
  size_t start = 0;
  while (true) {
    const size_t bar = options.find('|', start);
    // On the last option bar is npos, so the count is huge and substr cuts it at the end of the
    // text. Equality, not a prefix test, keeps "Sleeping" from passing for "Sleeping_1".
    if (options.substr(start, bar - start) == pose) return true;
    // Has to follow the comparison, or the last option would go untested. It must also come before
    // start is moved on, since npos + 1 wraps to 0 and the search would start over without end.
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
}

class PoseOnFurniture : public CharacterRoomTest, public ::testing::WithParamInterface<PoseCase> {};

// The chair, the bath and the bed stand in the room in every case, so the state must come from the
// one the character is put on. The floor spot at x = -8 is four units left of the nearest, the
// chair at -4.
TEST_P(PoseOnFurniture, KindSetsItsStateByWhatTookIt) {
  const PoseCase& c = GetParam();
  Game::IOChair* chair = MakeChair("Chair", kChairGuid, {-4, -7, 2});
  // The bath is an IOChair too, and the last argument sets it apart from a plain chair. That is
  // why the adult's state differs between the two.
  Game::IOChair* bath = MakeChair("Bath", kBathGuid, {0, -7, 2}, true);
  Game::IEBed* bed = MakeBed("Bed", kBedGuid, {5, -7, 2});
  // Copied into a std::string so that the comparisons below compare text and not the addresses of
  // two literals.
  const std::string where = c.furniture;
  Vector3 at{-8, -8.5f, 0};
  Core::IEntity* expectedParent = nullptr;
  // The comma puts both assignments under the one if. With a semicolon in its place,
  // expectedParent would be set whatever the case.
  if (where == "chair") at = chair->transform()->position(), expectedParent = chair;
  if (where == "bath") at = bath->transform()->position(), expectedParent = bath;
  if (where == "bed") at = bed->transform()->position(), expectedParent = bed;

  PaletteObject* o = PlaceCharacter(c.asset, at);
  ASSERT_NE(o, nullptr);
  Seconds(0.5f);
  EXPECT_EQ(StateOf(o), c.state);
  // EXPECT_PRED2 prints both strings when it fails, which a plain EXPECT_TRUE would not. A row may
  // list several poses because more than one is accepted for that state.
  EXPECT_PRED2(IsOneOf, o->CurrentCharacterState()->pose, c.pose);
  if (expectedParent) {
    EXPECT_EQ(o->Parent(), expectedParent);
  }
  // Checked in the other cases as well: on the floor, a chair or the bath, CurrentBed must be
  // null.
  EXPECT_EQ(o->CurrentBed.get(), where == "bed" ? bed : nullptr);
}

// Furniture alone does not settle the state: the same bath gives kGirl "BathtubSit" but kBaby
// "Sit" with the pose "Standing_Idle". A new kind therefore needs a row for each piece of
// furniture it treats in its own way.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PoseOnFurniture,
    ::testing::Values(PoseCase{"AdultOnFloor", kGirl, "floor", "Stand", "idle"},
                      PoseCase{"GirlOnChair", kGirl, "chair", "Sit", "Girl_Sitting_1|Girl_Sitting_2|Girl_Sitting_3"},
                      PoseCase{"BoyOnChair", kBoy, "chair", "Sit", "Boy_Sitting_2|Boy_Sitting_3"},
                      PoseCase{"PregnantOnChair", kPregnant, "chair", "Sit", "Girl_Sitting_1|Girl_Sitting_2|Girl_Sitting_3"},
                      PoseCase{"AdultInBathtub", kGirl, "bath", "BathtubSit", "bathtub-sit"},
                      PoseCase{"AdultInBed", kBoy, "bed", "Sleep", "sleep-left"},
                      PoseCase{"BabyInBathtub", kBaby, "bath", "Sit", "Standing_Idle"},
                      PoseCase{"BabyInBed", kBaby, "bed", "Sleep", "sleep-left"},
                      PoseCase{"PetOnChair", kPuppy, "chair", "Sit", "Sit"},
                      PoseCase{"PetInBed", kPuppy, "bed", "Sleep", "Sleeping_Dog1|Sleeping|Sleeping_1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CharacterSeam, SleepTakesTheBedsScaleAndRecordsItsOrientation) {
  Game::IEBed* bed = MakeBed("Bed", kBedGuid, {5, -7, 2});
  // Both fields are set before the character is placed, so they are in force when it lies down.
  // They differ from what the other tests see: a bed left as made gives "sleep-left", and 0.8
  // cannot be mistaken for an untouched scale of 1.
  bed->verticalScale = 0.8f;
  bed->rightOriented = true;
  PaletteObject* p = PlaceCharacter(kGirl, bed->transform()->position());
  Seconds(0.5f);
  ASSERT_EQ(StateOf(p), "Sleep");
  EXPECT_FLOAT_EQ(p->LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(p->LocalScale().y, 0.8f);
  // The bed's scale goes to x and y; depth stays at 1.
  EXPECT_FLOAT_EQ(p->LocalScale().z, 1.0f);
  EXPECT_EQ(p->CurrentCharacterState()->pose, "sleep-right");
  // The record names the bed by its GUID for static objects and not by an instance id, so a bed
  // made anew in a reopened room can still match it.
  const nlohmann::json record = p->CurrentStateComponent()->ToJSON();
  EXPECT_EQ(record["name"], "Sleep");
  EXPECT_EQ(record["orientation"], "sleep-right");
  EXPECT_EQ(record["bed"], bed->GetPrefabGuidForStaticObject());
}

TEST_F(CharacterSeam, PickedUpFromABedItStandsAtItsOwnSizeAgain) {
  Game::IEBed* bed = MakeBed("Bed", kBedGuid, {4, -7, 2});
  bed->verticalScale = 0.8f;
  PaletteObject* dog = PlaceCharacter(kPuppy, bed->transform()->position());
  Seconds(0.5f);
  ASSERT_EQ(StateOf(dog), "Sleep");
  // Without this the check for 1.0 at the end would also pass for a dog the bed had never shrunk.
  ASSERT_FLOAT_EQ(dog->LocalScale().x, 0.8f);
  // The press aims at the middle of the collider, since that is what a touch has to hit. The drop
  // point is ten units left of the bed, too far for the bed to take the dog again.
  const Vector3 at = dog->MainCollider()->bounds().center;
  Drag({at.x, at.y}, {-6, -8.5f});
  Seconds(0.5f);
  EXPECT_EQ(StateOf(dog), "Stand");
  EXPECT_EQ(dog->CurrentBed.get(), nullptr);
  EXPECT_NE(dog->Parent(), bed);
  EXPECT_FLOAT_EQ(std::abs(dog->LocalScale().x), 1.0f) << "its own size, facing either way";
  // The bed's side of the link must be cleared as well as the dog's, or the bed would go on
  // counting as occupied.
  EXPECT_FALSE(bed->IsCharacterPresent());
}

TEST_F(CharacterSeam, OpenPaletteRaisesTheCameraAndTakesCharactersBack) {
  PaletteObject* p = PlaceCharacter(kGirl, {0, -8, 0});
  ASSERT_NE(p, nullptr);
  // Closed, it refuses characters.
  EXPECT_FALSE(p->OnHandleInteractor(palette));
  EXPECT_FALSE(palette->OnBack());

  // IsShowing changes at once, while the camera offset and the palette's height get there over
  // time. The loop drives UpdatePositions itself, one frame a step, and gives them 90 steps to
  // come within 0.001.
  palette->TogglePalette();
  EXPECT_EQ(palette->IsShowing, Core::Palette::State::Visible);
  for (int i = 0; i < 90; ++i) {
    palette->UpdatePositions();
    Frames(1);
  }
  EXPECT_NEAR(palette->camOffsetY, palette->cameraShowPosition, 1e-3);
  EXPECT_NEAR(palette->transform()->localPosition().y, palette->paletteShowPosition, 1e-3);

  // The very call that was refused while the palette was closed. Taking the character back has to
  // clear both the room's placed copy and the tab entry.
  EXPECT_TRUE(p->OnHandleInteractor(palette));
  EXPECT_EQ(Placed(kGirl), nullptr);
  EXPECT_FALSE(palette->tab->Contains(kGirl));
  // It waits in the shown batch.
  const auto shown = palette->GetCharacterLoadedInPalette();
  // Searched by pointer: the object that stood in the room is itself kept in the batch.
  EXPECT_NE(std::find(shown.begin(), shown.end(), p), shown.end());
  EXPECT_NE(palette->database.GetRecord(kGirl), nullptr);

  // OnBack reports whether it had something to close, hence false while hidden and true here.
  EXPECT_TRUE(palette->OnBack());
  EXPECT_EQ(palette->IsShowing, Core::Palette::State::Hidden);
  // Back in the palette, it can be placed again.
  PaletteObject* again = PlaceCharacter(kGirl, {2, -8, 0});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->PreferredGuid(), kGirl);
}

TEST_F(CharacterSeam, TabAndRecordsRoundTripThroughTheirFiles) {
  PaletteObject* p = PlaceCharacter(kGirl, {-6, -8, 0});
  // The id is kept as a number because p cannot be used once the room is left. The null test is
  // needed since p is not asserted until both characters are placed.
  const int firstId = p ? p->GetInstanceID() : 0;
  PaletteObject* dog = PlaceCharacter(kPuppy, {6, -8, 0});
  ASSERT_TRUE(p && dog);
  Seconds(1.0f);
  // Taken by value after a second of settling, so that the reopened room is compared with resting
  // positions and not with ones still changing.
  const Vector3 patientAt = p->Position(), dogAt = dog->Position();
  LeaveRoom();

  const nlohmann::json tabs = ReadStorage(Game::ISystemTab::SYSTEM_TABS_FILE);
  // The tabs file is keyed by scene and then by character, and holds place and state. The
  // character data file read below is keyed by character alone.
  const nlohmann::json& mine = tabs[kSceneId]["characters"];
  ASSERT_TRUE(mine.is_object());
  EXPECT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[kGirl]["CharacterState"]["name"], "Stand");
  EXPECT_TRUE(mine[kPuppy].contains("pos"));
  const nlohmann::json records = ReadStorage(Game::CharacterDatabase::CHARACTER_DATA_FILE);
  EXPECT_EQ(records[kGirl]["guid"], kGirl);

  OpenRoom();
  PaletteObject* p2 = Placed(kGirl);
  PaletteObject* dog2 = Placed(kPuppy);
  ASSERT_TRUE(p2 && dog2);
  // Made afresh from its asset: the old room went with its scene.
  EXPECT_NE(p2->GetInstanceID(), firstId);
  Seconds(1.0f);
  EXPECT_NEAR(p2->Position().x, patientAt.x, 1e-3);
  EXPECT_NEAR(p2->Position().y, patientAt.y, 1e-3);
  EXPECT_NEAR(dog2->Position().x, dogAt.x, 1e-3);
  EXPECT_EQ(StateOf(p2), "Stand");
  // Still two, so restoring from the tab has not registered either character twice.
  EXPECT_EQ(room->Handler<Game::GameSystemHandler>()->paletteObjects.size(), 2u);
}

TEST_F(CharacterSeam, BadEntriesInTheTabsFileAreLoggedAndSkipped) {
  // Two grades of damage. The first key names no character, so its entry is dropped; the second
  // names kPuppy, so the dog is still placed and its unusable "pos" and "chair" are each logged.
  nlohmann::json characters = nlohmann::json::object();
  characters["../../escape"] = {{"pos", {0, -8, 0}}};
  characters[kPuppy] = {{"pos", "nowhere"}, {"CharacterState", {{"name", "Sit"}, {"chair", 7}}}};
  nlohmann::json tabs = nlohmann::json::object();
  tabs[kSceneId]["characters"] = characters;
  ASSERT_TRUE(Game::StorageManager::Write(Game::ISystemTab::SYSTEM_TABS_FILE, tabs.dump()));
  OpenRoom();
  EXPECT_EQ(palette->tab->characters.size(), 1u);
  EXPECT_TRUE(log.Contains("skipped the character"));
  PaletteObject* dog = Placed(kPuppy);
  ASSERT_NE(dog, nullptr);
  Seconds(0.5f);
  EXPECT_TRUE(log.Contains("unreadable \"pos\""));
  EXPECT_TRUE(log.Contains("\"chair\" in its state record is not text"));
  // The record says "Sit", but without a readable chair key there is no seat to look for.
  EXPECT_FALSE(dog->IsSeatedOrInBed());
}

struct RestoreCase {
  const char* label;
  const char* furniture;  // where the character is put before leaving: "chair" or "bed"
  bool furnitureInReopenedRoom;
};

class RestoreAfterReopen : public CharacterRoomTest, public ::testing::WithParamInterface<RestoreCase> {
 protected:
  // The furniture the room restores, at the same place under the same key.
  Core::IEntity* Furnish(const std::string& what) {
    if (what == "chair") return MakeChair("Chair", kChairGuid, {-3, -7, 2});
    return MakeBed("Bed", kBedGuid, {4, -7, 2});
  }
};

// Brackets the moment of the restore: 0.1 seconds after reopening the character must still be
// loose, and by 0.7 seconds it must be seated, or standing if the furniture is gone.
TEST_P(RestoreAfterReopen, FindsItsSeatOrBedAgainAMomentLater) {
  const RestoreCase& c = GetParam();
  Core::IEntity* first = Furnish(c.furniture);
  PaletteObject* p = PlaceCharacter(kGirl, first->transform()->position());
  Seconds(0.5f);
  ASSERT_EQ(p->Parent(), first);
  // State and record are copied out while p is alive, to be compared with those of the new object.
  const std::string state = StateOf(p);
  const nlohmann::json record = p->CurrentStateComponent()->ToJSON();
  LeaveRoom();

  OpenRoom();
  // Made after OpenRoom, so the character has to find furniture that arrives later than itself.
  // Null stands for the case where it does not come back.
  Core::IEntity* again = c.furnitureInReopenedRoom ? Furnish(c.furniture) : nullptr;
  PaletteObject* p2 = Placed(kGirl);
  ASSERT_NE(p2, nullptr);
  Seconds(0.1f);
  // Not yet: the furniture's own restore comes first.
  EXPECT_FALSE(p2->IsSeatedOrInBed());
  Seconds(0.6f);
  if (again) {
    EXPECT_EQ(p2->Parent(), again);
    EXPECT_EQ(StateOf(p2), state);
    EXPECT_EQ(p2->CurrentStateComponent()->ToJSON(), record);
  } else {
    // Nothing to sit on: it settles where it was and stands.
    EXPECT_FALSE(p2->IsSeatedOrInBed());
    EXPECT_EQ(p2->Parent(), nullptr);
    EXPECT_EQ(StateOf(p2), "Stand");
  }
}

INSTANTIATE_TEST_SUITE_P(Furniture, RestoreAfterReopen,
                         ::testing::Values(RestoreCase{"OnChair", "chair", true}, RestoreCase{"InBed", "bed", true},
                                           RestoreCase{"ChairGone", "chair", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Both chairs carry kChairGuid, so a saved record cannot tell them apart. The characters may swap
// seats on return, kGirl on b and kBaby on a, but may not end up on the same chair.
TEST_F(CharacterSeam, TakenSeatIsPassedOverForTheNextWithTheSameKey) {
  Game::IOChair* a = MakeChair("ChairA", kChairGuid, {-4, -7, 2});
  Game::IOChair* b = MakeChair("ChairB", kChairGuid, {4, -7, 2});
  PaletteObject* p = PlaceCharacter(kGirl, a->transform()->position());
  PaletteObject* baby = PlaceCharacter(kBaby, b->transform()->position());
  Seconds(0.5f);
  ASSERT_EQ(p->Parent(), a);
  ASSERT_EQ(baby->Parent(), b);
  LeaveRoom();

  OpenRoom();
  // The old pointers belonged to the room that was left, so a and b are made again before anything
  // is compared with them.
  a = MakeChair("ChairA", kChairGuid, {-4, -7, 2});
  b = MakeChair("ChairB", kChairGuid, {4, -7, 2});
  Seconds(0.6f);
  PaletteObject* p2 = Placed(kGirl);
  PaletteObject* baby2 = Placed(kBaby);
  ASSERT_TRUE(p2 && baby2);
  EXPECT_TRUE(p2->Parent() == a || p2->Parent() == b);
  EXPECT_TRUE(baby2->Parent() == a || baby2->Parent() == b);
  EXPECT_NE(p2->Parent(), baby2->Parent());
}

}  // namespace
