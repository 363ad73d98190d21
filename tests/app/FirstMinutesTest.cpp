// The roads a child takes in the first minutes, from a fresh data folder,
// through the screen only: the town map's popup, rooms and the lobby's door
// and back, the home screen below the town map, a window closed inside a
// room, and a restart. The town map must scroll after every return and keep
// the view where the child left it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "AppShellFixture.h"
#include "PaletteDrag.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "app/navigation/NewContentHandler.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "foundation/screens/GameUpdateScreen.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/PaletteObject.h"
#include "characters/ThoughtBehaviour.h"
#include "creators/play/GameSystemHandler.h"
#include "core/IOScrollingObject.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Screen.h"

namespace {

using nlohmann::json;

// One of the lobby's own people (its carer), who travels through its door.
constexpr const char* kTraveller = "601009d854fe1a2d85b1a9a854c06715";

class FirstMinutesTest : public AppShellTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    // A fresh install: the new-content popup has never been answered.
    engine::PlayerPrefs::DeleteKey(Game::NewContentHandler::NewContentKey);
  }
  Game::SelectionScenePlayBtn* Town() const { return dynamic_cast<Game::SelectionScenePlayBtn*>(gm()->TownMap()); }
  engine::Camera* TownCamera() const { return Town()->currentCamera.get(); }
  float ViewX() const { return TownCamera()->transform()->position().x; }
  bool ZoomedIn() const { return std::fabs(TownCamera()->orthographicSize() - Town()->minZoom) < 0.02f; }

  // The first press of play on a fresh install: the popup, answered by its close button.
  void PlayThroughThePopup() {
    PressPlay();
    ASSERT_TRUE(RunUntil([&] { return Part("CloseNewContent") != nullptr; }, 15)) << "the popup's close button";
    TapUI("CloseNewContent");
    ASSERT_TRUE(RunUntil([&] { return ZoomedIn(); }, 5));
  }
  // A sideways drag across the ground; `dir` +1 shows what lies right.
  void DragGround(int dir, float fraction = 0.5f) {
    const float w = static_cast<float>(engine::Screen::width()), y = engine::Screen::height() * 0.6f;
    const float half = w * fraction / 2;
    const float from = w / 2 + dir * half, to = w / 2 - dir * half;
    Run(json::array({{{"drag", {{from, y}, {to, y}}}, {"seconds", 0.3}}, {{"seconds", 0.5}}}));
  }
  // The view moves under a drag one way and the other.
  void ExpectTheMapScrolls(const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(RunUntil([&] { return ZoomedIn(); }, 5)) << "zoomed in";
    const float before = ViewX();
    DragGround(+1);
    const float right = ViewX();
    DragGround(-1);
    const float left = ViewX();
    EXPECT_GT(right, before + 1.0f);
    EXPECT_LT(left, right - 1.0f);
    DragGround(+1);  // as it was, near enough for the buildings on screen
    Settle();
  }
  // Until the view's glide after a drag has run out.
  void Settle() {
    float last = ViewX();
    ASSERT_TRUE(RunUntil([&] {
      Frames(1);
      const float now = ViewX();
      const bool still = std::fabs(now - last) < 1e-4f;
      last = now;
      return still;
    }, 5));
  }
  // Drags the view until the building is on screen, away from the edges.
  void BringIntoView(const std::string& building) {
    for (int i = 0; i < 12; ++i) {
      engine::SceneObject* b = engine::ScriptRunner::FindActive(building);
      ASSERT_NE(b, nullptr) << building;
      const float x = TownCamera()->WorldToScreenPoint(b->transform()->position()).x;
      const float w = static_cast<float>(engine::Screen::width());
      if (x > w * 0.2f && x < w * 0.8f) return;
      DragGround(x > w / 2 ? +1 : -1, 0.25f);
      Settle();
    }
    FAIL() << building << " never came into view; the view at " << ViewX();
  }
  void TapBuilding(const std::string& building, const std::string& scene) {
    BringIntoView(building);
    TapObject(building);
    ASSERT_TRUE(WaitScene(scene)) << ActiveScene();
    Seconds(1);
  }
  void BackToTown() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene")) << ActiveScene();
    Seconds(1);
  }
  // The game starts again on the same data folder.
  void Restart() {
    engine::World::Get().Reset();
    engine::Paths::SetDataDir(dataDir);
    engine::PlayerPrefs::Reload();
    Game::GameManager::CurrentSceneType = Game::SceneType::NONE;
    Game::GameManager::LastSceneType = Game::SceneType::NONE;
    Game::ScreenManager::FirstScreenLoaded = false;
    BootToTownMap();
    Seconds(1);
  }
  engine::Vector2 ScreenOfWorld(engine::Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  // A finger carries the placed character onto the named object of the room.
  void CarryOnto(const std::string& guid, const std::string& target) {
    Game::PaletteObject* who = Placed(guid);
    ASSERT_NE(who, nullptr) << guid;
    engine::SceneObject* to = engine::ScriptRunner::FindActive(target);
    ASSERT_NE(to, nullptr) << target;
    const engine::Vector2 a = ScreenOfWorld(who->MainCollider()->bounds().center);
    const engine::Vector2 b = ScreenOfWorld(to->transform()->position() + engine::Vector3{0, 0.5f, 0});
    Run(json::array({{{"down", {a.x, a.y}}},
                     {{"drag", {{a.x, a.y}, {b.x, b.y}}}, {"seconds", 0.5}},
                     {{"seconds", 0.5}}}));
  }
};

