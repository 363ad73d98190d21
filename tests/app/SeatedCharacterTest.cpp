// Characters in a hospital room: seated on a chair, asleep on the bed, found
// there again after the room is left and reopened; and the limit on how many
// placed characters a room keeps when it is left.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/CharacterBehaviour.h"
#include "PaletteDrag.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/ISystemTab.h"
#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "creators/play/GameSystemHandler.h"
#include "ShippedGuids.h"

namespace {

// Plays one real clinic visit through the palette, then checks the trimming done on leaving by
// calling it on hand-made guests. The fixture reaches the palette through the room's play handler
// and the furniture by name. Objects belong to one load of the room, so after reopening the first
// test looks up chair, bed and characters again before comparing them.
class SeatedCharacterTest : public AppShellTest {
 protected:
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  void OpenClinic() {
    Game::GameManager::LoadScene("Clinic", {{"sceneId", "premade_rooms/Clinic"},
                                            {"slotID", "premade_rooms/"},
                                            {"playMode", true},
                                            {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene("Clinic"));
  }
  // Gives the first object of type T with that name, or null when there is none, so a misspelt
  // name shows up as a null pointer at the caller.
  template <class T>
  T* Find(const std::string& name) const {
    for (auto* t : Room()->GetComponentsInChildren<T>(true))
      if (t->GetName() == name) return t;
    return nullptr;
  }
};

TEST_F(SeatedCharacterTest, ACharacterOnAChairAndAPetOnTheBedAreFoundThereAgainAfterTheRoomIsReopened) {
  BootToTownMap();
  // The girl waits in the palette rather than standing in the clinic.
  NoCharactersStanding();
  OpenClinic();
  ASSERT_NE(Palette(), nullptr);
  auto* chair = Find<Game::IOChair>("WaitingChair");
  auto* bed = Find<Game::IEBed>("Bed");
  ASSERT_NE(chair, nullptr);
  ASSERT_NE(bed, nullptr);

  // Both drops are half a unit above the furniture's own position, so the exact resting place
  // checked below has to come from the seat or bed, not from where the finger let go.
  Game::PaletteObject* patient = testing_support::DragOutOfPalette(Room(), Palette(), kGirl, chair->Position() + engine::Vector3{0, 0.5f, 0});
  Game::PaletteObject* puppy = testing_support::DragOutOfPalette(Room(), Palette(), kPuppy, bed->Position() + engine::Vector3{0, 0.5f, 0});
  ASSERT_NE(patient, nullptr);
  ASSERT_NE(puppy, nullptr);
  Seconds(1.5);
  // Asserted before the positions: LocalPosition is relative to the parent, so comparing it with
  // restPoint only means something once the chair is that parent.
  ASSERT_EQ(patient->Parent(), chair);
  EXPECT_EQ(patient->CurrentStateName(), "Sit");
  EXPECT_NEAR(patient->LocalPosition().x, chair->restPoint.x, 1e-3f);
  EXPECT_NEAR(patient->LocalPosition().y, chair->restPoint.y, 1e-3f);
  ASSERT_EQ(puppy->Parent(), bed);
  EXPECT_EQ(puppy->CurrentStateName(), "Sleep");
  EXPECT_NEAR(puppy->LocalPosition().x, bed->sleepPoint.x, 1e-3f);
  EXPECT_NEAR(puppy->LocalPosition().y, bed->sleepPoint.y, 1e-3f);

  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  OpenClinic();
  chair = Find<Game::IOChair>("WaitingChair");
  bed = Find<Game::IEBed>("Bed");
  // The characters come back where they were saved and take their seats
  // 0.2 s after the load.
  Seconds(0.3);
  patient = Placed(kGirl);
  puppy = Placed(kPuppy);
  ASSERT_NE(patient, nullptr);
  ASSERT_NE(puppy, nullptr);
  Seconds(1.0);
  EXPECT_EQ(patient->Parent(), chair);
  EXPECT_EQ(patient->CurrentStateName(), "Sit");
  EXPECT_EQ(puppy->Parent(), bed);
  EXPECT_EQ(puppy->CurrentStateName(), "Sleep");
}

// Leaving keeps at most ten placed palette objects; standing adults go first.
TEST_F(SeatedCharacterTest, LeavingARoomKeepsAtMostTenPlacedCharactersStandingAdultsFirst) {
  BootToTownMap();
  OpenClinic();
  Core::InteractiveSystem* room = Room();
  // With a limit of ten, 3 pets and 9 standing are two too many, so 7 standing stay. With 2
  // standing and 11 seated both standing ones go, yet all 11 seated stay: only standing adults
  // give way. Four in all are under the limit and nobody goes.
  struct Case {
    int pets, standing, seated;
    int keptPets, keptStanding, keptSeated;
  } cases[] = {{3, 9, 0, 3, 7, 0}, {0, 2, 11, 0, 0, 11}, {0, 4, 0, 0, 4, 0}};
  // Runs on through all the cases, so no two guests are given the same guid.
  int serial = 0;
  Game::GameSystemHandler* play = room->Handler<Game::GameSystemHandler>();
  ASSERT_NE(play, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pets << " pets, " << c.standing << " standing, " << c.seated << " seated");
    play->paletteObjects.clear();
    std::vector<std::string> standingKeys;
    // The guests are copies of two templates, so each gets a guid of its own; otherwise the last
    // check could not tell which of the standing girls were kept.
    auto make = [&](const char* guid, const char* state) {
      auto* tpl = Game::AssetLoader::LoadAssetByGUID<Game::PaletteObject>(guid);
      auto* o = engine::Instantiate(tpl, room->transform());
      o->SetCustomizedGuid("guest-" + std::to_string(serial++));
      o->SetISystem(room);
      o->EnterState(state);
      play->paletteObjects.emplace_back(o);
      return o;
    };
    // The order of these three loops matters: the pets fill the front of the list, so the first
    // standing adult is at index c.pets, where the last check looks for it.
    for (int i = 0; i < c.pets; ++i) make(kPuppy, "Sit");
    for (int i = 0; i < c.standing; ++i) standingKeys.push_back(make(kGirl, "Stand")->PreferredGuid());
    for (int i = 0; i < c.seated; ++i) make(kGirl, "Sit");
    play->RemoveExtraCharacters();
    int pets = 0, standing = 0, seated = 0;
    for (auto& ref : play->paletteObjects) {
      ASSERT_TRUE(ref);
      // The type is asked before the state, because the puppies are in the Sit state too and would
      // otherwise be counted as seated adults.
      if (ref->characterType == Game::CharacterType::Pet) ++pets;
      else if (ref->CurrentStateName() == "Stand") ++standing;
      else ++seated;
    }
    EXPECT_EQ(pets, c.keptPets);
    EXPECT_EQ(standing, c.keptStanding);
    EXPECT_EQ(seated, c.keptSeated);
    // The standing adults that stay are the first ones.
    for (int i = 0; i < c.keptStanding; ++i) EXPECT_EQ(play->paletteObjects[c.pets + i]->PreferredGuid(), standingKeys[i]);
  }
}

}  // namespace
