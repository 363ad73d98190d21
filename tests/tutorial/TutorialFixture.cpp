/*
 * Plays the tutorial through screen input and polls the running TutorialSystem to learn how far it
 * has come. PlayTo replays from the start, then alternates AtStep, which waits until a step can
 * take input, with Perform, which makes that step's one gesture. Positions go from world or camera
 * space to pixels just before the gesture, so a scrolled view still gives the right point. Step
 * numbers count from 1 and have to agree between StepOrder, AtStep and Perform. Perform waits for
 * no outcome of its own; the next AtStep shows whether the gesture worked.
 */
#include "TutorialFixture.h"

#include <cmath>

#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialCompleteAction.h"
#include "tutorial/TutorialSystem.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "creators/scene/IETrash.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

// Some ids occur twice: CreatorPaletteTap is steps 4 and 15, TableEntityDrag 6 and 13,
// CharacterPaletteOpen 16 and 18. An id alone therefore doesn't tell where the tutorial is; use
// the number, with step n at index n - 1.
const std::vector<std::string>& TutorialTest::StepOrder() {
  static const std::vector<std::string> order{
      "EmptySlotTapEvent",     "BuildingSelector",      "SceneOpen",
      "CreatorPaletteTap",     "LivingRoomCategoryTap", "TableEntityDrag",
      "ChairCategoryOpen",     "ChairEntityDrag",       "BGCategoryOpen",
      "FloorPaperCategoryOpen", "FloorPaperEntityDrag", "BuildModeToggle",
      "TableEntityDrag",       "HandleWithTrash",       "CreatorPaletteTap",
      "CharacterPaletteOpen",  "CharacterEntityDrag",   "CharacterPaletteOpen",
      "TutorialComplete"};
  return order;
}

Game::TutorialSystem* TutorialTest::Tutorial() const { return Game::TutorialSystem::Instance(); }

Game::TutorialAction* TutorialTest::Step() const {
  Game::TutorialSystem* t = Tutorial();
  return t ? t->CurrentTutorialAction() : nullptr;
}

// The running step is counted too, so 7 means that step 7 has begun, not that it is done. Zero
// also stands for no tutorial at all.
size_t TutorialTest::StepsRun() const {
  Game::TutorialSystem* t = Tutorial();
  return t ? t->StepsRun().size() : 0;
}

// A failed assertion returns from Replay only. PlayTo still goes on to its first AtStep, which
// then has to fail for the play to stop.
void TutorialTest::Replay() {
  BootToTownMap();
  TapUI("SettingsButton");
  ASSERT_TRUE(RunUntil([] { return engine::ScriptRunner::FindActive("TutorialButton") != nullptr; }, 5));
  Seconds(0.5);
  TapUI("TutorialButton");
}

bool TutorialTest::HandShown() const {
  Game::TutorialSystem* t = Tutorial();
  engine::Transform* hand = t ? t->handTransform.get() : nullptr;
  return hand && hand->gameObject()->activeInHierarchy();
}

// The -1 lies outside the range of an alpha, so a missing renderer can't pass for a dimming that
// has faded to 0.
float TutorialTest::DimAlpha() const {
  Game::TutorialSystem* t = Tutorial();
  engine::SpriteRenderer* dim = t ? t->alphaSpriteRenderer.get() : nullptr;
  return dim ? dim->color().a : -1;
}

bool TutorialTest::AtStep(size_t n, double timeout) {
  return RunUntil(
      [&] {
        // The count must match exactly: a tutorial that has already run past step n times out here
        // instead of passing.
        if (StepsRun() != n || !Step()) return false;
        // Step 2 is ready when the popup's entry is active and step 19 when its panel accepts
        // taps. The other steps need the hand and a mask grown to at least 0.999 of full scale.
        if (n == 2) return engine::ScriptRunner::FindActive("Entry (Clone)") != nullptr;
        if (n == 19) {
          auto* last = dynamic_cast<Game::TutorialCompleteAction*>(Step());
          return last && last->AcceptsTap();
        }
        Game::TutorialSystem* t = Tutorial();
        engine::Transform* mask = t ? t->highLightMaskTransform.get() : nullptr;
        return HandShown() && mask && mask->localScale().x >= 0.999f;
      },
      timeout);
}

