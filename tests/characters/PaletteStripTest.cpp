// The character palette strip in a real room, driven by pointer events: the
// toggle opens it and the camera follows, sideways drags scroll and swipe
// between batches, a rise takes a character out into the room, a character
// dropped back lands where it was let go, batches are sized to the view, and
// the unload keeps going past a failing step.
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>

#include "engine/platform/Paths.h"

#include <cmath>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "PaletteDrag.h"
#include "foundation/storage/StorageManager.h"
#include "characters/palette/Batch.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/PalettePlaceHolder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ShippedGuids.h"

using engine::Vector2;
using Game::Batch;
using Game::BatchPaletteContent;
using Game::PaletteObject;
using State = Core::Palette::State;

namespace {

// `n` GUIDs that give no character: their slots keep placeholders.
std::vector<std::string> Missing(int n, const std::string& prefix = "missing") {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

Vector2 Centre(engine::Collider2D* c) {
  const engine::Vector3 p = c->bounds().center;
  return {p.x, p.y};
}

class PaletteStrip : public CharacterRoomTest {
 protected:
  // The strip slides and the camera follows only in play mode.
  void SetUp() override {
    CharacterRoomTest::SetUp();
    // The test room opens in no mode; play mode is the one the palette
    // belongs to.
    room->systemHandler = room->GameplayHandler();
    room->systemHandlerMode = Core::SystemHandlerMode::Gameplay;
    Frames(1);
    ASSERT_TRUE(room->IsPlayMode());
  }
  BatchPaletteContent* Content() const { return palette->content.get(); }
  Vector2 Screen(Vector2 w) const { return testing_support::ScreenOf(room, w); }

  void Press(Vector2 at) {
    engine::Input::PointerDown(0, Screen(at));
    Frames(1);
  }
  void MoveTo(Vector2 from, Vector2 to, int steps) {
    for (int i = 1; i <= steps; ++i) {
      engine::Input::PointerMove(0, Screen(Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
      Frames(1);
    }
  }
  void Release(Vector2 at) {
    engine::Input::PointerUp(0, Screen(at));
    Frames(1);
  }
  void Tap(Vector2 at) {
    Press(at);
    Release(at);
  }
  Vector2 ToggleCentre() const { return Centre(palette->toggleButton->GetComponent<engine::Collider2D>()); }

  void Open() {
    if (palette->IsShowing != State::Visible) Tap(ToggleCentre());
    ASSERT_EQ(palette->IsShowing, State::Visible);
    Frames(60);
  }
  // Shows a category and waits for its first batch.
  void Show(const std::vector<std::string>& guids) {
    palette->SetCurrentTab(guids);
    for (int i = 0; i < 60 && !(Content()->CurrentBatch() && Content()->CurrentBatch()->IsLoaded); ++i) Frames(1);
    ASSERT_NE(Content()->CurrentBatch(), nullptr);
    ASSERT_TRUE(Content()->CurrentBatch()->IsLoaded);
    Frames(30);
  }
  PaletteObject* Slot(const std::string& guid) const {
    for (PaletteObject* o : palette->GetCharacterLoadedInPalette())
      if (o->PreferredGuid() == guid) return o;
    return nullptr;
  }
  std::vector<std::string> SlotOrder() const {
    std::vector<std::string> out;
    for (PaletteObject* o : palette->GetCharacterLoadedInPalette()) out.push_back(o->PreferredGuid());
    return out;
  }
  // A point on the strip, halfway up, at the batch's local x.
  Vector2 OnStrip(float batchLocalX) const {
    Batch* b = Content()->CurrentBatch() ? Content()->CurrentBatch() : Content()->batches.front().get();
    const engine::Vector3 w = b->transform()->TransformPoint({batchLocalX, 0, 0});
    return {w.x, Centre(palette->TouchCollider()).y};
  }
};

// --- toggle and camera ------------------------------------------------------------------------

TEST_F(PaletteStrip, TheToggleOpensItAndTheCameraOffsetFollowsTheClampedVisibility) {
  ASSERT_EQ(palette->IsShowing, State::Hidden);
  const float hideY = palette->paletteHidePosition, showY = palette->paletteShowPosition;
  const float camHide = palette->cameraHidePosition, camShow = palette->cameraShowPosition;
  Tap(ToggleCentre());
  EXPECT_EQ(palette->IsShowing, State::Visible);
  Frames(3);
  // Half-way: both follow the same blend.
  const float v = palette->paletteVisibility;
  ASSERT_GT(v, 0.05f);
  ASSERT_LT(v, 0.95f);
  EXPECT_NEAR(palette->camOffsetY, camHide + (camShow - camHide) * v, 1e-4);
  EXPECT_NEAR(palette->transform()->localPosition().y, hideY + (showY - hideY) * v, 1e-4);
  Frames(60);
  EXPECT_NEAR(palette->camOffsetY, camShow, 1e-3);
  EXPECT_NEAR(palette->transform()->localPosition().y, showY, 1e-3);

  // Sent further out than hidden (leaving play mode), the strip goes past its
  // hidden place while the camera stops at its own.
  palette->TogglePalette(State::NA);
  Frames(90);
  EXPECT_LT(palette->paletteVisibility, 0.0f);
  EXPECT_LT(palette->transform()->localPosition().y, hideY);
  EXPECT_NEAR(palette->camOffsetY, camHide, 1e-4);

  palette->TogglePalette(State::Hidden);
  Frames(90);
  Tap(ToggleCentre());
  EXPECT_EQ(palette->IsShowing, State::Visible);
  Frames(60);
  Tap(ToggleCentre());
  EXPECT_EQ(palette->IsShowing, State::Hidden);
}

// --- swipes and flings ------------------------------------------------------------------------

struct SwipeCase {
  const char* label;
  float dx;
  int batch;
};

class PaletteSwipe : public PaletteStrip, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PaletteSwipe, OnlyASwipeOfMoreThanFiveChangesBatch) {
  Open();
  std::vector<std::string> tab{kBoy, kGirl, kPregnant};
  for (const auto& g : Missing(3 * Content()->BatchSize)) tab.push_back(g);
  Show(tab);
  ASSERT_GE(Content()->batches.size(), 3u);
  ASSERT_EQ(Content()->batchIndex, 0);
  // Between two slots, so no character is under the finger.
  const Vector2 from = OnStrip(Content()->CurrentBatch()->gap / 2);
  const Vector2 to{from.x + GetParam().dx, from.y};
  Press(from);
  MoveTo(from, to, 10);
  Frames(20);
  Release(to);
  Frames(90);
  EXPECT_EQ(Content()->batchIndex, GetParam().batch);
  EXPECT_EQ(Content()->nextBatchIndex, GetParam().batch);
  // The shown batch holds its characters; the one left holds placeholders again.
  if (GetParam().batch == 1) {
    for (auto& ref : Content()->batches[0]->paletteObjects)
      EXPECT_NE(dynamic_cast<Game::PalettePlaceHolder*>(ref.get()), nullptr);
    EXPECT_TRUE(Content()->batches[1]->IsLoaded);
  }
  EXPECT_NEAR(Content()->transform()->localPosition().x,
              -Content()->batches[static_cast<size_t>(GetParam().batch)]->transform()->localPosition().x, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaletteSwipe,
                         ::testing::Values(SwipeCase{"LeftBySix", -6.0f, 1}, SwipeCase{"LeftByFive", -5.0f, 0},
                                           SwipeCase{"RightBySixAtTheFirst", 6.0f, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PaletteStrip, AFlingCarriesOnUntilABatchIsTargeted) {
  Open();
  Show({kBoy});
  // A fresh category: no batch is targeted until its first batch has
  // loaded, one character a frame.
  std::vector<std::string> tab{kBoy, kGirl, kPuppy, kBaby, kPregnant};
  for (const auto& g : Missing(3 * Content()->BatchSize)) tab.push_back(g);
  palette->SetCurrentTab(tab);
  ASSERT_EQ(Content()->nextBatchIndex, -1);
  const Vector2 from = OnStrip(0.3f);
  const float start = Content()->targetPosition;
  Press(from);
  MoveTo(from, {from.x - 2, from.y}, 2);
  Release({from.x - 2, from.y});
  ASSERT_EQ(Content()->nextBatchIndex, -1);
  // Followed to -2, then the last step of -1 carries on five times over.
  EXPECT_NEAR(Content()->targetPosition, start - 2 - 5, 0.05);
  Frames(90);
  // Once the first batch is targeted, the strip settles on it again.
  EXPECT_EQ(Content()->batchIndex, 0);
  EXPECT_NEAR(Content()->transform()->localPosition().x, start, 0.06);
}

// --- taking out and dropping back -------------------------------------------------------------

struct RiseCase {
  const char* label;
  float rise;
  bool out;
};

class PaletteRise : public PaletteStrip, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(PaletteRise, ARiseOfHalfAUnitTakesTheCharacterIntoTheRoom) {
  Open();
  Show({kPregnant});
  PaletteObject* p = Slot(kPregnant);
  ASSERT_NE(p, nullptr);
  const Vector2 from = Centre(p->TouchCollider());
  const Vector2 up{from.x, from.y + GetParam().rise};
  Press(from);
  MoveTo(from, up, 3);
  EXPECT_EQ(palette->IsObjectInCurrentScene(p), GetParam().out);
  EXPECT_EQ(log.Contains("Character_Selected"), GetParam().out);
  if (!GetParam().out) {
    Release(up);
    EXPECT_EQ(Slot(kPregnant), p);
    EXPECT_FALSE(palette->tab->Contains(kPregnant));
    return;
  }
  // It now follows the finger, up out of the strip and into the room.
  const Vector2 above{from.x + 1, from.y + 4};
  MoveTo(up, above, 10);
  Frames(40);
  EXPECT_NEAR(p->Position().y, above.y, 1.5);
  Release(above);
  Frames(60);
  EXPECT_EQ(Placed(kPregnant), p);
  EXPECT_TRUE(palette->tab->Contains(kPregnant));
  EXPECT_EQ(Slot(kPregnant), nullptr);
  EXPECT_EQ(p->transform()->parent(), room->transform());
  // Full size again in the room.
  EXPECT_NEAR(p->LocalScale().x, 1.0f, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaletteRise,
                         ::testing::Values(RiseCase{"ByPointFour", 0.4f, false}, RiseCase{"ByPointSix", 0.6f, true}),
                         [](const auto& info) { return std::string(info.param.label); });

struct DropCase {
  const char* label;
  float batchLocalX;  // where it is let go, in the batch left with two slots
  std::vector<std::string> order;
};

class PaletteDropBack : public PaletteStrip, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PaletteDropBack, ACharacterDroppedOnTheStripLandsWhereItWasLetGo) {
  Open();
  Show({kBoy, kGirl, kPregnant});
  ASSERT_EQ(SlotOrder(), (std::vector<std::string>{kBoy, kGirl, kPregnant}));
  PaletteObject* girl = Slot(kGirl);
  ASSERT_NE(girl, nullptr);
  // Out into the room, above the strip.
  const Vector2 from = Centre(girl->TouchCollider());
  Press(from);
  MoveTo(from, {from.x, from.y + 4}, 10);
  Frames(30);
  Release({from.x, from.y + 4});
  Frames(60);
  ASSERT_EQ(Placed(kGirl), girl);
  ASSERT_EQ(SlotOrder(), (std::vector<std::string>{kBoy, kPregnant}));

  // And back onto the open strip.
  const Vector2 at = Centre(girl->TouchCollider());
  const Vector2 target = OnStrip(GetParam().batchLocalX);
  Press(at);
  MoveTo(at, target, 20);
  Frames(60);
  Release(target);
  Frames(60);
  EXPECT_EQ(Placed(kGirl), nullptr);
  EXPECT_FALSE(palette->tab->Contains(kGirl));
  EXPECT_EQ(SlotOrder(), GetParam().order);
  EXPECT_EQ(girl->transform()->parent(), Content()->CurrentBatch()->transform());
  // It goes back to its slot's size.
  EXPECT_NEAR(girl->LocalScale().x, Content()->CurrentBatch()->scaleFactor, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteDropBack,
    ::testing::Values(DropCase{"BetweenTheTwo", 0.0f, {kBoy, kGirl, kPregnant}},
                      DropCase{"LeftOfAll", -3.5f, {kGirl, kBoy, kPregnant}},
                      DropCase{"RightOfAll", 3.5f, {kBoy, kPregnant, kGirl}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PaletteStrip, WhileACategoryComesUpADroppedCharacterStaysInTheRoom) {
  PaletteObject* p = PlaceCharacter(kPregnant, {0, -8, 0});
  ASSERT_NE(p, nullptr);
  Open();
  palette->SetCurrentTab({kBoy, kGirl});
  ASSERT_EQ(Content()->CurrentBatch(), nullptr);
  EXPECT_FALSE(palette->OnHandleInteractee(p));
  EXPECT_EQ(Placed(kPregnant), p);
  EXPECT_TRUE(palette->tab->Contains(kPregnant));
}

TEST_F(PaletteStrip, ACategoryStandingWhollyInTheRoomShowsOneEmptyBatchWithoutArrows) {
  ASSERT_NE(PlaceCharacter(kPregnant, {0, -8, 0}), nullptr);
  Open();
  Show({kPregnant});
  ASSERT_EQ(Content()->batches.size(), 1u);
  EXPECT_TRUE(Content()->CurrentBatch()->paletteObjects.empty());
  EXPECT_FALSE(Content()->leftScroll->activeSelf());
  EXPECT_FALSE(Content()->rightScroll->activeSelf());
}

TEST_F(PaletteStrip, TheShownCategoryReloadsOnceWhenPressedThenNoMore) {
  Open();
  engine::Collider2D* male = palette->toggleCategoryRect.front()->GetComponent<engine::Collider2D>();
  ASSERT_NE(male, nullptr);
  const int built = log.Count("batches");
  ASSERT_EQ(palette->currentCharacterCategoryIndex, -100);
  // Shown at load, but never chosen: the first press reloads it.
  Tap(Centre(male));
  EXPECT_EQ(palette->currentCharacterCategoryIndex, 0);
  EXPECT_EQ(log.Count("batches"), built + 1);
  Frames(60);
  Tap(Centre(male));
  EXPECT_EQ(log.Count("batches"), built + 1);
  // Another category shows its own characters.
  engine::Collider2D* female = palette->toggleCategoryRect[1]->GetComponent<engine::Collider2D>();
  Frames(60);
  Tap(Centre(female));
  EXPECT_EQ(palette->currentCharacterCategoryIndex, 1);
  EXPECT_EQ(palette->currentTab, palette->GetTab(1));
  EXPECT_EQ(palette->lastSelectedSceneNode.get(), palette->toggleCategoryRect[1].get());
}

TEST_F(PaletteStrip, TheClosedStripRefusesACharacter) {
  PaletteObject* p = PlaceCharacter(kPregnant, {0, -8, 0});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(palette->IsShowing, State::Hidden);
  EXPECT_FALSE(palette->OnHandleInteractee(p));
  EXPECT_EQ(Placed(kPregnant), p);
}

// --- batch sizes ------------------------------------------------------------------------------

struct SizeCase {
  float cameraWidth;
  int batchSize;
};

class PaletteBatchSize : public PaletteStrip, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PaletteBatchSize, BatchesAreAsWideAsTheView) {
  room->cameraSize.x = GetParam().cameraWidth;
  Content()->gap = 2.5f;
  palette->SetCurrentTab(Missing(30));
  const int n = GetParam().batchSize;
  EXPECT_EQ(Content()->BatchSize, n);
  ASSERT_EQ(static_cast<int>(Content()->batches.size()), (30 + n - 1) / n);
  EXPECT_EQ(static_cast<int>(Content()->batches.front()->paletteObjects.size()), n);
  // Batch i sits one view width right of batch i - 1.
  if (Content()->batches.size() > 1) {
    EXPECT_NEAR(Content()->batches[1]->transform()->localPosition().x -
                    Content()->batches[0]->transform()->localPosition().x,
                GetParam().cameraWidth, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, PaletteBatchSize,
                         ::testing::Values(SizeCase{9, 3}, SizeCase{2, 1}, SizeCase{30, 7}));

TEST(PaletteBatchSizeMemory, SmallDevicesGetAtMostFour) {
  EXPECT_EQ(BatchPaletteContent::BatchSizeFor(30, 2.5f, 2000), 4);
  EXPECT_EQ(BatchPaletteContent::BatchSizeFor(30, 2.5f, 2001), 7);
  EXPECT_EQ(BatchPaletteContent::BatchSizeFor(9, 2.5f, 1024), 3);
  EXPECT_EQ(BatchPaletteContent::BatchSizeFor(9, 0.0f, 8000), 1);
}

// --- the silhouette ---------------------------------------------------------------------------

TEST_F(PaletteStrip, TheCreatorCategoryShowsTheSilhouetteAtFullSize) {
  Open();
  palette->ToggleCharacters(50);
  Frames(10);
  Batch* b = Content()->CurrentBatch();
  ASSERT_NE(b, nullptr);
  ASSERT_FALSE(b->paletteObjects.empty());
  auto* empty = dynamic_cast<Game::PalettePlaceHolder*>(b->paletteObjects.front().get());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->guid, Game::PalettePlaceHolder::kEmpty);
  EXPECT_FLOAT_EQ(empty->LocalScale().x, 1.0f);
  EXPECT_EQ(empty->silhouetteRenderer->sprite(), empty->silhouette);
  // Joined to the room, so it is tappable.
  EXPECT_EQ(empty->HeldSystem(), room);
}

// --- unload -----------------------------------------------------------------------------------

TEST_F(PaletteStrip, AFailingUnloadStepIsLoggedAndTheOthersStillRun) {
  PaletteObject* p = PlaceCharacter(kGirl, {0, -8, 0});
  ASSERT_NE(p, nullptr);
  Open();
  // A folder where the character file should go makes writing it fail.
  const std::filesystem::path file = std::filesystem::path(engine::Paths::persistentDataPath()) / "Storage" /
                                     Game::CharacterDatabase::CHARACTER_DATA_FILE;
  std::filesystem::remove_all(file);
  std::filesystem::create_directories(file / "blocked");
  LeaveRoom();
  EXPECT_TRUE(log.Contains("the character files were not all written"));
  // The room's tab was still written, the characters still parked.
  const nlohmann::json tabs = Game::StorageManager::ReadJsonNow(Game::ISystemTab::SYSTEM_TABS_FILE, nlohmann::json());
  ASSERT_TRUE(tabs.is_object());
  EXPECT_TRUE(tabs[kSceneId]["characters"].contains(kGirl));
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(palette->handler, nullptr);
  EXPECT_FALSE(palette->gameObject()->activeSelf());
}

}  // namespace
