// The controls of a room in play mode: the back key and a tap on the empty
// room close an open character palette, and at every common screen shape the
// back button, camera button, palette button and play / build button sit on
// screen without hiding one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "characters/palette/CharacterPalette.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "objects/DroneController.h"
#include "objects/DroneJoystick.h"
#include "creators/play/GameSystemHandler.h"
#include "creators/scene/CreatorSystemHandler.h"

namespace {

using Core::Palette::State;

// Fixture for a room entered in play mode. The palette is fetched from the room on each call, and
// its IsShowing state is what the tests compare.
class RoomControlsTest : public AppShellTest {
 protected:
  // Enters by way of the town map as a player would, so the history has a town map for the back
  // key to return to.
  void InRoom(const std::string& building) {
    BootToTownMap();
    PressPlay();
    Seconds(1);
    ASSERT_TRUE(OpenBuilding(building, building));
    Seconds(1);
  }
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  void OpenPalette() {
    // This is a toggle, so the palette must be closed beforehand; if it were open, the call would
    // close it and the check below would fail.
    Palette()->TogglePalette();
    Seconds(1);
    ASSERT_EQ(Palette()->IsShowing, State::Visible);
  }
};

TEST_F(RoomControlsTest, BackWithThePaletteOpenClosesItAndStaysInTheRoom) {
  InRoom("Clinic");
  ASSERT_NE(Palette(), nullptr);
  TapObject("ToggleButton");
  Seconds(1);
  ASSERT_EQ(Palette()->IsShowing, State::Visible);
  Back();
  // The state turns to Hidden with the key press itself. The second that follows gives a wrongly
  // started scene change time to show.
  EXPECT_EQ(Palette()->IsShowing, State::Hidden);
  Seconds(1);
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  EXPECT_EQ(ActiveScene(), "Clinic");
  // The back key was spent on the palette, so the room's history is untouched and the next back
  // can still leave.
  EXPECT_EQ(gm()->HistoryCount(), 2);
  // Closed, the next back leaves the room.
  Back();
  EXPECT_TRUE(WaitScene("LevelSelectionScene"));
}

TEST_F(RoomControlsTest, ATapOnTheEmptyRoomClosesThePalette) {
  InRoom("Clinic");
  OpenPalette();
  // High up in the middle: only the room's backdrop is there.
  TapScreen({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.85f});
  // Checked without waiting, as for the back key: closing sets the state at once.
  EXPECT_EQ(Palette()->IsShowing, State::Hidden);
  EXPECT_EQ(ActiveScene(), "Clinic");
  // Closed, a tap on the room leaves it closed.
  TapScreen({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.85f});
  EXPECT_EQ(Palette()->IsShowing, State::Hidden);
}

// --- layout -----------------------------------------------------------------------------------

struct ScreenBox {
  // The name goes into the failure messages and also picks out the one pair that may overlap, so
  // renaming a control here means changing ExpectApartAndOnScreen too.
  std::string name;
  engine::Rect r;
};

// Only for objects on a canvas, since the cast to RectTransform is unchecked. The canvases are
// updated first so that the rectangle reflects the current screen size, and it is compared as it
// stands with the projected boxes.
engine::Rect UiRect(engine::SceneObject* o) {
  engine::Canvas::ForceUpdateCanvases();
  return static_cast<engine::RectTransform*>(o->transform())->worldRect();
}

// Projects two opposite corners through the main camera, which gives the box on screen as long as
// the view is not rotated. Corners landing at (100, 50) and (160, 90) give a box 60 wide and 40
// high.
engine::Rect WorldRect(engine::Bounds b) {
  engine::Camera* cam = engine::Camera::main();
  const engine::Vector3 lo = cam->WorldToScreenPoint(b.min());
  const engine::Vector3 hi = cam->WorldToScreenPoint(b.max());
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The comparisons are strict, so boxes that only share an edge do not overlap: 0 to 10 beside 10
// to 20 is apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Half a pixel of slack on each side keeps rounding from failing a control that sits flush with
// the edge.
bool OnScreen(const engine::Rect& r) {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f;
}

struct Shape {
  int w, h;
  const char* room;
};

class RoomLayoutTest : public RoomControlsTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    RoomControlsTest::SetUp();
    // Set before the test enters the room, so the room and its controls are laid out for this
    // shape from the start.
    engine::Screen::SetSize(GetParam().w, GetParam().h);
  }
  // Measures the controls as they are at the moment of the call, so it has to be called again
  // after anything opens or moves. The first three are always listed; the others only if the room
  // has them and they are showing.
  std::vector<ScreenBox> Controls() {
    std::vector<ScreenBox> out;
    out.push_back({"back button", UiRect(gm()->backButton->gameObject())});
    out.push_back({"camera button", UiRect(gm()->GetScreenShotCamera()->cameraButton.get())});
    out.push_back({"palette button", WorldRect(Palette()->toggleButton->bounds())});
    // The category row, once it has unfolded.
    for (auto& ref : Palette()->toggleCategoryRect)
      if (engine::SpriteRenderer* b = ref.get(); b && b->bounds().size().y > 0.05f)
        out.push_back({"category button " + b->gameObject()->GetName(), WorldRect(b->bounds())});
    auto* build = dynamic_cast<Game::SceneCreatorPalette*>(Room()->Handler<Game::CreatorSystemHandler>()->palette.get());
    if (build) {
      // Looked up by name among the active objects. It must be listed before the build palette,
      // because the pair exempted from the overlap check is matched in that order.
      engine::SceneObject* toggle = engine::ScriptRunner::FindActive(Game::SceneCreatorPalette::kToggleButtonName);
      out.push_back({"play / build button", WorldRect(toggle->GetComponent<engine::SpriteRenderer>()->bounds())});
      // What of the build palette takes touches in play mode.
      out.push_back({"build palette", WorldRect(build->TouchCollider()->bounds())});
    }
    // A flying drone's joystick and its stop button.
    if (auto* drones = dynamic_cast<Game::DroneController*>(Room()->droneController.get());
        drones && drones->isDroneControllerShowing == State::Visible) {
      // The stick and its stop button are separate boxes, so they must not cover one another
      // either.
      out.push_back({"drone joystick", UiRect(drones->joystick->gameObject())});
      out.push_back({"drone stop button", UiRect(drones->joystick->stopButton->gameObject())});
    }
    return out;
  }
  void ExpectApartAndOnScreen(const char* when) {
    const auto boxes = Controls();
    // Starting j after i compares each pair once and never a box with itself: four boxes give six
    // comparisons. Failures are expectations, so one run reports all the clashes, each with its
    // pixel ranges.
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(OnScreen(boxes[i].r)) << when << ": " << boxes[i].name << " is off screen";
      // The build palette's touch area in play mode is the play / build button itself.
      for (size_t j = i + 1; j < boxes.size(); ++j)
        if (!(boxes[i].name == "play / build button" && boxes[j].name == "build palette"))
          EXPECT_FALSE(Overlap(boxes[i].r, boxes[j].r))
              << when << ": " << boxes[i].name << " (" << boxes[i].r.xMin() << ", " << boxes[i].r.yMin() << " .. "
              << boxes[i].r.xMax() << ", " << boxes[i].r.yMax() << ") and " << boxes[j].name << " ("
              << boxes[j].r.xMin() << ", " << boxes[j].r.yMin() << " .. " << boxes[j].r.xMax() << ", "
              << boxes[j].r.yMax() << ")";
    }
  }
};