TEST_F(FirstMinutesTest, TheMapScrollsAfterThePopupAndAfterEveryReturnWhereTheChildLeftIt) {
  BootToTownMap();
  PlayThroughThePopup();
  ExpectTheMapScrolls("after the popup");

  // The repro: the Clinic and back.
  TapBuilding("Clinic", "Clinic");
  BackToTown();
  ExpectTheMapScrolls("back from the Clinic");

  // A building further along: the view comes back where it was left.
  BringIntoView("GroundFloor");
  const float left = ViewX();
  TapBuilding("GroundFloor", "GroundFloor");
  BackToTown();
  EXPECT_NEAR(ViewX(), left, 0.05f);
  ExpectTheMapScrolls("back from the lobby");

  // Back zooms out (right after a flick, whose glide stops there), play
  // zooms in and frees the view again, without a throw.
  DragGround(-1);
  Back();
  ASSERT_TRUE(RunUntil([&] { return !Town()->IsEnteredPlayMode(); }, 2));
  Seconds(2);
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
  const float out = ViewX();
  DragGround(+1);  // while zoomed out the view holds
  EXPECT_NEAR(ViewX(), out, 0.05f);
  PressPlay();
  Seconds(2);
  EXPECT_NEAR(ViewX(), out, 0.05f);
  ExpectTheMapScrolls("play again");

  Restart();
  PressPlay();
  ExpectTheMapScrolls("after a restart");
}

TEST_F(FirstMinutesTest, BackFromTheRoomThePopupOpensTheMapIsZoomedInAndScrolls) {
  BootToTownMap();
  PressPlay();
  ASSERT_TRUE(RunUntil([&] { return Part("OpenNewContent") != nullptr; }, 15)) << "the popup's open button";
  TapUI("OpenNewContent");
  ASSERT_TRUE(WaitScene("PetClinic")) << ActiveScene();
  Seconds(1);
  BackToTown();
  EXPECT_TRUE(Town()->IsEnteredPlayMode());
  ExpectTheMapScrolls("back from the popup's room");
  Restart();
  PressPlay();
  Seconds(1);
  EXPECT_FALSE(Town()->newContentHandler->mainPanel->activeSelf()) << "answered once";
  ExpectTheMapScrolls("after a restart");
}

TEST_F(FirstMinutesTest, TheLobbysDoorLeadsToARoomWithItsControlsAndEveryRoadBackToAWorkingTownMap) {
  BootToTownMap();
  PlayThroughThePopup();
  BringIntoView("GroundFloor");
  const float left = ViewX();
  TapBuilding("GroundFloor", "GroundFloor");

  // The boy to the door, and its arrow.
  CarryOnto(kTraveller, "Portal");
  ASSERT_NE(Part("PortalButton"), nullptr);
  TapObject("PortalButton");
  ASSERT_TRUE(WaitScene("FirstFloor")) << ActiveScene();
  Seconds(1);
  ASSERT_NE(Placed(kTraveller), nullptr);
  // The room reached by the door has its mode button, as from the town.
  EXPECT_NE(Part(Game::SceneCreatorPalette::kToggleButtonName), nullptr);
  EXPECT_FALSE(Room()->OnlyPlayMode());

  BackToTown();
  EXPECT_TRUE(Town()->IsEnteredPlayMode());
  EXPECT_NEAR(ViewX(), left, 0.05f);
  ExpectTheMapScrolls("back from the door-reached room");

  // The back arrow zooms out and stays on the town map...
  Back();
  Seconds(2);
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
  EXPECT_FALSE(Town()->IsEnteredPlayMode());
  // ... the next goes home, whose play brings back a working town map.
  Back();
  ASSERT_TRUE(WaitScene("HomeScreen")) << ActiveScene();
  // The first visit home asks for consent; a parent answers it.
  const std::string consent = "GameManager/Canvas/Consent PrivacyPolicy";
  ASSERT_TRUE(RunUntil([&] { return Part(consent) != nullptr; }, 2));
  TapUI(consent + "/Panel/Confirm");
  Seconds(1);
  TapUI("PlayButton");
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  Seconds(2);
  EXPECT_FALSE(Town()->IsEnteredPlayMode());
  EXPECT_NEAR(TownCamera()->orthographicSize(), Town()->maxZoom, 0.02f);
  PressPlay();
  ExpectTheMapScrolls("after the home screen");
  TapBuilding("FirstFloor", "FirstFloor");
  EXPECT_NE(Placed(kTraveller), nullptr);
  BackToTown();

  Restart();
  PressPlay();
  ExpectTheMapScrolls("after a restart");
  TapBuilding("FirstFloor", "FirstFloor");
  EXPECT_NE(Placed(kTraveller), nullptr);
}

