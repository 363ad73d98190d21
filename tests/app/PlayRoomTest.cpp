// The play room ModernHome02: finger painting on the drawing board read back
// from its paint layer, the towel's wiping, the chalks' saved colours and the
// sticky board.
#include <gtest/gtest.h>

#include "ShippedRoomFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "props/IOChalk.h"
#include "props/IODrawingBoard.h"
#include "props/IOStickyBoard.h"
#include "props/Paintable.h"

namespace {

// Drives the drawing board, towel, chalks and sticky board of one room through strokes, drags and
// reopenings. Painting is judged by reading the board's pixel layer, and saving by reading the
// room's record or opening the room again. Setup leaves the board pointer on the open room's
// board, and the stroke and pixel helpers work through that pointer. A test that leaves the room
// has to call the opening helper again before it uses them.
class PlayRoomTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    NoCharactersStanding();
    OpenPlayRoom();
  }
  void OpenPlayRoom() {
    Open("ModernHome02");
    Seconds(0.5);
    // Cleared first, so that a board left over from an earlier opening cannot satisfy the check
    // below when the new room has none.
    board = nullptr;
    for (auto* b : Room()->GetComponentsInChildren<Game::IODrawingBoard>(true)) board = b;
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->GetPaintable(), nullptr);
    ASSERT_NE(board->GetPaintable()->bufferTex, nullptr);
  }
  engine::Texture2D& Layer() const { return *board->GetPaintable()->bufferTex; }
  int Painted() const {
    int n = 0;
    // Counts pixels with any opacity, so stamps that overlap on a pixel count once and a faint
    // pixel counts like a solid one.
    for (const engine::Color32& p : Layer().GetPixels32()) n += p.a > 0 ? 1 : 0;
    return n;
  }
  // A finger stroke through the board's own pointer handling (world points).
  void FingerStroke(engine::Vector2 from, engine::Vector2 to) {
    board->OnPointerDown(from, 0);
    // One drag event covers the whole distance, so the stamps in between have to come from the
    // board's own spacing rather than from many small moves.
    board->OnPointerDrag(to, 0);
    board->OnPointerUp(to, 0);
  }
  engine::Vector2 Centre() const {
    const engine::Vector3 c = board->transform()->position();
    return {c.x, c.y};
  }
  Game::IODrawingBoard* board = nullptr;
};

struct StrokeCase {
  float move;
  int stamps;
  float lastOffset;  // world units from the stroke's start to its last stamp
};

class BoardStrokeTest : public PlayRoomTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(BoardStrokeTest, AFingerMoveStampsEverySpacingUpToTheLimit) {
  const StrokeCase c = GetParam();
  // The expected stamp counts and offsets in the cases are worked out from this spacing, so a
  // changed spacing should fail here first.
  ASSERT_FLOAT_EQ(board->brush.spacing, 0.025f);
  ASSERT_EQ(Painted(), 0) << "the board opens clean";
  // A one-pixel brush, so each stamp is one pixel of the layer.
  board->SetBrushSize(1.0f / Layer().width());
  // Starting 1.5 left of the centre leaves room for the longest expected run: 2.975 units end at
  // 1.475 right of it.
  const engine::Vector2 start{Centre().x - 1.5f, Centre().y};
  FingerStroke(start, {start.x + c.move, start.y});
  EXPECT_EQ(Painted(), c.stamps);
  // With no stamp made, the brush position says nothing about this stroke, so there is no offset
  // to measure.
  if (c.stamps == 0) return;
  const engine::Vector2 last = board->GetPaintable()->LocalToPixel(
      {board->brushPosition.x, board->brushPosition.y});
  // The start is a world point while the brush position is relative to the board, so the centre is
  // subtracted before converting. The pixel difference divided by pixels per unit is then back in
  // units.
  const engine::Vector2 first = board->GetPaintable()->LocalToPixel({start.x - Centre().x, 0});
  const float ppu = board->GetPaintable()->PaintableSprite()->pixelsPerUnit();
  EXPECT_NEAR((last.x - first.x) / ppu, c.lastOffset, 0.01f);
}

