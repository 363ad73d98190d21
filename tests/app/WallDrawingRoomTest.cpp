// The drawing board of ModernHome01: chalk and spray paint in its pixels,
// and a heart sticker used as a stencil.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShippedRoomFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "objects/Drawable.h"

namespace {

using engine::Color32;

const engine::Color kRed{1, 0, 0, 1};
const Color32 kRed32{255, 0, 0, 255};

class WallDrawingRoomTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    NoCharactersStanding();
    Open("ModernHome01");
    board = dynamic_cast<Game::Drawable*>(Named("DrawingBoard"));
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->_drawableTexture, nullptr);
  }
  std::vector<Color32> Pixels() const { return board->_drawableTexture->GetPixels32(); }
  int W() const { return board->_drawableTexture->width(); }
  // The world point at the centre of pixel (x, y) of the board.
  engine::Vector2 WorldOfPixel(int x, int y) const {
    const float ppu = board->_drawableSprite->pixelsPerUnit();
    const engine::Vector3 c = board->transform()->position();
    const engine::Vector2 pivot = board->_drawableSprite->pivotPixels();
    return {c.x + (x - pivot.x) / ppu, c.y + (y - pivot.y) / ppu};
  }
  // Columns and rows (inclusive) of the pixels that differ between a and b.
  static void ChangedBox(const std::vector<Color32>& a, const std::vector<Color32>& b, int w, int box[4], int& count) {
    box[0] = box[1] = 1 << 30;
    box[2] = box[3] = -1;
    count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i]) continue;
      const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
      box[0] = std::min(box[0], x);
      box[1] = std::min(box[1], y);
      box[2] = std::max(box[2], x);
      box[3] = std::max(box[3], y);
      ++count;
    }
  }
  // Puts a finger on `what` and moves it so that its centre hangs at `to`.
  nlohmann::json DragSteps(const std::string& what, engine::Vector3 to, int holdFrames) {
    float x0 = 0, y0 = 0;
    EXPECT_TRUE(engine::ScriptRunner::ScreenPointOf(what, x0, y0)) << what;
    const float ppu = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(to);
    const float x1 = s.x, y1 = s.y - Named(what)->elevationOffset * ppu;
    nlohmann::json steps = nlohmann::json::array({{{"down", {x0, y0}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", holdFrames}});
    steps.push_back({{"up", {x1, y1}}, {"id", 0}});
    steps.push_back({{"frames", 30}});
    return steps;
  }
  Game::Drawable* board = nullptr;
};

struct DabCase {
  int penWidth;        // 0: the eraser
  float eraserW, eraserH;
  int wide, high;      // pixels of one dab
};

class WallDrawingDabTest : public WallDrawingRoomTest, public ::testing::WithParamInterface<DabCase> {};

TEST_P(WallDrawingDabTest, OneDabHasItsSize) {
  const DabCase c = GetParam();
  // Paint first, so the eraser has something to rub away.
  board->SetColor(kRed, 40);
  board->Drawing(WorldOfPixel(180, 100), false, nullptr);
  board->SetLastPosition();
  const std::vector<Color32> before = Pixels();
  if (c.penWidth) board->SetColor(kRed * 0.5f, c.penWidth);
  else board->SetEraser(c.eraserW, c.eraserH);
  board->Drawing(WorldOfPixel(180, 100), false, nullptr);
  int box[4], count = 0;
  ChangedBox(before, Pixels(), W(), box, count);
  EXPECT_EQ(box[2] - box[0] + 1, c.wide);
  EXPECT_EQ(box[3] - box[1] + 1, c.high);
  EXPECT_EQ(count, c.wide * c.high);
}

INSTANTIATE_TEST_SUITE_P(Dabs, WallDrawingDabTest,
                         ::testing::Values(DabCase{3, 0, 0, 7, 7}, DabCase{2, 0, 0, 5, 5},
                                           DabCase{10, 0, 0, 21, 21}, DabCase{0, 0.5f, 0.3f, 25, 15}));

TEST_F(WallDrawingRoomTest, ADabAtTheEdgeIsClippedAndTheChalkPaintsWhereItIsDragged) {
  // Centred two pixels left of the texture: only columns 0 and 1.
  const std::vector<Color32> before = Pixels();
  board->_currentColors = before;
  board->MarkPixelsToColour({-2, 100}, 3, kRed);
  board->ApplyMarkedPixelChanges();
  int box[4], count = 0;
  ChangedBox(before, Pixels(), W(), box, count);
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[2], 1);
  EXPECT_EQ(count, 2 * 7);

  // The real chalk, dragged onto the board and about on it.
  const std::vector<Color32> clean = Pixels();
  const engine::Vector3 c = board->transform()->position();
  Run(DragSteps("ChalkWhite", {c.x + 0.5f, c.y, 0}, 30));
  ChangedBox(clean, Pixels(), W(), box, count);
  EXPECT_GT(count, 25) << "the chalk left a line";
  for (const Color32& p : Pixels()) EXPECT_FALSE(p.a == 255 && p.r == 255 && p.g == 255 && p.b != 255);
}

TEST_F(WallDrawingRoomTest, EachBoardPaintsItsOwnCopyOfTheArt) {
  const nlohmann::json record = {{"guid", board->PrefabGuid()}, {"pos", {-6.0, -3.0, 15.5}}};
  auto* other = dynamic_cast<Game::Drawable*>(Room()->GenerateIObject(record));
  ASSERT_NE(other, nullptr);
  Frames(2);
  ASSERT_NE(other->_drawableTexture, nullptr);
  ASSERT_NE(other->_drawableTexture, board->_drawableTexture);
  const std::vector<Color32> untouched = other->_drawableTexture->GetPixels32();
  board->SetColor(kRed, 30);
  board->Drawing(WorldOfPixel(180, 100), false, nullptr);
  EXPECT_NE(Pixels(), untouched);
  EXPECT_EQ(other->_drawableTexture->GetPixels32(), untouched);
}

TEST_F(WallDrawingRoomTest, TheSprayPaintsOnlyAfterHalfASecondHeldStill) {
  const engine::Vector2 at = WorldOfPixel(180, 100);
  board->SetColor(kRed, 10);
  const std::vector<Color32> before = Pixels();
  auto painted = [&] { return Pixels() != before; };
  // Wandering more than half a unit restarts the hold.
  for (int i = 0; i < 20; ++i) {
    board->Drawing(at, true, nullptr);
    Frames(1);
  }
  board->Drawing({at.x + 0.8f, at.y}, true, nullptr);
  EXPECT_FALSE(painted());
  int frames = 0;
  while (!painted() && frames < 120) {
    Frames(1);
    ++frames;
    board->Drawing({at.x + 0.8f, at.y}, true, nullptr);
  }
  const float held = frames * engine::Time::deltaTime();
  EXPECT_GT(held, Game::Drawable::kSprayHold);
  EXPECT_LT(held, Game::Drawable::kSprayHold + 0.05f);
  // Once spraying, it paints wherever it goes.
  const std::vector<Color32> now = Pixels();
  board->Drawing(WorldOfPixel(60, 60), true, nullptr);
  EXPECT_NE(Pixels(), now);
}

TEST_F(WallDrawingRoomTest, ARemovedStickerLeavesPaintOnlyWhereItWasTransparent) {
  Core::IObject* sticker = Named("HeartSticker");
  ASSERT_NE(sticker, nullptr);
  // Let go half over the board's left edge: pulled fully onto it.
  const engine::Vector3 c = board->transform()->position();
  Run(DragSteps("HeartSticker", {board->Left(), c.y, 0}, 30));
  ASSERT_EQ(sticker->Parent(), board);
  EXPECT_GE(sticker->Left(), board->Left() - 1e-3f);
  EXPECT_NEAR(sticker->Position().z, c.z - Game::Drawable::kStickerDepth, 1e-3f);
  const std::vector<Color32> clean = Pixels();

  // Paint right over it, bake the spray through its stencil, take it off.
  const engine::Vector3 s = sticker->Position();
  board->SetColor(kRed, 70);
  board->Drawing({s.x, s.y}, false, nullptr);
  board->SetLastPosition();
  Run(DragSteps("SprayCan", s, 120));
  DragOnto("HeartSticker", "Floor");
  ASSERT_NE(sticker->Parent(), board);

  // Each red pixel where the sticker lay must have been under a transparent
  // part of it (a pixel of slack for the rounding of its place).
  const engine::Vector2 centre = board->WorldToPixelCoordinates({s.x, s.y});
  const engine::Texture2D& stencil = *sticker->GetComponent<engine::SpriteRenderer>()->sprite()->texture();
  const int x0 = static_cast<int>(centre.x) - stencil.width() / 2, y0 = static_cast<int>(centre.y) - stencil.height() / 2;
  auto solid = [&](int sx, int sy) {
    for (int ox = -1; ox <= 1; ++ox)
      for (int oy = -1; oy <= 1; ++oy)
        if (stencil.GetPixel32(sx + ox, sy + oy).a == 0) return false;
    return true;
  };
  const std::vector<Color32> after = Pixels();
  int redOutside = 0, redThroughHoles = 0, redUnderSticker = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] != kRed32) continue;
    const int sx = static_cast<int>(i) % W() - x0, sy = static_cast<int>(i) / W() - y0;
    if (sx < 1 || sy < 1 || sx >= stencil.width() - 1 || sy >= stencil.height() - 1) ++redOutside;
    else if (solid(sx, sy)) ++redUnderSticker;
    else ++redThroughHoles;
  }
  EXPECT_GT(redOutside, 0) << "paint beside the sticker stays";
  EXPECT_GT(redThroughHoles, 1000) << "paint through the heart stays";
  EXPECT_EQ(redUnderSticker, 0) << "paint on the sticker went with it";
  EXPECT_NE(after, clean);
}

}  // namespace
