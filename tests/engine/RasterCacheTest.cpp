// SVG sprites drawn at a settled size get a raster of exactly that size; a
// moving size reuses the nearest raster; each raster is held once; the cache
// is bounded by bytes and drops the raster used longest ago first.
#include <gtest/gtest.h>

#include "HeadlessScreenFixture.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr size_t kSquare40 = 40 * 40 * 4;  // bytes of a 40 px raster of the square

bool IsRed(Color32 c) { return c.r > 250 && c.g < 5 && c.b < 5 && c.a > 250; }

class RasterCacheTest : public HeadlessScreenTest {
 protected:
  void SetUp() override {
    HeadlessScreenTest::SetUp();
    RegisterRenderModule();
    savedBudget_ = RasterCache::budget();
    OpenScreen(200, 100);
  }
  void TearDown() override {
    RasterCache::SetBudget(savedBudget_);
    HeadlessScreenTest::TearDown();
  }
  // A 100x100 px red square of its own (not shared with other tests).
  static std::shared_ptr<Sprite> Square() {
    auto text = FileUtil::ReadFile(Paths::contentDir() + "/test/red_square.svg");
    return text ? Sprite::FromSVG(*text) : nullptr;
  }
  static void NextFrame() { testing_support::StepFrames(1); }
  static int WidthDrawn(Sprite& s, float px) { return static_cast<int>(s.SourceForPixelWidth(px).src.width); }

  size_t savedBudget_ = 0;
};

TEST_F(RasterCacheTest, ARasterIsMadeAtTheSettledSizeAndNotWhileTheSizeMoves) {
  auto s = Square();
  ASSERT_TRUE(s);
  // A zoom: the drawn width grows every frame, 40 to 79 px.
  for (int w = 40; w < 80; ++w) {
    NextFrame();
    const int drawn = WidthDrawn(*s, static_cast<float>(w) + 0.3f);
    EXPECT_GE(drawn * 1.25f, w) << "at " << w;
    EXPECT_LE(drawn, w * 1.25f) << "at " << w;
  }
  EXPECT_LE(s->cachedRasterCount(), 4) << "40 frames of zoom, one raster per quarter of growth at most";

  // Held at 63 px: the nearest raster until the size has settled, then one of exactly that size.
  const int before = s->cachedRasterCount();
  for (int f = 1; f <= Sprite::kStableFrames; ++f) {
    NextFrame();
    const Sprite::Source src = s->SourceForPixelWidth(63.2f);
    if (f < Sprite::kStableFrames) {
      EXPECT_NE(static_cast<int>(src.src.width), 63) << "frame " << f;
    } else {
      EXPECT_EQ(static_cast<int>(src.src.width), 63);
      EXPECT_EQ(static_cast<int>(src.src.height), 63);
    }
  }
  EXPECT_EQ(s->cachedRasterCount(), before + 1);
}

TEST_F(RasterCacheTest, EachRasterIsHeldOnceAndItsPixelsStillReadBackRight) {
  auto* cam = SceneObject::Create("Main Camera")->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  cam->SetOrthographicSize(1);  // 50 px per unit: the 1-unit square is 50 px wide
  auto s = Square();
  ASSERT_TRUE(s);
  SceneObject::Create("Square")->AddComponent<SpriteRenderer>()->SetSprite(s);
  EXPECT_FALSE(s->texture()->pixelsResident()) << "the natural raster is not kept once read";

  RenderModule::RenderCameras();
  Texture2D* raster = s->SourceForPixelWidth(50).texture;
  ASSERT_TRUE(raster);
  EXPECT_EQ(raster->width(), 50);
  EXPECT_FALSE(raster->pixelsResident()) << "drawn: only the renderer's copy is held";
  EXPECT_TRUE(IsRed(Display::CaptureScreen()->GetPixel32(100, 50)));
  EXPECT_TRUE(IsRed(raster->GetPixel32(25, 25)));
  EXPECT_TRUE(IsRed(s->texture()->GetPixel32(50, 50)));
  RenderModule::RenderCameras();
  EXPECT_FALSE(raster->pixelsResident()) << "pixels read back are dropped by the next draw";
  EXPECT_EQ(ScriptRunner::Dump()["rasterCacheBytes"].get<size_t>(), RasterCache::bytes());
  EXPECT_GE(RasterCache::bytes(), size_t{50 * 50 * 4});

  // A written texture owns its pixels from then on: drawing keeps them.
  Texture2D& own = *s->texture();
  own.SetPixel32(0, 0, kGreen);
  own.Apply();
  Graphics::DrawTexture(own, {0, 0, 100, 100}, {0, 0, 100, 100}, 0, {50, 50}, false, false, Color::white());
  EXPECT_TRUE(own.pixelsResident());
  EXPECT_EQ(own.GetPixel32(0, 0), kGreen);
  EXPECT_TRUE(IsRed(own.GetPixel32(50, 50)));
  EXPECT_EQ(Display::CaptureScreen()->GetPixel32(0, 0), kGreen);  // bottom-left pixel, both ways up
}

TEST_F(RasterCacheTest, TheCacheIsBoundedByBytesAndDropsTheLeastRecentlyUsedFirst) {
  RasterCache::Clear();
  RasterCache::SetBudget(3 * kSquare40);
  auto a = Square(), b = Square(), c = Square(), d = Square();
  auto use = [](Sprite& s) {
    NextFrame();
    NextFrame();
    return WidthDrawn(s, 40);
  };
  use(*a);
  use(*b);
  use(*c);
  use(*a);  // a is used again: b is now the oldest
  EXPECT_EQ(use(*d), 40);
  EXPECT_EQ(RasterCache::bytes(), 3 * kSquare40);
  EXPECT_EQ(a->cachedRasterCount(), 1);
  EXPECT_EQ(b->cachedRasterCount(), 0);
  EXPECT_EQ(c->cachedRasterCount(), 1);
  EXPECT_EQ(d->cachedRasterCount(), 1);

  // A lower budget drops at once, but never a raster on screen (d, drawn this frame).
  RasterCache::SetBudget(kSquare40 / 2);
  EXPECT_EQ(RasterCache::count(), 1);
  EXPECT_EQ(d->cachedRasterCount(), 1);
  NextFrame();
  auto e = Square();
  EXPECT_EQ(WidthDrawn(*e, 40), 40) << "a sprite with no raster gets one even over budget";
  EXPECT_EQ(RasterCache::bytes(), 2 * kSquare40);
  use(*e);
  EXPECT_EQ(RasterCache::count(), 1) << "once off screen, d goes";
  e.reset();
  EXPECT_EQ(RasterCache::bytes(), 0u) << "a sprite's rasters go with it";
}

}  // namespace