TEST_F(FirstMinutesTest, AThoughtOverATravellerInTheDoorLeavesItsArrowInSightAndToHand) {
  BootToTownMap();
  PlayThroughThePopup();
  TapBuilding("GroundFloor", "GroundFloor");
  CarryOnto(kTraveller, "Portal");
  TapObject("PortalButton");
  ASSERT_TRUE(WaitScene("FirstFloor")) << ActiveScene();
  Seconds(1);
  // The boy stands in the door with a thought over his head.
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Placed(kTraveller));
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(boy->thought.get(), nullptr);
  boy->thought->ApplyThought(nullptr, true);
  Seconds(1);
  ASSERT_TRUE(boy->thought->IsBubbleShown());
  engine::SceneObject* arrow = engine::ScriptRunner::FindActive("PortalButton");
  ASSERT_NE(arrow, nullptr);
  auto* bubble = boy->thought->thoughtBubbleObject->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(bubble, nullptr);
  // Drawn over the one who thinks, bubble and all (his sorting group holds
  // the bubble; the arrow sorts against the group)...
  auto* arrowArt = arrow->GetComponent<engine::SpriteRenderer>();
  auto* group = boy->GetComponent<engine::SortingGroup>();
  ASSERT_NE(group, nullptr);
  ASSERT_TRUE(bubble->transform()->IsChildOf(boy->transform()));
  EXPECT_EQ(arrowArt->sortingLayerName(), group->sortingLayerName());
  EXPECT_GT(arrowArt->sortingOrder(), group->sortingOrder());
  // ... and nearer than him, so a tap on it is the door's even over his head.
  EXPECT_LT(arrow->transform()->position().z, boy->Position().z);
  TapObject("PortalButton");
  ASSERT_TRUE(WaitScene("GroundFloor")) << ActiveScene();
  Seconds(1);
  EXPECT_NE(Placed(kTraveller), nullptr);
  BackToTown();
  ExpectTheMapScrolls("back from a room reached through two doors");
}

TEST_F(FirstMinutesTest, SettingsResetAsksFirstAndMovesTheRoomsAsideWhereNothingIsLost) {
  BootToTownMap();
  PlayThroughThePopup();
  TapBuilding("Clinic", "Clinic");
  BackToTown();
  const std::string root = Game::StorageManager::ExternalLocation();
  ASSERT_TRUE(std::filesystem::is_regular_file(root + "premade_rooms/Clinic.json"));
  const json clinic = Game::StorageManager::ReadJsonNow("premade_rooms/Clinic.json", nullptr);

  // Zoomed out, the settings button shows; its reset asks before anything goes.
  Back();
  Seconds(1.5);
  TapUI("SettingsButton");
  ASSERT_NE(Part("ResetGame"), nullptr);
  TapUI("ResetGame");
  ASSERT_NE(dynamic_cast<Game::GameUpdateScreen*>(Game::ScreenManager::Current()), nullptr);
  ASSERT_NE(Part("Reset"), nullptr);
  Back();  // the child changes their mind
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(root + "premade_rooms/Clinic.json"));

  TapUI("SettingsButton");
  TapUI("ResetGame");
  TapUI("Reset");
  ASSERT_TRUE(RunUntil([] { return Game::ScreenManager::Current() == nullptr; }, 15));
  EXPECT_FALSE(std::filesystem::exists(root + "premade_rooms/Clinic.json"));
  const std::string erased = engine::PlayerPrefs::GetString(Game::GameUpdateScreen::LAST_ERASED_TIME, "");
  EXPECT_EQ(Game::StorageManager::ReadJsonNow("ResetBackup/erased-" + erased + "/premade_rooms/Clinic.json", nullptr),
            clinic);

  // The game goes on from fresh rooms, and again after a restart.
  PressPlay();
  Seconds(1);
  TapBuilding("Clinic", "Clinic");
  EXPECT_NE(Room(), nullptr);
  BackToTown();
  Restart();
  PressPlay();
  ExpectTheMapScrolls("after a reset and a restart");
  TapBuilding("Clinic", "Clinic");
  EXPECT_EQ(Game::StorageManager::ReadJsonNow("ResetBackup/erased-" + erased + "/premade_rooms/Clinic.json", nullptr),
            clinic);
}