// A move of 0.06 fits two whole spacings of 0.025, so stamps fall at 0, 0.025 and 0.05. A move of
// 10 would need 401 stamps but stops at 120, the last at 119 x 0.025 = 2.975. A press without
// movement paints nothing.
INSTANTIATE_TEST_SUITE_P(Moves, BoardStrokeTest,
                         ::testing::Values(StrokeCase{0.06f, 3, 0.05f}, StrokeCase{10.0f, 120, 2.975f},
                                           StrokeCase{0.0f, 0, 0.0f}));

TEST_F(PlayRoomTest, ATowelWipesThePaintAndTheNextPressPaintsAgain) {
  board->SetBrushSize(0.5f);
  FingerStroke({Centre().x - 0.6f, Centre().y}, {Centre().x + 0.6f, Centre().y});
  const int painted = Painted();
  // A solid amount of paint has to be there first, or the towel's drop in the count would prove
  // little.
  ASSERT_GT(painted, 1000);

  DragOnto("Towel", "DrawingBoard");
  const int wiped = Painted();
  EXPECT_LT(wiped, painted) << "the towel rubbed paint off";
  EXPECT_TRUE(board->brush.UseEraser());

  // Repeats the first stroke while the board is still in eraser mode, so the press itself must
  // switch back to painting and restore the brush size.
  FingerStroke({Centre().x - 0.6f, Centre().y}, {Centre().x + 0.6f, Centre().y});
  EXPECT_FALSE(board->brush.UseEraser());
  EXPECT_FLOAT_EQ(board->brush.brushScale, 0.5f) << "the finger's own size comes back";
  EXPECT_GT(Painted(), wiped);

  LeaveToTown();
  OpenPlayRoom();
  EXPECT_EQ(Painted(), 0) << "the painting is not saved";
}

TEST_F(PlayRoomTest, AChalkHeldOverTheBoardLeavesItsColourAndSizeToTheFinger) {
  // The first colour button is red.
  TapObject("ColourButton0");
  // Picking red first gives the finger a colour of its own, which the chalk then has to replace.
  EXPECT_EQ(board->lastPencilColor.ToHexRGBA(), "E74C3CFF");
  // The pink chalk painting across the board.
  auto* chalk = dynamic_cast<Game::IOChalk*>(Named("ChalkPink"));
  ASSERT_NE(chalk, nullptr);
  DragOnto("ChalkPink", "DrawingBoard");
  EXPECT_GT(Painted(), 0) << "the chalk painted on its way over the board";

  const int before = Painted();
  FingerStroke({Centre().x + 1.0f, Centre().y + 0.5f}, {Centre().x + 1.2f, Centre().y + 0.5f});
  EXPECT_GT(Painted(), before);
  EXPECT_FLOAT_EQ(board->brush.brushScale, chalk->brushScale);
  // After the stroke the brush position is that of its last stamp, so this pixel shows the colour
  // the finger really laid down.
  const engine::Vector2 px = board->GetPaintable()->LocalToPixel(board->brushPosition);
  const engine::Color32 last = Layer().GetPixel32(static_cast<int>(px.x), static_cast<int>(px.y));
  EXPECT_EQ(engine::Color32::From(chalk->color), last) << "the finger paints in the chalk's colour";
}

