// What the scene builder does around a room: the loading screen's panel, the
// clinic's sick characters, and the room's music.
#include <gtest/gtest.h>

#include <set>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/SceneTransition.h"
#include "foundation/storage/StorageManager.h"
#include "core/IEntity.h"
#include "core/InteractiveSystem.h"
#include "core/samples/SampleObject.h"
#include "core/samples/SampleReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "hospital/CharacterWeirdBehaviour.h"

namespace {

// A room that takes a few frames to write its save, noting whether the next
// scene had started loading meanwhile.
class SlowSavingRoom : public Core::InteractiveSystem {
  ENGINE_COMPONENT(SlowSavingRoom)
 public:
  // Static because the room is destroyed along with its scene before the test reads the result. It
  // outlives the room, so a test clears it before the load it wants to watch.
  static inline bool nextSceneSeenWhileSaving = false;
  engine::Routine OnSceneUnload() override {
    // Five frames give a builder that did not wait for this routine time to start the next load.
    // The |= keeps a sighting from any one of those frames, even if later ones see nothing.
    for (int i = 0; i < 5; ++i) {
      nextSceneSeenWhileSaving |= engine::SceneManager::GetSceneByName("PetClinic") != nullptr;
      co_await engine::Wait::NextFrame();
    }
    // The base unload goes last, so the room's file cannot be on disk until the five frames have
    // passed.
    co_await InteractiveSystem::OnSceneUnload();
  }
};

// Adds to the app shell fixture a way to reach the town with its buildings ready to tap, and a way
// to put extra entities into a room that is already loaded.
class RoomLoadTest : public AppShellTest {
 protected:
  void ZoomedInTown() {
    BootToTownMap();
    PressPlay();
    Seconds(1);
  }
  // An entity of `kind` in the room, optionally inside `parent`.
  template <class T>
  T* Entity(const std::string& name, Core::InteractiveSystem* room, Core::IEntity* parent = nullptr) {
    // The object is made in the room's own scene, not in whichever scene happens to be active, so
    // it shares the room's lifetime.
    engine::SceneObject* o = engine::SceneObject::Create(name, room->gameObject()->scene());
    o->transform()->SetParent(parent ? parent->transform() : room->transform(), false);
    // The collider goes on before T, so that T can already find it while it is being added.
    o->AddComponent<engine::BoxCollider2D>();
    T* e = o->AddComponent<T>();
    // The entity is told its parent as well as the transform. Being under the palette in the scene
    // tree and being held by it as an entity are set separately.
    if (parent) e->SetParent(parent, parent->transform());
    return e;
  }
};

// The preference is set before the tap because the panel is chosen when the load begins. The
// checks run while the curtain is still up, two frames in, and the second load shows that one
// request is good for one load.
TEST_F(RoomLoadTest, TheLiftPanelShowsWhenTheLiftAskedForItAndThePreferenceIsCleared) {
  ZoomedInTown();
  engine::PlayerPrefs::SetInt("LiftLoadingScreen", 2);
  TapObject("Clinic");
  Frames(2);
  Game::SceneTransition* curtain = builder()->currGO.get();
  ASSERT_NE(curtain, nullptr);
  ASSERT_NE(curtain->panel(), nullptr);
  EXPECT_EQ(curtain->panel()->GetName(), "LiftLoadingPanel (Clone)");
  auto* lift = curtain->panel()->GetComponentInChildren<engine::Animator>(true);
  ASSERT_NE(lift, nullptr);
  EXPECT_TRUE(lift->GetCurrentAnimatorStateInfo(0).IsName("Lift_Idle2"));
  // The default of -1 tells a key that was set to 0 from one that was deleted: a deleted key would
  // read as -1 and fail here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LiftLoadingScreen", -1), 0);
  ASSERT_TRUE(WaitScene("Clinic"));

  // The next load has the usual panel.
  Back();
  Frames(2);
  ASSERT_NE(builder()->currGO.get(), nullptr);
  EXPECT_EQ(builder()->currGO->panel()->GetName(), "LoadingPanel (Clone)");
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
}

// Two characters get the same behaviour, one held by the palette and one directly in the room.
// Only their parent should decide which of them falls ill.
TEST_F(RoomLoadTest, ClinicCharactersStillInThePaletteFallIllTwoSecondsAfterTheLoad) {
  ZoomedInTown();
  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  Core::InteractiveSystem* room = builder()->sceneDelegate.InteractiveSystem();
  auto* palette = Entity<Core::SampleReceiver>("CharacterPalette", room);
  // The kind marks this receiver as the palette, so it is set before Init and before a character
  // is put inside.
  palette->kind = Core::ID::CHARACTER_PALETTE;
  palette->Init();
  auto* waiting = Entity<Core::SampleObject>("Waiting", room, palette);
  auto* waitingSick = waiting->gameObject()->AddComponent<Game::CharacterWeirdBehaviour>();
  waitingSick->isDoctor = true;  // doctors too
  auto* placed = Entity<Core::SampleObject>("Placed", room);
  auto* placedSick = placed->gameObject()->AddComponent<Game::CharacterWeirdBehaviour>();

  // No time is stepped between the end of the load and this wait, so both characters exist well
  // before the illness is handed out. 0.5 s plus 1.5 s makes the two seconds.
  Seconds(0.5);
  EXPECT_FALSE(waitingSick->IsSick());
  Seconds(1.5);
  // Which sickness is given is not fixed, so any of the three names passes; count gives 1 for a
  // name in the set and 0 for another.
  const std::set<std::string> known{"SickCough", "SickWeakness", "SickCold"};
  EXPECT_TRUE(waitingSick->IsSick());
  EXPECT_EQ(known.count(waitingSick->SicknessAnimation()), 1u) << waitingSick->SicknessAnimation();
  EXPECT_FALSE(placedSick->IsSick());
}

TEST_F(RoomLoadTest, TheRoomsMusicStartsAfterTheLoadAndStopsWhenItIsLeft) {
  ZoomedInTown();
  TapObject("Clinic");
  engine::AudioSource* music = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    Core::InteractiveSystem* r = builder()->sceneDelegate.InteractiveSystem();
    // During the change the delegate may have no room, or still hold the town's, so both the room
    // and the active scene are checked. The wait ends on the first frame with the clinic's audio
    // source, before the load is over.
    music = r && ActiveScene() == "Clinic" ? r->GetComponent<engine::AudioSource>() : nullptr;
    return music != nullptr;
  }));
  EXPECT_FALSE(music->isPlaying());  // not while the curtain is down
  ASSERT_TRUE(WaitScene("Clinic"));
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), "music_clinic");
  Back();
  Frames(2);
  // Read before waiting for the town: the source belongs to the clinic's scene, which goes away
  // with the load, and the pointer with it.
  EXPECT_FALSE(music->isPlaying());
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
}