struct Closing {
  const char* name;
  json step;
};
std::ostream& operator<<(std::ostream& os, const Closing& c) { return os << c.name; }

class RoomClosedTest : public FirstMinutesTest, public testing::WithParamInterface<Closing> {
 protected:
  // The first character standing in the room, and the Medicine.
  Game::PaletteObject* SomeCharacter() const {
    for (auto& ref : Room()->Handler<Game::GameSystemHandler>()->paletteObjects)
      if (ref) return ref.get();
    return nullptr;
  }
  // Carries by a finger from one world point to another, then lets things settle.
  void Carry(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector2 a = ScreenOfWorld(from), b = ScreenOfWorld(to);
    Run(json::array({{{"drag", {{a.x, a.y}, {b.x, b.y}}}, {"seconds", 0.6}}, {{"seconds", 1.5}}}));
  }
};

TEST_P(RoomClosedTest, ClosingTheAppInsideARoomKeepsTheRoomAndItsCharactersAsLeavingDoes) {
  BootToTownMap();
  PlayThroughThePopup();
  TapBuilding("Clinic", "Clinic");
  Game::PaletteObject* who = SomeCharacter();
  ASSERT_NE(who, nullptr);
  const std::string guid = who->PreferredGuid();
  Core::IObject* medicine = Named("Medicine");
  ASSERT_NE(medicine, nullptr);
  const engine::Vector3 whoWas = who->Position(), medicineWas = medicine->Position();
  Carry(who->MainCollider()->bounds().center, who->MainCollider()->bounds().center + engine::Vector3{3, 0, 0});
  Carry(medicine->MainCollider()->bounds().center, medicine->MainCollider()->bounds().center + engine::Vector3{2.5f, 0, 0});
  const engine::Vector3 whoAt = Placed(guid)->Position(), medicineAt = Named("Medicine")->Position();
  ASSERT_GT(std::fabs(whoAt.x - whoWas.x), 1.0f) << "the character was not carried";
  ASSERT_GT(std::fabs(medicineAt.x - medicineWas.x), 1.0f) << "the medicine was not carried";

  Run(json::array({GetParam().step}));
  Restart();
  PressPlay();
  TapBuilding("Clinic", "Clinic");
  ASSERT_NE(Placed(guid), nullptr) << "the character is gone";
  EXPECT_NEAR(Placed(guid)->Position().x, whoAt.x, 0.05f);
  EXPECT_NEAR(Placed(guid)->Position().y, whoAt.y, 0.1f);
  ASSERT_NE(Named("Medicine"), nullptr);
  EXPECT_NEAR(Named("Medicine")->Position().x, medicineAt.x, 0.05f);
  EXPECT_NEAR(Named("Medicine")->Position().y, medicineAt.y, 0.05f);

  // Left and opened again, and another restart: still there.
  BackToTown();
  TapBuilding("Clinic", "Clinic");
  ASSERT_NE(Placed(guid), nullptr);
  EXPECT_NEAR(Placed(guid)->Position().x, whoAt.x, 0.05f);
  BackToTown();
  Restart();
  PressPlay();
  TapBuilding("Clinic", "Clinic");
  ASSERT_NE(Placed(guid), nullptr);
  EXPECT_NEAR(Placed(guid)->Position().x, whoAt.x, 0.05f);
  EXPECT_NEAR(Named("Medicine")->Position().x, medicineAt.x, 0.05f);
}

// The driver's quit (a closed window), and a pause the app never comes back from.
INSTANTIATE_TEST_SUITE_P(Ways, RoomClosedTest,
                         testing::Values(Closing{"Quit", {{"quit", true}}}, Closing{"Pause", {{"pause", true}}}),
                         [](const testing::TestParamInfo<Closing>& i) { return std::string(i.param.name); });

}  // namespace