TEST_P(RoomLayoutTest, NoControlHidesAnotherAndAllAreOnScreen) {
  InRoom(GetParam().room);
  ASSERT_TRUE(Room()->IsPlayMode());
  // Where the room has a drone it is started first, so its joystick and stop button take part in
  // both measurements.
  if (Named("Drone")) {
    TapObject("Drone");
    Seconds(1.5);
  }
  // A hidden button would still have a rectangle, so both must be active for the measurements to
  // mean anything.
  ASSERT_TRUE(gm()->backButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(gm()->GetScreenShotCamera()->cameraButton->activeInHierarchy());
  ExpectApartAndOnScreen("palette closed");
  OpenPalette();
  // Measured again because opening the palette unfolds the category row, which adds boxes and may
  // move others.
  ExpectApartAndOnScreen("palette open");
}

// 16:9, 4:3 and 19.5:9 at small sizes, in each shipped room.
INSTANTIATE_TEST_SUITE_P(Shapes, RoomLayoutTest,
                         testing::Values(Shape{640, 360, "Clinic"}, Shape{512, 384, "PetClinic"},
                                         Shape{780, 360, "ModernHome01"}, Shape{512, 384, "PizzaShop"},
                                         Shape{780, 360, "Clinic"}, Shape{640, 360, "ModernHome01"},
                                         Shape{512, 384, "ModernHome01"}));

}  // namespace