TEST_F(RoomLoadTest, TheOldRoomIsSavedBeforeTheNewRoomLoads) {
  BootToTownMap();
  // The room on screen: one that saves slowly.
  engine::Scene* scene = engine::SceneManager::CreateScene("SlowRoom");
  engine::SceneManager::SetActiveScene(scene);
  auto* room = engine::SceneObject::Create("SlowRoom", scene)->AddComponent<SlowSavingRoom>();
  Frames(1);
  // A Ref tests false once its object is destroyed, while the raw pointer would dangle after the
  // load. The last checks therefore use the Ref.
  engine::Ref<SlowSavingRoom> roomRef(room);
  // Puts the hand-made room where the builder keeps the current one, so that the next load unloads
  // this room.
  builder()->sceneDelegate.iSystem = room;
  // The room needs a sceneId to have a file: "premade_rooms/SlowRoom" is saved as
  // "premade_rooms/SlowRoom.json".
  room->StartCoroutine(room->OnSceneLoaded({{"sceneId", "premade_rooms/SlowRoom"}, {"playMode", true}}));
  Frames(1);

  SlowSavingRoom::nextSceneSeenWhileSaving = false;
  bool savedWhenTheNextLoaded = false;
  // Looks for the file at the moment PetClinic reports itself loaded. Checking after the wait
  // would also pass if the save had come late.
  int id = engine::SceneManager::AddSceneLoaded([&](engine::Scene* s, engine::LoadSceneMode) {
    if (s && s->name() == "PetClinic") savedWhenTheNextLoaded = Game::StorageManager::IsFileExist("premade_rooms/SlowRoom.json");
  });
  Game::GameManager::LoadScene("PetClinic", {{"sceneId", "premade_rooms/PetClinic"}, {"playMode", true}, {"nextSceneType", "GAME_SCENE"}});
  ASSERT_TRUE(WaitScene("PetClinic"));
  // The listener writes to a local of this test, so it must not stay registered after the test
  // returns.
  engine::SceneManager::RemoveListener(id);
  EXPECT_TRUE(savedWhenTheNextLoaded);
  EXPECT_FALSE(SlowSavingRoom::nextSceneSeenWhileSaving);
  EXPECT_FALSE(roomRef);  // its scene went with the load
  const auto saved = nlohmann::json::parse(Game::StorageManager::ReadNow("premade_rooms/SlowRoom.json", "{}"));
  EXPECT_TRUE(saved["items"].is_array());
}

}  // namespace