engine::Vector2 TutorialTest::ScreenOfWorld(engine::Vector3 world) const {
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  const engine::Vector3 s = room->Camera()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// The point moves with the camera: {0, 0} is the middle of the view wherever the room has been
// scrolled to. The 10 puts it in front of the camera.
engine::Vector2 TutorialTest::ScreenOfCamera(engine::Vector2 local) const {
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  return ScreenOfWorld(room->Camera()->transform()->TransformPoint({local.x, local.y, 10}));
}

engine::Vector2 TutorialTest::ScreenOf(const std::string& name) const {
  float x = -1, y = -1;
  // EXPECT is used because gtest's ASSERT can't return from a function with a result. After a
  // failed lookup the caller still goes on with the returned point.
  EXPECT_TRUE(engine::ScriptRunner::ScreenPointOf(name, x, y)) << name;
  return {x, y};
}

void TutorialTest::Drag(engine::Vector2 from, engine::Vector2 to, double seconds) {
  Run(nlohmann::json::array({{{"drag", {{from.x, from.y}, {to.x, to.y}}}, {"seconds", seconds}}}));
}

void TutorialTest::DragObject(const std::string& name, engine::Vector2 to) { Drag(ScreenOf(name), to); }

Core::IObject* TutorialTest::RoomObject(const std::string& name) const {
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  if (!room) return nullptr;
  // Looks at direct children only, and passes over a namesake that has no IObject component.
  for (engine::Transform* c : room->transform()->children())
    if (c->gameObject()->GetName() == name)
      if (auto* o = c->gameObject()->GetComponent<Core::IObject>()) return o;
  return nullptr;
}

void TutorialTest::TapWhenStill(const std::string& name) {
  // The far-off start values make the first reading count as movement, so it takes at least two
  // readings within 0.01 pixel of each other to call the control still.
  float lastX = -1e9f, lastY = -1e9f;
  EXPECT_TRUE(RunUntil(
      [&] {
        float x, y;
        if (!engine::ScriptRunner::ScreenPointOf(name, x, y)) return false;
        const bool still = std::fabs(x - lastX) < 0.01f && std::fabs(y - lastY) < 0.01f;
        lastX = x;
        lastY = y;
        return still;
      },
      5))
      << name << " never came to rest";
  TapObject(name);
}

void TutorialTest::Perform(size_t n) {
  switch (n) {
    case 1:
    case 3: TapWhenStill("TutorialSlot"); break;
    case 2: TapUI("Entry (Clone)"); break;
    case 4:
    case 15: TapWhenStill("PlayBuildToggle"); break;
    case 5: TapWhenStill("Category_LivingRoom"); break;
    case 6: DragObject("Thumb_TutorialTable", ScreenOfCamera({-5, -2})); break;
    case 7: TapWhenStill("SubCategory_Chair"); break;
    case 8: DragObject("Thumb_TutorialChair", ScreenOfCamera({-3, -3})); break;
    case 9: TapWhenStill("Category_BGPaper"); break;
    case 10: TapWhenStill("SubCategory_FloorPaper"); break;
    case 11: DragObject("Thumb_TutorialFloorPaper", ScreenOfCamera({-4, -3})); break;
    case 12: TapWhenStill("ArrowButton"); break;
    case 13: {
      const engine::Vector2 from = ScreenOf("TutorialTable");
      const engine::Vector2 right = ScreenOfCamera({2, 0}), centre = ScreenOfCamera({0, 0});
      // Only the difference of the two camera points is used, which turns 2 units into pixels. If
      // the centre is at x 480 and the other point at 640, the table is pulled 160 pixels right
      // from where it stands, at the same height.
      Drag(from, {from.x + (right.x - centre.x), from.y});
      break;
    }
    case 14: {
      Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
      auto* build = room->Handler<Game::CreatorSystemHandler>();
      ASSERT_TRUE(build && build->trash);
      DragObject("TutorialChair", ScreenOfWorld(build->trash->transform()->position()));
      break;
    }
    case 16:
    case 18: TapWhenStill("ToggleButton"); break;
    case 17: DragObject("TutorialKid", ScreenOfCamera({0, -0.5f})); break;
    case 19: TapWhenStill("Trigger"); break;
    default: FAIL() << "no step " << n;
  }
}

void TutorialTest::PlayTo(size_t n) {
  Replay();
  // PlayTo(3) performs steps 1 and 2 and leaves 3 waiting; PlayTo(1) skips the loop.
  for (size_t i = 1; i < n; ++i) {
    ASSERT_TRUE(AtStep(i)) << "step " << i << " (" << StepOrder()[i - 1] << ") never showed; " << StepsRun()
                           << " steps ran";
    Perform(i);
  }
  ASSERT_TRUE(AtStep(n)) << "step " << n << " never showed; " << StepsRun() << " steps ran";
}
