// The scrolling layer: an empty drag pans the view and a flick keeps it going
// within the room's limits; vertical drags choose floors; a held object near
// the screen edge scrolls the room; scripted pans; and the camera a room had
// earlier in the run comes back when it is opened again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TwoFloorRoomFixture.h"
#include "app/GameRegistration.h"
#include "core/IInputSystem.h"
#include "core/IONoScrollingObject.h"
#include "core/samples/SampleObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

using Core::SampleObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// 1280 x 720 pixels over a view 10 units high: 72 pixels per unit.
constexpr float kPixelsPerUnit = 72.0f;
// A spot on the wall with nothing touchable under it.
constexpr Vector2 kEmptyWall{640, 576};

class ScrollingCamera : public TwoFloorRoomTest {
 protected:
  Vector3 Cam() const { return room->Camera()->transform()->localPosition(); }
  // Press, glide over `frames` frames, wait `hold` frames, release.
  void Swipe(Vector2 from, Vector2 to, int frames, int hold = 0) {
    DownAtScreen(0, from);
    for (int i = 1; i <= frames; ++i) MoveAtScreen(0, Vector2::Lerp(from, to, static_cast<float>(i) / frames));
    Frames(hold);
    UpAtScreen(0, to);
  }
};

struct PanCase {
  const char* name;
  int holdBeforeRelease;  // frames
  float endX;
};

class EmptyDrag : public ScrollingCamera, public ::testing::WithParamInterface<PanCase> {};