TEST_F(PlayRoomTest, TheBoardSetsAFallingObjectDownOnItsBaseLineInFrontOfIt) {
  Core::IObject* chalk = Named("ChalkYellow");
  ASSERT_NE(chalk, nullptr);
  // The base line is stored as an offset from the board's centre, so it becomes a world height
  // here.
  const float line = Centre().y + board->baseLine;
  const float z = chalk->Position().z;
  chalk->SetPosition({Centre().x, line - 1.0f, z});
  EXPECT_FALSE(board->OnObstructInteractee(chalk)) << "below the line it falls on";
  chalk->SetPosition({Centre().x, Centre().y + 0.5f, z});
  ASSERT_TRUE(board->OnObstructInteractee(chalk));
  Seconds(1.0);
  // The object's lower edge comes to rest on the line, not its pivot, and its depth ends one unit
  // less than the board's.
  EXPECT_NEAR(chalk->Bottom(), line, 0.02f);
  EXPECT_NEAR(chalk->Position().z, board->Position().z - 1.0f, 1e-3f);
}

TEST_F(PlayRoomTest, ChalkColoursAreSavedAsEightHexDigitsAndABrushKeepsItsPotColour) {
  DragOnto("PaintBrush", "PaintPotRed");
  auto* brush = dynamic_cast<Game::IOChalk*>(Named("PaintBrush"));
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->color.ToHexRGBA(), "E74C3CFF");

  LeaveToTown();
  std::map<std::string, std::string> saved;
  // Held in a named variable so that the items outlive the loop that walks them.
  const nlohmann::json room = SavedRoom("ModernHome02");
  for (const nlohmann::json& item : room["items"])
    if (item.contains("paintColor"))
      saved[item["name"].get<std::string>()] = item["paintColor"].get<std::string>();
  // A colour missing from the record would read as an empty string here and fail. White is
  // expected in writing too, although this chalk was never touched.
  EXPECT_EQ(saved["ChalkWhite"], "FFFFFFFF");
  EXPECT_EQ(saved["PaintBrush"], "E74C3CFF");

  Restart();
  OpenPlayRoom();
  auto* white = dynamic_cast<Game::IOChalk*>(Named("ChalkWhite"));
  // Looked up again, since the earlier pointer belonged to the room before the restart.
  brush = dynamic_cast<Game::IOChalk*>(Named("PaintBrush"));
  ASSERT_NE(white, nullptr);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(white->color, engine::Color::white());
  EXPECT_EQ(brush->color.ToHexRGBA(), "E74C3CFF");
}

TEST_F(PlayRoomTest, TheStickyBoardKeepsWhatIsPinnedAfterAReload) {
  Game::IOStickyBoard* pins = nullptr;
  for (auto* b : Room()->GetComponentsInChildren<Game::IOStickyBoard>(true)) pins = b;
  ASSERT_NE(pins, nullptr);
  // One star already pinned means the star added below must come second, at index 1 in both the
  // saved children and the reloaded list.
  ASSERT_EQ(pins->stickyObjectList.size(), 1u) << "one star comes pinned";

  DragOnto("StickerStarPink", "StickyBoard");
  Core::IObject* star = Named("StickerStarPink");
  ASSERT_NE(star, nullptr);
  ASSERT_EQ(star->Parent(), pins);
  EXPECT_GE(star->Left(), pins->Left() - 1e-3f);
  EXPECT_LE(star->Right(), pins->Right() + 1e-3f);
  // Taken relative to the board, the same frame in which the reloaded star is compared.
  const engine::Vector3 local = star->LocalPosition();

  LeaveToTown();
  const nlohmann::json record = SavedRoom("ModernHome02")["SceneItems"]["StickyBoard"];
  ASSERT_EQ(record["children"].size(), 2u);
  EXPECT_EQ(record["children"][1]["name"], "StickerStarPink");

  Restart();
  OpenPlayRoom();
  pins = nullptr;
  for (auto* b : Room()->GetComponentsInChildren<Game::IOStickyBoard>(true)) pins = b;
  ASSERT_NE(pins, nullptr);
  ASSERT_EQ(pins->stickyObjectList.size(), 2u);
  Core::IObject* again = pins->stickyObjectList[1].get();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetName(), "StickerStarPink");
  EXPECT_NEAR(again->LocalPosition().x, local.x, 1e-3f);
  EXPECT_NEAR(again->LocalPosition().y, local.y, 1e-3f);
}

}  // namespace
