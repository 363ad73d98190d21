/*
 * Boots a test room with its character palette and plays it through simulated pointer input. SetUp
 * loads the main asset bundle and then opens the room; OpenRoom fills `room` and `palette`, which
 * nearly every other helper reads, so it must succeed before they are used. Pointer helpers turn
 * world points into screen points, queue an event and step a frame to deliver it. To check what
 * persists, a test calls LeaveRoom and then OpenRoom again.
 */
#include "CharacterRoomFixture.h"

#include "app/GameRegistration.h"
#include "foundation/assets/AssetLoader.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "characters/CharacterBehaviour.h"
#include "creators/play/GameSystemHandler.h"
#include "PaletteDrag.h"

void CharacterRoomTest::SetUp() {
  EngineTest::SetUp();
  game::RegisterGameComponents();
  engine::SceneObject* builder = engine::SceneObject::Create("SceneBuilder");
  // OpenRoom loads its scene in Single mode, so the loader's object has to be marked to outlive
  // that and later reopenings.
  builder->DontDestroyOnLoad();
  auto* loader = builder->AddComponent<Game::AssetLoader>();
  loader->requiredAssetBundles = {"main"};
  loader->Init();
  Frames(1);
  ASSERT_TRUE(loader->AllBundlesLoaded);
  OpenRoom();
}

void CharacterRoomTest::TearDown() {
  // The probe is static and would otherwise leak into the next test.
  Core::InteractiveSystem::SetSceneLoadingProbe(nullptr);
  EngineTest::TearDown();
}

// A failed ASSERT returns from this function only, so a test that reopens the room itself runs on
// with `room` or `palette` null or stale unless it checks for fatal failures.
void CharacterRoomTest::OpenRoom(const std::string& scene) {
  ASSERT_NE(engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single), nullptr);
  Frames(1);
  engine::SceneObject* root = engine::ScriptRunner::FindActive(scene);
  room = root ? root->GetComponent<Core::InteractiveSystem>() : nullptr;
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->IsInitialized);
  room->Camera()->SetEnabled(false);

  auto* tpl = Game::AssetLoader::LoadAssetByPath<Game::CharacterPalette>(kPalettePrefab);
  ASSERT_NE(tpl, nullptr);
  palette = engine::Instantiate(tpl, room->transform());
  ASSERT_NE(palette, nullptr);
  // Works on a copy, so the town name set here reaches the palette without altering the room's own
  // config.
  nlohmann::json config = room->_configData;
  config["townName"] = "Hospital";
  palette->StartCoroutine(palette->OnSceneLoaded(room, config));
  // Its files are read over a few frames.
  for (int i = 0; i < 30 && palette->isLoading; ++i) Frames(1);
  ASSERT_FALSE(palette->isLoading);
  ASSERT_NE(palette->tab, nullptr);
  // The handler asks the tab for its characters; asking again finds them
  // already placed and makes no second copy.
  room->Handler<Game::GameSystemHandler>()->paletteObjects.clear();
  for (Game::PaletteObject* o : palette->tab->ApplyPlacement()) room->Handler<Game::GameSystemHandler>()->paletteObjects.emplace_back(o);
}

// Saving has to come before OnSceneUnload, which writes out what was stored. Entries whose object
// is gone are skipped. The scene itself stays loaded until the next OpenRoom.
void CharacterRoomTest::LeaveRoom() {
  for (auto& ref : room->Handler<Game::GameSystemHandler>()->paletteObjects) {
    if (Game::PaletteObject* o = ref.get()) {
      palette->database.SaveCharacterState(o);
      palette->tab->SaveObjectData(o);
    }
  }
  palette->OnSceneUnload();
}

Game::IOChair* CharacterRoomTest::MakeChair(const std::string& name, const std::string& guid, engine::Vector3 pos,
                                            bool bathtub) {
  engine::SceneObject* o = engine::SceneObject::Create(name);
  o->transform()->SetParent(room->transform(), false);
  // Set after parenting, so `pos` holds as a world position wherever the room's transform lies.
  o->transform()->SetPosition(pos);
  o->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
  auto* chair = o->AddComponent<Game::IOChair>();
  chair->prefabGuid = guid;
  chair->isBathtub = bathtub;
  chair->restPoint = {0, 0.8f, -0.1f};
  chair->SetISystem(room);
  return chair;
}

Game::IEBed* CharacterRoomTest::MakeBed(const std::string& name, const std::string& guid, engine::Vector3 pos) {
  engine::SceneObject* o = engine::SceneObject::Create(name);
  o->transform()->SetParent(room->transform(), false);
  o->transform()->SetPosition(pos);
  o->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1});
  auto* bed = o->AddComponent<Game::IEBed>();
  bed->prefabGuid = guid;
  bed->sleepPoint = {0, 0.6f, -0.1f};
  bed->SetISystem(room);
  return bed;
}

engine::Vector2 CharacterRoomTest::ScreenPoint(engine::Vector2 w) const {
  const engine::Vector3 s = room->Camera()->WorldToScreenPoint({w.x, w.y, 0});
  return {s.x, s.y};
}

void CharacterRoomTest::Press(engine::Vector2 at) {
  engine::Input::PointerDown(0, ScreenPoint(at));
  Frames(1);
}

// Starts at step 1 because Press has already put the finger at `from`. Gliding from x 0 to 10
// gives 0.5, 1.0 and so on up to exactly 10, over 20 frames.
void CharacterRoomTest::Glide(engine::Vector2 from, engine::Vector2 to) {
  for (int i = 1; i <= 20; ++i) {
    engine::Input::PointerMove(0, ScreenPoint(engine::Vector2::Lerp(from, to, i / 20.0f)));
    Frames(1);
  }
}

void CharacterRoomTest::LetGo(engine::Vector2 at) {
  engine::Input::PointerUp(0, ScreenPoint(at));
  Frames(1);
}

void CharacterRoomTest::Drag(engine::Vector2 from, engine::Vector2 to) {
  Press(from);
  Glide(from, to);
  Frames(60);
  LetGo(to);
}

Game::CharacterBehaviour* CharacterRoomTest::PlaceBoy(const nlohmann::json& record) {
  // The record must be in the database before the character is taken out, replacing any stored
  // one. If placing fails, the cast passes the null on to the caller.
  palette->database.characterStatesData[kBoy] = record;
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(PlaceCharacter(kBoy, {0, -8, 0}));
  Frames(30);
  return boy;
}

void CharacterRoomTest::Frames(int n) { testing_support::StepFrames(n); }

// Rounds to the nearest frame: 0.33 s is 19.8 frames, plus 0.5 is 20.3, cut to 20; a bare cast
// would give 19.
void CharacterRoomTest::Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

Game::PaletteObject* CharacterRoomTest::Placed(const std::string& guid) const {
  for (auto& ref : room->Handler<Game::GameSystemHandler>()->paletteObjects)
    if (Game::PaletteObject* o = ref.get(); o && o->PreferredGuid() == guid) return o;
  return nullptr;
}

// Only x and y of `worldPos` steer the drag; z is ignored.
Game::PaletteObject* CharacterRoomTest::PlaceCharacter(const std::string& guid, engine::Vector3 worldPos) {
  return testing_support::DragOutOfPalette(room, palette, guid, worldPos);
}