TEST_P(EmptyDrag, PansWithTheFingerAndKeepsGoingOnlyAfterAFreshMove) {
  const PanCase& c = GetParam();
  ASSERT_FLOAT_EQ(Cam().x, 0);
  // One unit to the left in five frames: the view follows the finger exactly.
  Swipe(kEmptyWall, kEmptyWall - Vector2{kPixelsPerUnit, 0}, 5, c.holdBeforeRelease);
  EXPECT_EQ(room->Input().GetPointerEventListener(0), nullptr);
  Frames(300);
  EXPECT_NEAR(Cam().x, c.endX, 0.02f);
  EXPECT_FLOAT_EQ(Cam().y, -15.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, EmptyDrag,
    ::testing::Values(
        // 12 units/s, losing 5 % a frame: 12 / 60 / 0.05 = 4 more units.
        PanCase{"RightAfterTheLastMove", 0, 1.0f + 4.0f},
        // More than 0.1 s after the last move: no momentum.
        PanCase{"AfterAPause", 7, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollingCamera, AHardFlickStopsAtTheRoomsLimits) {
  // Half the view inside each end of the 40-unit room.
  EXPECT_NEAR(Layer()->RightLimit(), 20.0f - room->cameraSize.x / 2, 1e-4f);
  EXPECT_NEAR(Layer()->LeftLimit(), -20.0f + room->cameraSize.x / 2, 1e-4f);
  Swipe(kEmptyWall, kEmptyWall - Vector2{300, 0}, 4);
  Frames(300);
  EXPECT_FLOAT_EQ(Cam().x, Layer()->RightLimit());
  Swipe(kEmptyWall, kEmptyWall + Vector2{400, 0}, 4);
  Frames(300);
  EXPECT_FLOAT_EQ(Cam().x, Layer()->LeftLimit());
}

TEST_F(ScrollingCamera, TwoDragEventsInOneFrameLeaveAFiniteMomentum) {
  DownAtScreen(0, kEmptyWall);
  engine::Input::PointerMove(0, kEmptyWall - Vector2{14.4f, 0});
  engine::Input::PointerMove(0, kEmptyWall - Vector2{28.8f, 0});
  Frames(1);
  UpAtScreen(0, kEmptyWall - Vector2{28.8f, 0});
  // The second event came no time after the first: it gives no speed
  // sample, so the momentum is the first one's (less one frame's friction).
  ASSERT_TRUE(std::isfinite(Layer()->dragVelocity));
  EXPECT_NEAR(Layer()->dragVelocity, 0.2f * 60.0f * 0.95f, 1e-2f);
  Frames(300);
  EXPECT_TRUE(std::isfinite(Cam().x));
  EXPECT_GT(Cam().x, 4.0f);
  EXPECT_LT(Cam().x, Layer()->RightLimit());
}

TEST_F(ScrollingCamera, ASecondFingerOnTheViewIsSwallowed) {
  DownAtScreen(0, kEmptyWall);
  DownAtScreen(1, kEmptyWall + Vector2{100, 0});
  EXPECT_EQ(Layer()->pointerId, 0);
  MoveAtScreen(1, kEmptyWall - Vector2{200, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(Cam().x, 0);
  UpAtScreen(1, kEmptyWall);
  EXPECT_EQ(Layer()->pointerId, 0);
  UpAtScreen(0, kEmptyWall);
}

// --- floors: the camera y of the two floors is -15 and -5 ---------------------------

struct FloorCase {
  const char* name;
  float pixelsDown;  // the finger moves down the screen: the view rises
  int frames;
  int floor;
};

class FloorChoice : public ScrollingCamera, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorChoice, ARisingViewSettlesOnTheNearestFloorOrOneFurtherOnAFlick) {
  const FloorCase& c = GetParam();
  const Vector2 from{640, 650};
  DownAtScreen(0, from);
  for (int i = 1; i <= c.frames; ++i)
    MoveAtScreen(0, Vector2::Lerp(from, from - Vector2{0, c.pixelsDown}, static_cast<float>(i) / c.frames));
  EXPECT_GT(Cam().y, -15.0f);  // the view follows the finger up
  UpAtScreen(0, from - Vector2{0, c.pixelsDown});
  Frames(120);
  EXPECT_EQ(Layer()->MultiTrackIndex(), c.floor);
  EXPECT_NEAR(Cam().y, c.floor == 0 ? -15.0f : -5.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, FloorChoice,
                         ::testing::Values(FloorCase{"SlowPastHalfway", 550, 60, 1},
                                           FloorCase{"SlowAndShort", 150, 60, 0},
                                           // Nearer the ground floor, but quick: one floor on.
                                           FloorCase{"QuickFlick", 200, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollingCamera, WithVerticalScrollingLockedTheViewNeverRises) {
  Layer()->lockY = true;
  Swipe({640, 650}, {640, 100}, 5);
  Frames(60);
  EXPECT_FLOAT_EQ(Cam().y, -15.0f);
  EXPECT_EQ(Layer()->MultiTrackIndex(), 0);
}

// --- auto-scroll --------------------------------------------------------------------------

TEST_F(ScrollingCamera, AHeldObjectNearTheRightEdgeScrollsTheRoom) {
  auto* block = Get<SampleObject>("Block");
  const Vector2 grab = ScreenOf(Center(block));
  DownAtScreen(0, grab);
  MoveAtScreen(0, {1270, grab.y});  // 0.49 of the view right of its centre
  const float x0 = Cam().x;
  const float blockX = block->Position().x;
  Frames(10);
  // Each frame the finger rests in the border the view moves on 0.15.
  EXPECT_NEAR(Cam().x - x0, 10 * 0.15f, 1e-3f);
  EXPECT_GT(block->Position().x, blockX + 1.0f);  // the object comes along
  UpAtScreen(0, {1270, grab.y});
  const float x1 = Cam().x;
  Frames(10);
  EXPECT_FLOAT_EQ(Cam().x, x1);
}

TEST_F(ScrollingCamera, HoldingAnObjectInTheBottomBorderForASecondGoesOneFloorDown) {
  GoToFloor(1);
  auto* cube = Get<SampleObject>("Cube");
  const Vector2 grab = ScreenOf(Center(cube));
  DownAtScreen(0, grab);
  MoveAtScreen(0, {grab.x, 10});
  Frames(45);
  // Out of the border before the second is up: the time starts again.
  MoveAtScreen(0, {grab.x, 300});
  MoveAtScreen(0, {grab.x, 10});
  Frames(45);
  EXPECT_EQ(Layer()->MultiTrackIndex(), 1);
  Frames(20);
  EXPECT_EQ(Layer()->MultiTrackIndex(), 0);
  Frames(60);
  EXPECT_NEAR(Cam().y, -15.0f, 1e-3f);
  UpAtScreen(0, {grab.x, 10});
}

TEST_F(ScrollingCamera, TheCharacterPaletteNeverKeepsTheViewScrolling) {
  auto* block = Get<SampleObject>("Block");
  block->id = Core::ID::CHARACTER_PALETTE;
  const Vector2 grab = ScreenOf(Center(block));
  DownAtScreen(0, grab);
  MoveAtScreen(0, {1270, grab.y});
  const float x0 = Cam().x;
  Frames(10);
  EXPECT_FLOAT_EQ(Cam().x, x0);
  UpAtScreen(0, {1270, grab.y});
}

// --- scripted pans and the per-run cache ---------------------------------------------------

TEST_F(ScrollingCamera, TheRoomsPanInSweepsBackFromTheRightAndAFingerStopsIt) {
  room->StartPanning();
  Frames(1);
  EXPECT_FLOAT_EQ(Cam().x, Layer()->RightLimit());  // from 20 to the right, clamped
  Frames(50);
  EXPECT_GT(Cam().x, 0.0f);
  EXPECT_LT(Cam().x, Layer()->RightLimit());
  Frames(60);
  EXPECT_FLOAT_EQ(Cam().x, 0.0f);

  room->StartPanning();
  Frames(20);
  DownAtScreen(0, kEmptyWall);
  const float held = Cam().x;
  Frames(30);
  EXPECT_FLOAT_EQ(Cam().x, held);
  UpAtScreen(0, kEmptyWall);
}

TEST_F(ScrollingCamera, ASmoothPanCanHoldTouchesAndReportsWhenDone) {
  bool done = false;
  Layer()->PanCameraSmoothly(6, -3, 0, 0.3f, true, [&] { done = true; });
  EXPECT_FALSE(room->Input().TakesTouches());  // the room takes no touches meanwhile
  Frames(1);
  EXPECT_NEAR(Cam().x, 6, 0.5f);
  Frames(120);
  EXPECT_TRUE(done);
  EXPECT_TRUE(room->Input().TakesTouches());
  EXPECT_NEAR(Cam().x, -3, 0.25f);
}

TEST_F(ScrollingCamera, ReopeningTheRoomInTheSameRunRestoresTheCameraExactly) {
  GoToFloor(1);
  Swipe(kEmptyWall, kEmptyWall - Vector2{61, 0}, 3);
  Frames(200);
  const Vector3 before = Cam();
  ASSERT_NE(before.x, 0.0f);
  room->StartCoroutine(room->OnSceneUnload());

  ASSERT_NE(engine::SceneManager::LoadScene(SceneName(), engine::LoadSceneMode::Single), nullptr);
  Frames(2);
  room = Get<Core::InteractiveSystem>(SceneName());
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(Cam(), before);
  // A later release picks the floor it is on.
  EXPECT_EQ(Layer()->GetNearestLevelIndex(), 1);
}

TEST_F(ScrollingCamera, AFreshRunOpensTheRoomAtItsStart) {
  EXPECT_EQ(Cam(), (Vector3{0, -15, -50}));
  EXPECT_EQ(Layer()->MultiTrackIndex(), 0);
  EXPECT_TRUE(Layer()->IsMultiLevelScene());
}

// --- a room whose view never moves ------------------------------------------------------

class StillRoom : public EngineTest {};

TEST_F(StillRoom, TakesNoEmptyDragAndKeepsItsCamera) {
  game::RegisterGameComponents();
  const nlohmann::json node = nlohmann::json::parse(R"({
    "name": "StillRoom",
    "components": [
      {"type": "BoxCollider2D", "size": [40, 10], "offset": [0, -5]},
      {"type": "InteractiveSystem", "loadOnStart": true, "scrollingListner": 2,
       "startConfig": {"sceneId": "premade_rooms/StillRoom"}}],
    "children": [
      {"name": "Main Camera", "transform": {"position": [2, -5, -50]},
       "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "ScrollingObject", "id": 2, "transform": {"position": [0, 0, 100]},
       "components": [{"type": "BoxCollider2D"}, {"type": "IONoScrollingObject"}]}]
  })");
  engine::Scene* scene = engine::SceneManager::CreateScene("StillRoom");
  engine::SceneObject* root = engine::SceneLoader::BuildOne(node, scene, nullptr);
  testing_support::StepFrames(1);
  auto* room = root->GetComponent<Core::InteractiveSystem>();
  ASSERT_NE(dynamic_cast<Core::IONoScrollingObject*>(room->scrollingListner.get()), nullptr);
  engine::Camera* cam = room->Camera();
  const Vector3 start = cam->transform()->localPosition();
  engine::Input::PointerDown(0, {640, 360});
  engine::Input::PointerMove(0, {300, 360});
  testing_support::StepFrames(2);
  EXPECT_EQ(room->Input().GetPointerEventListener(0), nullptr);
  engine::Input::PointerUp(0, {300, 360});
  testing_support::StepFrames(30);
  EXPECT_EQ(cam->transform()->localPosition(), start);
  EXPECT_EQ(start, (Vector3{2, -5, -50}));
}

}  // namespace
