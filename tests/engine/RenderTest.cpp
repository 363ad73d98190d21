/*
 * Tests a 2D renderer by building small scenes, drawing them to a headless 200x100 screen and
 * reading the pixels back. A test makes a camera and sprites with the fixture's helpers, then
 * either calls Pixel, which draws the cameras on the spot, or steps whole frames and captures the
 * screen, which also moves the counters of drawn frames and redrawn area. Several later tests draw
 * one state twice, by the quick path and by a plain reference path, and count the pixels that
 * differ at zero tolerance. Sorting layers, the blit and redraw switches, frame skipping and the
 * pause callback are set through static calls and outlive a test, so a test that changes one sets
 * it again before it ends.
 */
#include <limits>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "HeadlessScreenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light2D.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/render/detail/SoftwareBlit.h"
#include "engine/render/detail/StretchCache.h"

using namespace engine;

namespace {

// Two of these colours differ by 255 in at least one channel, so the small tolerance of Near
// cannot take one for another.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// std::to_string promotes a byte to int, so a channel of 65 prints as "65" and not as the letter
// A.
std::string Str(Color32 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

::testing::AssertionResult Near(Color32 got, Color32 want, int tol = 3) {
  // The channels are subtracted as ints, so 2 against 5 is a distance of 3 and does not wrap round
  // to 253.
  auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
  // The tolerance is inclusive and holds for each channel by itself, alpha too: with the default
  // of 3, a red of 252 passes for 255 and 251 fails. A tolerance of 0 asks for equality, which the
  // pixel-counting loops below use by adding up the negated result.
  if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol)
    return ::testing::AssertionSuccess();
  // The failure carries both colours, since EXPECT_TRUE alone would report no more than a false
  // value.
  return ::testing::AssertionFailure() << "got " << Str(got) << ", want " << Str(want);
}

// Makes a square of one colour with its pivot in the middle. Its side in world units is px / ppu:
// the defaults give 10 / 10 = 1 unit, 50 screen pixels under the default camera, while (10, 5)
// gives 2 units and (10, 20) half a unit.
std::shared_ptr<Sprite> SolidSprite(Color32 c, int px = 10, float ppu = 10) {
  auto tex = std::make_shared<Texture2D>(px, px);
  tex->Fill(c);
  tex->Apply();
  return Sprite::Create(tex, Rect(0, 0, float(px), float(px)), {0.5f, 0.5f}, ppu);
}

// A 2x2 texture, one colour per quadrant: bottom-left red, bottom-right green,
// top-left blue, top-right white. One world unit at 2 pixels per unit.
// One unit square in four colours, `n` texels a side.
std::shared_ptr<Sprite> QuadrantSprite(int n = 2) {
  // Pixels per unit equal n, so the square stays one unit wide whatever n is; a larger n only
  // gives finer texels. An even n is needed for four quadrants of the same size.
  auto tex = std::make_shared<Texture2D>(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Row 0 is the bottom row. With n = 2 the split falls at 1, so texel (1, 0) is right and not
      // top: green.
      const bool right = x >= n / 2, top = y >= n / 2;
      tex->SetPixel32(x, y, top ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
    }
  // Under the default camera the 2-texel square is enlarged to 50 pixels, 25 to a texel. Point
  // filtering keeps the borders hard; blending between texels would mix the colours at the places
  // the tests probe.
  tex->SetFilterMode(FilterMode::Point);
  tex->Apply();
  return Sprite::Create(tex, Rect(0, 0, static_cast<float>(n), static_cast<float>(n)), {0.5f, 0.5f},
                        static_cast<float>(n));
}

// 200x100 headless screen; the default camera sees 4x2 world units at 50 px per unit.
class RenderTest : public HeadlessScreenTest {
 protected:
  // Runs before each TEST_F, base class first. The pixel coordinates in the tests are worked out
  // for the 200x100 screen opened here, so another size would shift nearly all of them.
  void SetUp() override {
    HeadlessScreenTest::SetUp();
    RegisterRenderModule();
    OpenScreen(200, 100);
  }

  // Size is half the height of the view in world units. With size 1 the 100 rows show 2 units, so
  // one unit is 50 pixels and the 200 columns show 4 units. World (x, y) then lands on pixel (100
  // + 50x, 50 + 50y) for a camera at the origin.
  Camera* MakeCamera(Vector3 pos = {0, 0, -10}, float size = 1.0f) {
    auto* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition(pos);
    auto* cam = o->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    // With a black background, a pixel that no sprite covers compares equal to kBlack.
    cam->SetBackgroundColor(Color::black());
    return cam;
  }

  // Each call adds a new scene object, and the order of calls matters: with the same layer, order
  // and z, the one made later is drawn on top. The returned pointer belongs to that object and is
  // gone once the object is destroyed.
  SpriteRenderer* MakeSprite(std::shared_ptr<Sprite> s, Vector3 pos, int order = 0,
                             const std::string& layer = "Default") {
    auto* o = SceneObject::Create("Sprite");
    o->transform()->SetPosition(pos);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(s));
    r->SetSortingOrder(order);
    r->SetSortingLayerName(layer);
    return r;
  }

  // Screen pixel, bottom-left origin, after drawing the cameras.
  Color32 Pixel(int x, int y) {
    // The cameras are drawn anew at each call, so a property set on the line before shows without
    // stepping a frame. Without a capture the result is a default Color32.
    RenderModule::RenderCameras();
    auto shot = Display::CaptureScreen();
    return shot ? shot->GetPixel32(x, y) : Color32{};
  }
};

TEST_F(RenderTest, CameraConversionsRoundTripOnAMovedCameraAndWideScreen) {
  struct Case {
    Vector3 camPos;
    float size;
    Rect viewport;
  };
  // The third case gives the camera a part of the screen: x 0.5 * 200 = 100, width 100, y 25,
  // height 50, so its aspect is 2. The corner is then at x = -1.5 - 2.5 * 2 = -6.5 and y = 4 - 2.5
  // = 1.5.
  const Case cases[] = {
      {{0, 0, -10}, 1.0f, {0, 0, 1, 1}},
      {{3, -2, -10}, 5.0f, {0, 0, 1, 1}},
      {{-1.5f, 4, -3}, 2.5f, {0.5f, 0.25f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("camera at " + std::to_string(c.camPos.x) + "," + std::to_string(c.camPos.y));
    Camera* cam = MakeCamera(c.camPos, c.size);
    cam->SetRect(c.viewport);
    const Rect pr = cam->pixelRect();
    EXPECT_FLOAT_EQ(pr.x, c.viewport.x * 200);
    EXPECT_EQ(cam->pixelWidth(), Mathf::RoundToInt(c.viewport.width * 200));
    // The aspect comes from the camera's own pixel rectangle and not from the screen, which
    // matters as soon as a viewport has another shape.
    const float aspect = pr.width / pr.height;
    EXPECT_FLOAT_EQ(cam->aspect(), aspect);

    // The viewport centre is the camera; its bottom-left corner is size*aspect, size away.
    Vector3 centre = cam->ScreenToWorldPoint({pr.x + pr.width / 2, pr.y + pr.height / 2, 10});
    EXPECT_NEAR(centre.x, c.camPos.x, 1e-4);
    EXPECT_NEAR(centre.y, c.camPos.y, 1e-4);
    // The z of a screen point is the distance in front of the camera, so 10 leads to world z 0 for
    // a camera at -10 and to 7 for the one at -3.
    EXPECT_NEAR(centre.z, c.camPos.z + 10, 1e-4);
    Vector3 corner = cam->ViewportToWorldPoint({0, 0, 0});
    EXPECT_NEAR(corner.x, c.camPos.x - c.size * aspect, 1e-4);
    EXPECT_NEAR(corner.y, c.camPos.y - c.size, 1e-4);

    // The second point lies at z = 2, so a conversion that dropped the depth would fail on the way
    // back. The third is placed relative to the camera and so stays near the middle of the view in
    // each case.
    for (Vector3 w : {Vector3(0, 0, 0), Vector3(1.25f, -0.5f, 2), Vector3(c.camPos.x + 0.3f, c.camPos.y - 0.7f, 0)}) {
      Vector3 s = cam->WorldToScreenPoint(w);
      Vector3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(back.x, w.x, 1e-3);
      EXPECT_NEAR(back.y, w.y, 1e-3);
      EXPECT_NEAR(back.z, w.z, 1e-3);
      // The same point goes by way of the viewport too. Both routes have to agree with the direct
      // one, or code that mixes the two kinds of coordinates would drift.
      Vector3 v = cam->WorldToViewportPoint(w);
      Vector3 s2 = cam->ViewportToScreenPoint(v);
      EXPECT_NEAR(s2.x, s.x, 1e-3);
      EXPECT_NEAR(s2.y, s.y, 1e-3);
      Vector3 v2 = cam->ScreenToViewportPoint(s);
      EXPECT_NEAR(v2.x, v.x, 1e-5);
      EXPECT_NEAR(v2.y, v.y, 1e-5);
    }
    // The camera is removed at the end of each round, so the next case does not add a second one
    // with the same tag.
    DestroyImmediate(cam->gameObject());
  }
}

TEST_F(RenderTest, MainCameraPrefersTheTagAndFollowsEnabledState) {
  // The untagged camera is made first, so picking the first camera found would give the wrong
  // answer on the next check.
  auto* a = SceneObject::Create("A")->AddComponent<Camera>();
  Camera* tagged = MakeCamera();
  EXPECT_EQ(Camera::main(), tagged);
  // A camera drops out in two ways, by its component being disabled here and by its object being
  // made inactive below. After both, main() is null and the list is empty, so callers have to be
  // ready for no camera at all.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(RenderTest, SvgSpriteLoadsAtItsOwnSizeAndSidecarSettings) {
  auto red = Assets::Load<Sprite>("test/red_square.svg");
  ASSERT_TRUE(red);
  EXPECT_TRUE(red->isVector());
  EXPECT_EQ(red->texture()->width(), 100);
  EXPECT_EQ(red->texture()->height(), 100);
  EXPECT_FLOAT_EQ(red->bounds().size().x, 1.0f);  // 100 px at 100 px per unit
  EXPECT_FLOAT_EQ(red->bounds().size().y, 1.0f);
  // The middle pixel is read to show that the drawing was rasterised; the sizes checked above
  // would be right for an empty image too.
  EXPECT_TRUE(Near(red->texture()->GetPixel32(50, 50), kRed));

  // The sidecar sets 50 px per unit: 200x100 px is 4x2 units.
  auto wide = Assets::Load<Sprite>("test/red_blue");  // no extension: .svg is tried first
  ASSERT_TRUE(wide);
  EXPECT_FLOAT_EQ(wide->pixelsPerUnit(), 50.0f);
  EXPECT_FLOAT_EQ(wide->bounds().size().x, 4.0f);
  EXPECT_FLOAT_EQ(wide->bounds().size().y, 2.0f);

  // The same key can be asked for as a plain texture, which comes at the same 100 pixel width as
  // the sprite's.
  auto tex = Assets::Load<Texture2D>("test/red_square.svg");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 100);
}

TEST_F(RenderTest, SvgIsRasterisedAtTheDrawnSizeInSteps) {
  MakeCamera();
  // A sprite of its own: the cached asset may have been drawn by other tests.
  auto text = FileUtil::ReadFile(Paths::contentDir() + "/test/red_square.svg");
  ASSERT_TRUE(text);
  auto red = Sprite::FromSVG(*text);
  ASSERT_TRUE(red);
  auto* r = MakeSprite(red, {0, 0, 0});
  r->transform()->SetLocalScale({0.5f, 0.5f, 1});  // 0.5 units = 25 px on screen
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  // The count covers the rasters made for other sizes than the sprite's own. Drawing at 25 pixels
  // instead of 100 adds one.
  EXPECT_EQ(red->cachedRasterCount(), 1);
  // A slightly different size stays within the same step and reuses the raster.
  r->transform()->SetLocalScale({0.51f, 0.51f, 1});
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  EXPECT_EQ(red->cachedRasterCount(), 1);
  // Drawn at its own size, the sprite's texture itself is used.
  r->transform()->SetLocalScale({2, 2, 1});  // 2 units = 100 px
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  // At 100 pixels the size drawn equals the size of the sprite's own texture, so the count stays
  // at the one raster made for 25 pixels.
  EXPECT_EQ(red->cachedRasterCount(), 1);
}

TEST_F(RenderTest, SpriteShowsItsColourWhereTheCameraPutsIt) {
  MakeCamera({0, 0, -10}, 1.0f);
  // One unit square at x = 1: screen x 125..175, y 25..75.
  MakeSprite(Assets::Load<Sprite>("test/red_square.svg"), {1, 0, 0});
  // The centre first, then points two pixels inside the bottom-left and top-right corners, then
  // points three pixels past the left and top edges. The last one, the middle of the screen, would
  // be red if the sprite's position were ignored.
  EXPECT_TRUE(Near(Pixel(150, 50), kRed));
  EXPECT_TRUE(Near(Pixel(127, 27), kRed));
  EXPECT_TRUE(Near(Pixel(172, 72), kRed));
  EXPECT_TRUE(Near(Pixel(122, 50), kBlack));
  EXPECT_TRUE(Near(Pixel(150, 78), kBlack));
  EXPECT_TRUE(Near(Pixel(100, 50), kBlack));
}

TEST_F(RenderTest, SlicedSpriteStretchesToItsSize) {
  MakeCamera();
  auto* r = MakeSprite(Assets::Load<Sprite>("test/red_square.svg"), {0, 0, 0});
  // The size can be set while the sprite is still simple, but it counts only after the draw mode
  // becomes Sliced, as the bounds show before and after.
  EXPECT_EQ(r->size(), Vector2(1, 1));  // the sprite's own size until set
  r->SetSize({3, 0.5f});
  EXPECT_FLOAT_EQ(r->bounds().size().x, 1.0f);  // simple sprites ignore size
  r->SetDrawMode(SpriteDrawMode::Sliced);
  EXPECT_FLOAT_EQ(r->bounds().size().x, 3.0f);
  EXPECT_FLOAT_EQ(r->bounds().size().y, 0.5f);
  // Three units wide means 75 pixels to each side of the middle, and 70 lies inside. Half a unit
  // high means 12.5 pixels up, and 20 lies outside, though it would be inside the sprite's own
  // one-unit square.
  EXPECT_TRUE(Near(Pixel(100 - 70, 50), kRed));  // 1.4 units left: inside 3 wide
  EXPECT_TRUE(Near(Pixel(100, 50 + 20), kBlack));  // 0.4 units up: outside 0.5 high
}

TEST_F(RenderTest, HeadlessSurfaceFollowsScreenSize) {
  MakeCamera();
  MakeSprite(Assets::Load<Sprite>("test/red_square.svg"), {0, 0, 0});
  // The size changes after the screen was opened, and the next drawing has to come out at the new
  // one. The view is still 2 units high, so the square now reaches 37.5 pixels from its centre and
  // 40 is just outside.
  Screen::SetSize(300, 150);
  RenderModule::RenderCameras();
  auto shot = Display::CaptureScreen();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 300);
  EXPECT_EQ(shot->height(), 150);
  EXPECT_TRUE(Near(shot->GetPixel32(150, 75), kRed));  // 75 px per unit now
  EXPECT_TRUE(Near(shot->GetPixel32(150, 75 + 40), kBlack));
}

TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenDepthThenCreation) {
  // The names run from back to front: a layer listed later is drawn over one listed earlier.
  SortingLayers::Set({"Background", "Default", "Layer_NoLighting"});
  struct Case {
    const char* what;
    int redOrder, blueOrder;
    float redZ, blueZ;
    const char* redLayer;
    const char* blueLayer;
    Color32 top;
  };
  // Red is made before blue in each row, so the tied row has to end with blue on top. Where red
  // wins, it does so by layer, order or depth against that last rule. In the row with order 50,
  // blue still loses, because the layer is compared first.
  const Case cases[] = {
      {"higher order on top", 1, 0, 0, 0, "Default", "Default", kRed},
      {"lower order below", 0, 1, 0, 0, "Default", "Default", kBlue},
      {"nearer (smaller z) on top", 0, 0, -1, 0, "Default", "Default", kRed},
      {"farther below", 0, 0, 2, 0, "Default", "Default", kBlue},
      {"later created on top when tied", 0, 0, 0, 0, "Default", "Default", kBlue},
      {"later layer beats order", 0, 50, 0, 0, "Layer_NoLighting", "Default", kRed},
      {"earlier layer is behind", 9, 0, 0, 0, "Background", "Default", kBlue},
  };
  MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* red = MakeSprite(SolidSprite(kRed), {0, 0, c.redZ}, c.redOrder, c.redLayer);
    auto* blue = MakeSprite(SolidSprite(kBlue), {0, 0, c.blueZ}, c.blueOrder, c.blueLayer);
    // Both squares are centred on the same place and equal in size, so the middle pixel shows
    // whichever was drawn last.
    EXPECT_TRUE(Near(Pixel(100, 50), c.top));
    // Both go at once, so the next row compares its own pair and nothing left over.
    DestroyImmediate(red->gameObject());
    DestroyImmediate(blue->gameObject());
  }
  // The list of layers is shared by all tests, so the short one is put back for those that follow.
  SortingLayers::Set({"Default", "Layer_NoLighting"});
}

TEST_F(RenderTest, SortingGroupSortsItsChildrenAsOne) {
  MakeCamera();
  auto* group = SceneObject::Create("Group");
  group->AddComponent<SortingGroup>()->SetSortingOrder(0);
  // Order 100 would beat the blue sprite's order 1 if it were compared with it directly. As a
  // child of the group it is placed by the group's order, 0 at first.
  auto* inGroup = MakeSprite(SolidSprite(kRed), {0, 0, 0}, 100);
  inGroup->transform()->SetParent(group->transform());
  auto* outside = MakeSprite(SolidSprite(kBlue), {0, 0, 0}, 1);
  // The child's order 100 counts only inside the group, which sorts at 0.
  EXPECT_TRUE(Near(Pixel(100, 50), kBlue));
  group->GetComponent<SortingGroup>()->SetSortingOrder(2);
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  // Inside the group the children's own orders apply.
  auto* sibling = MakeSprite(SolidSprite(kGreen), {0, 0, 0}, 50);
  sibling->transform()->SetParent(group->transform());
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  sibling->SetSortingOrder(101);
  EXPECT_TRUE(Near(Pixel(100, 50), kGreen));
  (void)outside;
}

TEST_F(RenderTest, FlipsScaleAndRotationPlaceTheQuadrants) {
  MakeCamera();
  auto quad = QuadrantSprite();
  // One unit = 50 px: quadrant centres at 100 +- 12, 50 +- 12.
  struct Case {
    const char* what;
    bool flipX, flipY;
    Vector3 scale;
    float angle;
    Color32 bottomLeft, bottomRight, topLeft, topRight;
  };
  // For the turned row, a quarter turn anticlockwise takes (x, y) to (-y, x): the red quadrant at
  // (-1, -1) goes to (1, -1), the bottom right, and the blue one from the top left comes down to
  // the bottom left. A negative x scale has to give the same picture as flipX.
  const Case cases[] = {
      {"plain", false, false, {1, 1, 1}, 0, kRed, kGreen, kBlue, kWhite},
      {"flipX", true, false, {1, 1, 1}, 0, kGreen, kRed, kWhite, kBlue},
      {"flipY", false, true, {1, 1, 1}, 0, kBlue, kWhite, kRed, kGreen},
      {"both", true, true, {1, 1, 1}, 0, kWhite, kBlue, kGreen, kRed},
      {"negative x scale", false, false, {-1, 1, 1}, 0, kGreen, kRed, kWhite, kBlue},
      {"turned 90 degrees anticlockwise", false, false, {1, 1, 1}, 90, kBlue, kRed, kWhite, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* r = MakeSprite(quad, {0, 0, 0});
    r->SetFlipX(c.flipX);
    r->SetFlipY(c.flipY);
    r->transform()->SetLocalScale(c.scale);
    r->transform()->SetLocalEulerAngles({0, 0, c.angle});
    // Each probe is 12 pixels from the centre in x and in y, about the middle of a quadrant 25
    // pixels wide, so rounding at the borders cannot change the outcome.
    EXPECT_TRUE(Near(Pixel(88, 38), c.bottomLeft));
    EXPECT_TRUE(Near(Pixel(112, 38), c.bottomRight));
    EXPECT_TRUE(Near(Pixel(88, 62), c.topLeft));
    EXPECT_TRUE(Near(Pixel(112, 62), c.topRight));
    DestroyImmediate(r->gameObject());
  }
  // A turn between quarters: each quadrant's centre moves round by 45 degrees.
  auto* r = MakeSprite(QuadrantSprite(16), {0, 0, 0});
  // A quadrant's centre is 12.5 pixels off in x and y, so 17.7 pixels from the middle. Turned by
  // 45 degrees, red comes to lie straight below at y = 50 - 17 = 33, green to the right at 117,
  // white above and blue to the left.
  r->transform()->SetLocalEulerAngles({0, 0, 45});
  EXPECT_TRUE(Near(Pixel(100, 33), kRed));
  EXPECT_TRUE(Near(Pixel(117, 50), kGreen));
  EXPECT_TRUE(Near(Pixel(100, 67), kWhite));
  EXPECT_TRUE(Near(Pixel(83, 50), kBlue));
}

TEST_F(RenderTest, PropertyBlockReadsBackAndDrivesClipTintAndTexture) {
  MakeCamera();
  auto* r = MakeSprite(SolidSprite(kWhite, 10, 5), {0, 0, 0});  // 2x2 units: the whole screen height
  MaterialPropertyBlock in;
  in.SetFloat("_Custom", 0.25f);
  in.SetColor("_Tint", Color(0, 1, 0, 1));
  auto replacement = std::make_shared<Texture2D>(4, 4);
  replacement->Fill(kRed);
  in.SetTexture("_Other", replacement);
  r->SetPropertyBlock(in);
  in.SetFloat("_Custom", 9);  // the renderer keeps its own copy

  // The block read back holds custom names beside those the renderer uses itself. It keeps _Tint,
  // so when it is changed and set again below, the sprite stays green.
  MaterialPropertyBlock out;
  r->GetPropertyBlock(out);
  EXPECT_FLOAT_EQ(out.GetFloat("_Custom"), 0.25f);
  EXPECT_EQ(out.GetColor("_Tint"), Color(0, 1, 0, 1));
  EXPECT_EQ(out.GetTexture("_Other"), replacement);
  // A missing float reads as 0, so HasFloat is the way to tell it from one that was set to 0.
  EXPECT_FALSE(out.HasFloat("_Missing"));
  EXPECT_FLOAT_EQ(out.GetFloat("_Missing"), 0.0f);

  EXPECT_TRUE(Near(Pixel(100, 50), kGreen));  // white tinted green

  // Only the bottom 30 % is drawn: screen rows 0..30.
  out.SetFloat("_ClipThreshold", 0.3f);
  r->SetPropertyBlock(out);
  EXPECT_TRUE(Near(Pixel(100, 10), kGreen));
  EXPECT_TRUE(Near(Pixel(100, 27), kGreen));
  EXPECT_TRUE(Near(Pixel(100, 33), kBlack));
  EXPECT_TRUE(Near(Pixel(100, 90), kBlack));
  // A threshold of 0 hides the sprite completely, whereas a block without that entry draws it
  // whole, as the first green check showed. The two must not be treated alike.
  out.SetFloat("_ClipThreshold", 0.0f);
  r->SetPropertyBlock(out);
  EXPECT_TRUE(Near(Pixel(100, 10), kBlack));

  // Setting a new block replaces the old one with all its entries. If the threshold of 0 were
  // kept, nothing would show, and if the green tint were kept, the red texture would come out
  // black.
  MaterialPropertyBlock tex;
  tex.SetTexture("_MainTex", replacement);
  r->SetPropertyBlock(tex);
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
}

TEST_F(RenderTest, GlobalLightTintsTheDefaultLayerOnly) {
  MakeCamera();
  // The two squares are apart, at screen x 50 and 150, so one frame shows both the lit layer and
  // the unlit one.
  auto* lit = MakeSprite(SolidSprite(kWhite), {-1, 0, 0});
  auto* unlit = MakeSprite(SolidSprite(kWhite), {1, 0, 0}, 0, "Layer_NoLighting");
  (void)lit;
  (void)unlit;
  EXPECT_EQ(Lighting::globalColor(), Color::white());  // no light: as authored
  auto* light = SceneObject::Create("Light")->AddComponent<Light2D>();
  light->SetLightType(Light2DType::Global);
  light->SetColor(Color(1, 0.5f, 0, 1));
  light->SetIntensity(0.8f);
  // The global colour is the light's colour times its intensity: 1 * 0.8 = 0.8 and 0.5 * 0.8 =
  // 0.4. On a white sprite that gives 0.8 * 255 = 204 and 0.4 * 255 = 102.
  const Color g = Lighting::globalColor();
  EXPECT_NEAR(g.r, 0.8f, 1e-5);
  EXPECT_NEAR(g.g, 0.4f, 1e-5);
  EXPECT_NEAR(g.b, 0.0f, 1e-5);
  EXPECT_TRUE(Near(Pixel(50, 50), Color32(204, 102, 0, 255)));
  EXPECT_TRUE(Near(Pixel(150, 50), kWhite));
  // A disabled light no longer counts, and with no other light the sprites go back to their own
  // colours instead of turning black.
  light->SetEnabled(false);
  EXPECT_TRUE(Near(Pixel(50, 50), kWhite));
}

TEST_F(RenderTest, MaskLimitsRenderersThatAskForIt) {
  MakeCamera();
  auto* holder = SceneObject::Create("Window");
  auto* mask = holder->AddComponent<SpriteMask>();
  mask->SetSprite(SolidSprite(kWhite, 10, 20));  // 0.5 units = 25 px, centred
  auto* inside = MakeSprite(SolidSprite(kRed, 10, 5), {0, 0, 0});
  inside->transform()->SetParent(holder->transform());
  inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  // The sprite spans x 50 to 150 and the full height, the mask 12.5 pixels to each side of the
  // middle. The probes at (100, 70) and (80, 50) are 20 pixels away from it, inside the sprite but
  // outside the mask.
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  EXPECT_TRUE(Near(Pixel(100, 70), kBlack));
  EXPECT_TRUE(Near(Pixel(80, 50), kBlack));
  inside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_TRUE(Near(Pixel(100, 50), kBlack));
  EXPECT_TRUE(Near(Pixel(100, 70), kRed));
  EXPECT_TRUE(Near(Pixel(80, 50), kRed));
  inside->SetMaskInteraction(SpriteMaskInteraction::None);
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  EXPECT_TRUE(Near(Pixel(100, 70), kRed));
}

TEST_F(RenderTest, CameraDrawsIntoARenderTextureAndCullsLayers) {
  Camera* screenCam = MakeCamera();
  auto rt = std::make_shared<RenderTexture>(40, 20);
  auto* rtObj = SceneObject::Create("RT Camera");
  // The screen camera sees x from -2 to 2, so an object at 10 shows only in the camera that draws
  // into the texture.
  rtObj->transform()->SetPosition({10, 0, -10});
  auto* rtCam = rtObj->AddComponent<Camera>();
  rtCam->SetOrthographicSize(1);
  rtCam->SetBackgroundColor(Color(0, 0, 1, 0));
  // The camera is handed a plain pointer while this test holds the shared one, so the camera does
  // not keep the texture alive. The last check of the test relies on that.
  rtCam->SetTargetTexture(rt.get());
  MakeSprite(SolidSprite(kRed), {10, 0, 0});
  EXPECT_TRUE(Near(Pixel(100, 50), kBlack));  // the screen camera looks elsewhere
  auto back = rt->ReadBack();
  EXPECT_EQ(back->width(), 40);
  // 20 rows for 2 units make 10 pixels per unit here. The square covers x 15 to 25 and y 5 to 15,
  // so (20, 10) is in its middle and (2, 2) in the background.
  EXPECT_TRUE(Near(back->GetPixel32(20, 10), kRed));
  EXPECT_TRUE(Near(back->GetPixel32(2, 2), Color32(0, 0, 255, 0)));  // cleared with alpha

  // Texture2D::ReadPixels reads the active render texture.
  RenderTexture::SetActive(rt.get());
  Texture2D copy(4, 4);
  // The rectangle covers x 18 to 22 and y 8 to 12, wholly inside the red square.
  copy.ReadPixels(Rect(18, 8, 4, 4), 0, 0);
  RenderTexture::SetActive(nullptr);
  EXPECT_TRUE(Near(copy.GetPixel32(1, 1), kRed));

  // Culling: a sprite on a layer the camera skips is not drawn.
  screenCam->transform()->SetPosition({10, 0, -10});
  EXPECT_TRUE(Near(Pixel(100, 50), kRed));
  // Taking a single bit out of the full mask hides the sprite while the camera stays where it was,
  // so the change from red to black is due to the mask.
  screenCam->SetCullingMask(Layers::kAll & ~Layers::Mask("Default"));
  EXPECT_TRUE(Near(Pixel(100, 50), kBlack));
  rt.reset();  // the camera must not keep a dangling target
  EXPECT_EQ(rtCam->targetTexture(), nullptr);
}

TEST_F(RenderTest, FrameWithoutCameraIsBlackAndScreenshotMatchesTheScreen) {
  Camera* cam = MakeCamera();
  cam->SetBackgroundColor(Color(0, 1, 0, 0));  // the screen is opaque whatever the alpha
  testing_support::StepFrames(1);
  auto shot = Display::CaptureScreen();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->GetPixel32(5, 5), kGreen));
  DestroyImmediate(cam->gameObject());
  // With no camera left the frame still has to clear the screen; otherwise the green of the frame
  // before would stay.
  testing_support::StepFrames(1);
  EXPECT_TRUE(Near(Display::CaptureScreen()->GetPixel32(5, 5), kBlack));

  const std::string path = dataDir + "/shot.png";
  ASSERT_TRUE(Display::SaveScreenshot(path));
  std::ifstream in(path, std::ios::binary);
  // The extra brackets round the first iterator are needed. Without them the line would declare a
  // function named bytes instead of a vector.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto png = Texture2D::LoadImage(bytes);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 200);
  EXPECT_EQ(png->height(), 100);
  EXPECT_TRUE(Near(png->GetPixel32(5, 5), kBlack));
}

TEST_F(RenderTest, PngEncodeDecodeRoundTripKeepsPixelsAndOrigin) {
  // Width and height differ, so a mix-up of the two would show. PNG stores its top row first and
  // these textures count from the bottom, so a turn-over missing on one side of the round trip
  // would swap the two rows.
  Texture2D t(3, 2);
  t.SetPixel32(0, 0, kRed);  // bottom left
  t.SetPixel32(2, 0, Color32(10, 20, 30, 40));
  t.SetPixel32(1, 1, kBlue);
  std::vector<uint8_t> png = t.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  // A PNG starts with an eight-byte signature whose second to fourth bytes are these letters.
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[2], 'N');
  EXPECT_EQ(png[3], 'G');
  auto back = Texture2D::LoadImage(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->GetPixels32(), t.GetPixels32());

  // A PNG file loads as a sprite, its sidecar setting the scale.
  const std::string file = dataDir + "/three.png";
  {
    // Both streams live in this inner block, so they are flushed and closed before the file and
    // its sidecar are loaded.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream side(file + ".sprite.json");
    side << R"({"pixelsPerUnit": 1, "pivot": [0, 0]})";
  }
  auto sprite = Assets::Load<Sprite>(file);
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->isVector());
  // Three pixels at 1 pixel per unit are 3 units. The pivot in the bottom-left corner puts the
  // smallest x at 0; a centred pivot would give -1.5.
  EXPECT_FLOAT_EQ(sprite->bounds().size().x, 3.0f);
  EXPECT_FLOAT_EQ(sprite->bounds().min().x, 0.0f);
  EXPECT_EQ(sprite->texture()->GetPixel32(0, 0), kRed);

  LogCapture log;
  EXPECT_EQ(Texture2D::LoadImage({1, 2, 3, 4}), nullptr);
  EXPECT_TRUE(log.Contains("LoadImage"));
  // A failed load must leave the texture as it was, so its width is still 3 afterwards.
  EXPECT_FALSE(t.LoadImageInto({}));
  EXPECT_EQ(t.width(), 3);
}

TEST_F(RenderTest, BadInputLogsAndFallsBack) {
  LogCapture log;
  // A new key each run: a missing key is reported once per process.
  static int run = 0;
  const std::string missing = "test/no_such_sprite_" + std::to_string(++run) + ".svg";
  EXPECT_EQ(Assets::Load<Sprite>(missing), nullptr);
  EXPECT_TRUE(log.Contains(missing));

  Texture2D t(2, 2);
  // One colour is given for a texture of four pixels. The whole call is dropped instead of filling
  // a part, which the untouched first pixel shows.
  t.SetPixels32({kRed});  // wrong length: ignored
  EXPECT_TRUE(log.Contains("SetPixels32"));
  EXPECT_EQ(t.GetPixel32(0, 0), Color32{});
  t.SetPixel32(5, 5, kRed);  // outside: ignored; reads clamp to the edge
  // On a 2x2 texture, reading (-3, 9) clamps x to 0 and y to 1. Writes do not clamp, so a stray
  // write cannot change a pixel at the edge.
  EXPECT_EQ(t.GetPixel32(-3, 9), t.GetPixel32(0, 1));

  auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
  // A size that is not positive makes no view, so it is refused and the value from before stays,
  // here the default of 5.
  cam->SetOrthographicSize(-2);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 5.0f);
  EXPECT_EQ(Sprite::FromSVG("<not svg"), nullptr);
  auto r = SceneObject::Create("Empty")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(r->bounds().size(), Vector3::zero());
  RenderModule::RenderCameras();  // a renderer without a sprite draws nothing, and does not crash
}

TEST_F(RenderTest, TextRasterRendersMeasuresAndCaches) {
  auto a = TextRaster::Render("Hello", 24, Color::white());
  ASSERT_TRUE(a);
  // Shared pointers are compared, not pixels: the same text, size and colour must give the same
  // texture object. Another colour is another entry, since the colour is part of the picture.
  EXPECT_EQ(TextRaster::Render("Hello", 24, Color::white()), a);  // cached
  EXPECT_NE(TextRaster::Render("Hello", 24, Color::red()), a);
  // Counting pixels that are more than half opaque shows that letters were drawn; a texture of the
  // right size could still be empty.
  int opaque = 0;
  for (auto p : a->GetPixels32()) opaque += p.a > 128;
  EXPECT_GT(opaque, 20);

  Vector2 m = TextRaster::Measure("Hello", 24);
  EXPECT_FLOAT_EQ(m.x, float(a->width()));
  EXPECT_FLOAT_EQ(m.y, float(a->height()));
  EXPECT_GT(TextRaster::Measure("Hello Hello", 24).x, m.x);
  EXPECT_GT(TextRaster::Measure("Hello", 24, 0, true).x, m.x);  // bold is wider
  // Three words do not fit into 80 pixels, so the text breaks into at least two lines and has to
  // be more than one and a half times as high as a single one.
  Vector2 wrapped = TextRaster::Measure("Hello Hello Hello", 24, 80);
  EXPECT_LE(wrapped.x, 80.0f);
  EXPECT_GT(wrapped.y, m.y * 1.5f);
  // Empty text still gives a texture, one pixel wide, so a caller has something to draw with.
  // Measure reports 0 for it, so a layout does not reserve that pixel.
  auto empty = TextRaster::Render("", 24, Color::white());
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->width(), 1);
  EXPECT_EQ(TextRaster::Measure("", 24).x, 0.0f);
}

TEST_F(RenderTest, LineAndParticleCallsAreRecorded) {
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  // The count makes room for the points 0 to 2 and has to come before SetPosition. Index 7 has no
  // place, so that call logs a message.
  line->SetPositionCount(3);
  line->SetPosition(1, {1, 2, 0});
  line->SetStartWidth(0.2f);
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 0));
  {
    LogCapture log;
    line->SetPosition(7, {});
    EXPECT_TRUE(log.Contains("out of range"));
  }

  auto* obj = SceneObject::Create("Sparks");
  obj->transform()->SetPosition({2, 3, 0});
  obj->SetActive(false);  // so the settings are in place before Awake
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->startLifetime = 0.5f;
  obj->SetActive(true);
  EXPECT_FALSE(ps->isPlaying());
  // Emit works on a system that was never started. Play is counted by itself, so playCount ends at
  // 1 although particles had been made before it.
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_EQ(ps->emitPosition(), Vector3(2, 3, 0));
  EXPECT_EQ(ps->totalEmitted(), 5);
  testing_support::StepFrames(40);  // past their half-second life
  EXPECT_EQ(ps->particleCount(), 0);

  ps->emissionRate = 60;
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  testing_support::StepFrames(10);
  EXPECT_GT(ps->particleCount(), 5);
  // Stopping ends the making of new particles but lets the living ones run out. isEmitting
  // therefore turns false at once, and isPlaying follows when the last one has died.
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // until the last particle is gone
  testing_support::StepFrames(40);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->playCount(), 1);
}

TEST_F(RenderTest, SceneFilesSetRenderFieldsByNameAndClonesKeepThem) {
  // Each object tests a different kind of field: enums written by name, a colour as a hex string,
  // vectors as arrays, and an asset by its key. "Odd" carries an enum name that does not exist.
  auto node = nlohmann::json::parse(R"({"name": "Room", "children": [
    {"name": "Cam", "tag": "MainCamera", "transform": {"position": [1, 2, -10]},
     "components": [{"type": "Camera", "orthographicSize": 2, "clearFlags": "Nothing", "depth": 3,
                     "backgroundColor": "#336699FF"}]},
    {"name": "Art", "components": [{"type": "SpriteRenderer", "sprite": "test/red_square.svg",
      "color": [1, 0.5, 0.25, 1], "flipX": true, "sortingLayerName": "Layer_NoLighting", "sortingOrder": 7,
      "drawMode": "Sliced", "size": [2, 3], "maskInteraction": "VisibleInsideMask"}]},
    {"name": "Sun", "components": [{"type": "Light2D", "lightType": "Global", "intensity": 0.5}]},
    {"name": "Odd", "components": [{"type": "Camera", "clearFlags": "Sideways"}]}]})");
  LogCapture log;
  SceneObject* room = SceneLoader::BuildOne(node, nullptr, nullptr);
  ASSERT_TRUE(room);
  EXPECT_TRUE(log.Contains("Sideways"));  // unknown names are logged and keep the default

  Camera* cam = room->Find("Cam")->GetComponent<Camera>();
  ASSERT_TRUE(cam);
  // The room has two cameras, and the tagged one has to be the main one although "Odd" is enabled
  // too.
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 2.0f);
  EXPECT_EQ(cam->clearFlags(), CameraClearFlags::Nothing);
  EXPECT_FLOAT_EQ(cam->depth(), 3.0f);
  EXPECT_EQ(room->Find("Odd")->GetComponent<Camera>()->clearFlags(), CameraClearFlags::SolidColor);

  // The checks are shared by the built object and its clone. ASSERT macros need a function that
  // returns void, and here they leave just the lambda, so a failure in the first call does not
  // stop the second.
  auto check = [](SpriteRenderer* r) {
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->sprite());
    EXPECT_EQ(r->sprite()->key(), "test/red_square.svg");
    EXPECT_EQ(r->color(), Color(1, 0.5f, 0.25f, 1));
    EXPECT_TRUE(r->flipX());
    EXPECT_EQ(r->sortingLayerName(), "Layer_NoLighting");
    EXPECT_EQ(r->sortingOrder(), 7);
    EXPECT_EQ(r->drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(r->size(), Vector2(2, 3));
    EXPECT_EQ(r->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
  };
  check(room->Find("Art")->GetComponent<SpriteRenderer>());
  // The clone has to carry over each field set from the file, not just the sprite; one that
  // copying left out would fall back to its default here.
  check(Instantiate(room->Find("Art"))->GetComponent<SpriteRenderer>());
  EXPECT_FLOAT_EQ(Lighting::globalColor().r, 0.5f);
}

// The window backend under SDL's dummy video driver: no display needed.
TEST_F(RenderTest, WindowBackendTurnsSdlEventsIntoPointersKeysAndPauses) {
  // SDL reads this variable when its video part starts, so it has to be set before the window is
  // opened. The 1 replaces a value that is already there.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!Display::Open(false, 320, 200, "window test")) GTEST_SKIP() << "no SDL dummy video driver";
  EXPECT_FALSE(Display::IsHeadless());
  EXPECT_EQ(Screen::width(), 320);
  Graphics::Clear(Color::red());
  Display::Present();
  auto shot = Display::CaptureScreen();  // still readable after Present
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->GetPixel32(3, 3), kRed));

  std::vector<bool> pauses;
  // The callback writes into a local vector, so it is taken off again before the test ends and the
  // vector goes away.
  Display::SetPauseCallback([&](bool p) { pauses.push_back(p); });
  Input::Reset();
  // SDL_PushEvent copies the event into its queue, so one variable can be changed and pushed again
  // for the next event.
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  push(e);
  e.button.which = SDL_TOUCH_MOUSEID;  // a touch SDL turned into a click: already seen as a finger
  push(e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 77;
  // SDL gives finger places as fractions of the window, counted from the top: 0.5 * 320 = 160 and
  // 0.25 * 200 = 50 from the top, which is 150 from the bottom.
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  push(f);
  // The second finger comes down while the first still holds id 0, so it gets 1. Lifting the first
  // frees 0 for the third.
  f.tfinger.fingerId = 78;
  push(f);
  f.type = SDL_FINGERUP;
  f.tfinger.fingerId = 77;
  push(f);
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 79;  // takes the lowest free id again
  push(f);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  push(k);
  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(w);
  push(w);  // told once
  w.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  push(w);
  // The pushed events only wait in the queue until this call turns them into pointers, keys and
  // pauses, in the order they were pushed.
  Display::PollEvents();

  auto evs = Input::TakePointerEvents();
  using T = RawPointerEvent::Type;
  // The mouse has the fixed id -1 and so never meets a finger's id, which counts from 0. Its y of
  // 20 from the top becomes 200 - 20 = 180. The copy of the click that came from a touch is
  // absent, leaving five events from six.
  const std::vector<std::tuple<T, int, Vector2>> want = {
      {T::Down, -1, {10, 180}},  // y flipped: the engine's origin is bottom left
      {T::Down, 0, {160, 150}}, {T::Down, 1, {160, 150}}, {T::Up, 0, {160, 150}}, {T::Down, 0, {160, 150}}};
  // An ASSERT, since the loop below indexes evs and would read past its end if fewer events had
  // come.
  ASSERT_EQ(evs.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(evs[i].type, std::get<0>(want[i])) << i;
    EXPECT_EQ(evs[i].pointerId, std::get<1>(want[i])) << i;
    EXPECT_EQ(evs[i].position, std::get<2>(want[i])) << i;
  }
  // The key press becomes visible to GetKeyDown with the start of the next input frame.
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  Display::SetPauseCallback(nullptr);
  Input::Reset();
}

// A frame that would draw what the last one drew is skipped and the last one
// stays on screen; anything that moves or changes makes the next one draw.
TEST_F(RenderTest, UnchangedFramesAreSkippedUntilSomethingMovesOrChanges) {
  // The guard switches skipping off when it goes out of scope, however the test is left, so later
  // tests draw each of their frames again.
  struct SkipOn {
    SkipOn() { Display::SetSkipUnchangedFrames(true); }
    ~SkipOn() { Display::SetSkipUnchangedFrames(false); }
  } skipOn;
  MakeCamera();
  auto tex = std::make_shared<Texture2D>(10, 10);
  tex->Fill(kRed);
  tex->Apply();
  SpriteRenderer* r = MakeSprite(Sprite::Create(tex, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 10), {0, 0, 0});
  testing_support::StepFrames(1);
  // The first frame has to draw; its count is the base for the comparisons below.
  const int drawn = Display::framesDrawn();
  testing_support::StepFrames(3);
  EXPECT_EQ(Display::framesDrawn(), drawn) << "nothing changed";
  EXPECT_GE(Display::framesSkipped(), 3);

  // The tween takes the square from x 0 to 1, from screen column 100 to 150, which is why the
  // later captures are read at (150, 50).
  DOMoveX(r->transform(), 1.0f, 0.25f);
  testing_support::StepFrames(1);
  EXPECT_EQ(Display::framesDrawn(), drawn + 1) << "a running tween draws the next frame";
  // Enough frames to carry the tween past its end. The exact number drawn is left open, with at
  // least 15 expected, as it depends on how the frames fall on the quarter second.
  testing_support::StepFrames(20);
  const int moved = Display::framesDrawn();
  EXPECT_GE(moved, drawn + 15);
  testing_support::StepFrames(3);
  EXPECT_EQ(Display::framesDrawn(), moved) << "the tween is over";
  EXPECT_TRUE(Near(Display::CaptureScreen()->GetPixel32(150, 50), kRed)) << "the last frame is still there";

  tex->Fill(kGreen);
  // The renderer's own fields do not change here. Only the texture's pixels do, so the skip has to
  // notice changes inside the textures that sprites use.
  tex->Apply();
  testing_support::StepFrames(1);
  EXPECT_EQ(Display::framesDrawn(), moved + 1) << "new pixels draw";
  EXPECT_TRUE(Near(Display::CaptureScreen()->GetPixel32(150, 50), kGreen));
}

// A frame that differs from the last in a few places draws only those again;
// the screen then looks as if the whole frame had been drawn, and anything
// that changes in what stood still shows.
TEST_F(RenderTest, OnlyWhatChangedIsDrawnAgainAndTheScreenMatchesAWholeFrame) {
  MakeCamera();
  auto wallTex = std::make_shared<Texture2D>(200, 100);
  wallTex->Fill(kGreen);
  wallTex->Apply();
  // 200x100 pixels at 50 per unit are 4x2 units, the whole screen at one texel to a pixel.
  MakeSprite(Sprite::Create(wallTex, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 50), {0, 0, 0}, 0);
  auto paneTex = std::make_shared<Texture2D>(200, 100);  // see-through, over all of it
  paneTex->Fill(Color32(0, 0, 255, 128));
  paneTex->Apply();
  SpriteRenderer* pane = MakeSprite(Sprite::Create(paneTex, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 50), {0, 0, 0}, 1);
  auto dotTex = std::make_shared<Texture2D>(10, 10);
  dotTex->Fill(kRed);
  dotTex->Apply();
  SpriteRenderer* dot = MakeSprite(Sprite::Create(dotTex, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 50), {-1, 0, 0}, 2);
  // A turned one and a scaled one that sway, one across the screen's edge.
  SpriteRenderer* turned = MakeSprite(QuadrantSprite(8), {1.3f, 0.6f, 0}, 3);
  SpriteRenderer* scaled = MakeSprite(QuadrantSprite(8), {-0.3f, -0.6f, 0}, 4);
  SpriteRenderer* edge = MakeSprite(QuadrantSprite(8), {1.95f, -0.9f, 0}, 5);
  for (SpriteRenderer* r : {turned, edge}) r->transform()->SetLocalScale({0.4f, 0.4f, 1});
  scaled->transform()->SetLocalScale({0.37f, 0.37f, 1});
  turned->transform()->SetLocalEulerAngles({0, 0, 10});

  testing_support::StepFrames(1);
  const Color32 wall = Display::CaptureScreen()->GetPixel32(20, 20);  // green under the pane
  EXPECT_TRUE(Near(Display::CaptureScreen()->GetPixel32(50, 50), kRed));
  for (int i = 1; i <= 3; ++i) {
    const float f = static_cast<float>(i);
    // In three steps the dot goes from x -1 to 0.5, from screen column 50 to 125. Both places are
    // checked afterwards, the new one for the dot and the old one for the wall and pane that must
    // have been drawn again there.
    dot->transform()->SetPosition({-1.0f + 0.5f * f, 0, 0});
    turned->transform()->SetLocalEulerAngles({0, 0, 17.0f * f});
    scaled->transform()->SetPosition({-0.3f + 0.03f * f, -0.6f, 0});
    edge->transform()->SetPosition({1.95f, -0.9f + 0.05f * f, 0});
    testing_support::StepFrames(1);
    // The redrawn area must not be zero, since things moved, and must stay under half the screen.
    // Drawing the standing wall or pane again would cost all of it.
    EXPECT_GT(Display::lastFrameRedrawnArea(), 0);
    EXPECT_LT(Display::lastFrameRedrawnArea(), 200 * 100 / 2) << "the wall and the pane stood still";
  }
  auto shot = Display::CaptureScreen();
  EXPECT_TRUE(Near(shot->GetPixel32(125, 50), kRed)) << "the dot where it is now";
  EXPECT_TRUE(Near(shot->GetPixel32(50, 50), wall)) << "no dot left where it was";
  // The same frame drawn whole (new pixels, the same as before, in the wall).
  wallTex->Fill(kGreen);
  wallTex->Apply();
  testing_support::StepFrames(1);
  EXPECT_EQ(Display::lastFrameRedrawnArea(), 200 * 100);
  auto whole = Display::CaptureScreen();
  int differ = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) differ += !Near(shot->GetPixel32(x, y), whole->GetPixel32(x, y), 0);
  EXPECT_EQ(differ, 0) << "pixels that differ from the whole frame";

  struct Change {
    const char* what;
    std::function<void()> make;
    Color32 want;
  };
  // The changes build on each other. Blue at about half alpha over white leaves 127 in red and
  // green and 255 in blue. Tinted red, the pane's (0, 0, 255) becomes black and takes all three
  // channels down to 127. With the pane gone, the white wall shows.
  const Change changes[] = {
      {"new pixels in the wall",
       [&] {
         wallTex->Fill(kWhite);
         wallTex->Apply();
       },
       Color32(127, 127, 255, 255)},
      {"the pane tinted", [&] { pane->SetColor(Color(1, 0, 0, 1)); }, Color32(127, 127, 127, 255)},
      {"the pane gone", [&] { pane->gameObject()->SetActive(false); }, kWhite},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    testing_support::StepFrames(1);
    EXPECT_TRUE(Near(Display::CaptureScreen()->GetPixel32(20, 20), c.want));
    // Two more frames without a change follow, as a stale part could come back only in a later
    // frame.
    testing_support::StepFrames(2);
    EXPECT_TRUE(Near(Display::CaptureScreen()->GetPixel32(20, 20), c.want)) << "and it stays";
  }
}

}  // namespace

namespace {

// Sprites under a light or a fade are copied by our own blend on the software
// surface; the screen must be the same, pixel for pixel, as SDL's own
// modulated copy draws it.
TEST_F(RenderTest, TintedAndFadedCopiesMatchSdlsOwnPixelForPixel) {
  MakeCamera();
  // Behind: a backdrop of every colour, partly see-through.
  auto backTex = std::make_shared<Texture2D>(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      backTex->SetPixel32(x, y, Color32(uint8_t(x * 37), uint8_t(y * 11 + x), uint8_t(x ^ y), uint8_t(128 + (x * y) % 128)));
  backTex->Apply();
  MakeSprite(Sprite::Create(backTex, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 50), {0, 0, 0}, 0);
  // In front: a sprite with an opaque middle and soft, varied edges.
  auto frontTex = std::make_shared<Texture2D>(60, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      // The middle 40x20 texels are opaque and the rim has alphas that wrap round through the byte
      // range, so both solid and see-through pixels pass through the blend.
      const bool inside = x >= 10 && x < 50 && y >= 10 && y < 30;
      frontTex->SetPixel32(x, y, Color32(uint8_t(x * 53 + y), uint8_t(y * 29), uint8_t(x * y), inside ? 255 : uint8_t(x * 17 + y * 5)));
    }
  frontTex->Apply();
  SpriteRenderer* front = MakeSprite(Sprite::Create(frontTex, Rect(0, 0, 60, 40), {0.5f, 0.5f}, 50), {0, 0, 0}, 1);
  auto* maskHolder = SceneObject::Create("Window");
  maskHolder->AddComponent<SpriteMask>()->SetSprite(SolidSprite(kWhite, 10, 20));  // 25 px, centred

  struct Case {
    const char* what;
    Color tint;
    Vector3 at;
    SpriteMaskInteraction mask;
  };
  // The tints cover colour alone, alpha alone and both together, as a blend may treat each in its
  // own way. The edge and mask cases add copies that are cut before they are blended.
  const Case cases[] = {
      {"plain", Color(1, 1, 1, 1), {0.2f, -0.1f, 0}, SpriteMaskInteraction::None},
      {"dimmed by a light", Color(0.55f, 0.5f, 0.7f, 1), {0, 0, 0}, SpriteMaskInteraction::None},
      {"faded", Color(1, 1, 1, 0.4f), {0.3f, 0.1f, 0}, SpriteMaskInteraction::None},
      {"dimmed and faded", Color(0.8f, 0.3f, 0.9f, 0.7f), {-0.5f, 0.2f, 0}, SpriteMaskInteraction::None},
      {"across the screen's edge", Color(0.6f, 0.6f, 0.6f, 1), {-1.8f, 0.9f, 0}, SpriteMaskInteraction::None},
      {"cut by a mask", Color(0.5f, 0.9f, 0.2f, 0.8f), {0.1f, 0, 0}, SpriteMaskInteraction::VisibleInsideMask},
      {"around a mask", Color(0.9f, 0.5f, 0.4f, 1), {0, 0.05f, 0}, SpriteMaskInteraction::VisibleOutsideMask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    front->SetColor(c.tint);
    front->transform()->SetPosition(c.at);
    front->SetMaskInteraction(c.mask);
    auto frame = [] {
      RenderModule::RenderCameras();
      return Display::CaptureScreen();
    };
    // SDL's own copies are drawn first as the reference. The switch is left on at the end of each
    // round, so the tests after this one run with our own blend.
    detail::SetOwnBlits(false);
    auto sdl = frame();
    detail::SetOwnBlits(true);
    auto own = frame();
    ASSERT_TRUE(sdl && own);
    int differ = 0, lit = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        differ += !Near(own->GetPixel32(x, y), sdl->GetPixel32(x, y), 0);
        lit += !Near(own->GetPixel32(x, y), backTex->GetPixel32(x, y), 0);
      }
    EXPECT_EQ(differ, 0) << "pixels that differ from SDL's own";
    EXPECT_GT(lit, 100) << "the sprite was drawn";
  }
}

// Our plain blend against SDL's own blit between two RGBA32 surfaces, for
// every source alpha and every pair of source and screen values in each
// channel (the screen's alpha too).
TEST(SoftwareBlit, PlainBlendMatchesSdlsBlitForEveryValue) {
  // With 256 columns and 256 rows, one pass holds each pair of two byte values exactly once.
  constexpr int kSide = 256;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(src && sdl);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  std::vector<uint32_t> own(kSide * kSide);
  long differ = 0;
  for (uint32_t a = 0; a < 256; ++a) {
    auto* s = static_cast<uint32_t*>(src->pixels);
    auto* d = static_cast<uint32_t*>(sdl->pixels);
    for (uint32_t y = 0; y < kSide; ++y)
      for (uint32_t x = 0; x < kSide; ++x) {
        const uint32_t i = y * kSide + x;
        // Red pairs source x with screen y, green the other way round, and blue uses 255 - x
        // against y ^ 0x55, which still runs through all pairs. The screen's alpha, x * 7 + y cut
        // to a byte, takes all 256 values down each column. The outer loop supplies the source
        // alpha.
        s[i] = x | y << 8 | (255 - x) << 16 | a << 24;
        // Both targets start with the same pixels, so a later difference comes from the blend
        // alone.
        d[i] = own[i] = y | x << 8 | (y ^ 0x55) << 16 | ((x * 7 + y) & 255) << 24;
      }
    SDL_BlitSurface(src, nullptr, sdl, nullptr);
    // Rows of odd widths too, so the four-pixel loop and the tail both run.
    for (int y = 0; y < kSide; ++y) {
      // Each third row is shortened by 0 to 6 pixels: row 3 gets 253, which is 63 groups of four
      // and one left over, and row 9 gets 254.
      const int w = y % 3 == 0 ? kSide - (y % 7) : kSide;
      detail::BlendedRows(reinterpret_cast<const uint8_t*>(s + y * kSide), src->pitch,
                          reinterpret_cast<uint8_t*>(own.data() + y * kSide), kSide * 4, w, 1);
      // The columns past a shortened width were blended by SDL but not by us. They are copied over
      // so that the count below judges only what our blend wrote.
      for (int x = w; x < kSide; ++x) own[y * kSide + x] = d[y * kSide + x];
    }
    for (int i = 0; i < kSide * kSide; ++i) differ += own[i] != d[i];
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(sdl);
  EXPECT_EQ(differ, 0) << "pixels that differ from SDL's blit";
}

// Each renderer keeps its place among the sorting groups above it between
// frames; a change of hierarchy, group or order moves it at once.
TEST_F(RenderTest, CachedSortKeysFollowHierarchyGroupAndOrderChanges) {
  // The list sets "Back" behind "Default", and a later step swaps the two. A sort key that kept
  // the old position of a layer would then give the wrong picture.
  SortingLayers::Set({"Back", "Default", "Front", "Layer_NoLighting"});
  MakeCamera();
  auto* groupObj = SceneObject::Create("Group");
  auto* group = groupObj->AddComponent<SortingGroup>();
  auto* red = MakeSprite(SolidSprite(kRed), {0, 0, 0}, 100);
  auto* blue = MakeSprite(SolidSprite(kBlue), {0, 0, 0}, 1);
  SortingGroup* late = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    Color32 top;
  };
  // The steps run in order on one scene and each builds on the state before. With the group
  // disabled, red falls back to its own order of 0 and loses to blue's 1. The new group at -1 then
  // puts blue below red, and destroying it brings blue back on top.
  const Step steps[] = {
      {"alone, the higher order is on top", [] {}, kRed},
      {"moved into a group at order 0", [&] { red->transform()->SetParent(groupObj->transform()); }, kBlue},
      {"the group's order raised", [&] { group->SetSortingOrder(2); }, kRed},
      {"the group's layer set behind", [&] { group->SetSortingLayerName("Back"); }, kBlue},
      {"the layers reordered", [&] { SortingLayers::Set({"Default", "Back", "Front", "Layer_NoLighting"}); }, kRed},
      {"the renderer's order lowered: the group still places it", [&] { red->SetSortingOrder(0); }, kRed},
      {"the group disabled", [&] { group->SetEnabled(false); }, kBlue},
      {"a group added above the other", [&] { late = blue->gameObject()->AddComponent<SortingGroup>(); late->SetSortingOrder(-1); }, kRed},
      {"that group's object turned off and on", [&] { blue->gameObject()->SetActive(false); blue->gameObject()->SetActive(true); }, kRed},
      {"that group destroyed", [&] { DestroyImmediate(late); }, kBlue},
      {"the group enabled again", [&] { group->SetEnabled(true); }, kRed},
      {"the renderer moved out of the group", [&] { red->transform()->SetParent(nullptr); }, kBlue},
      {"the nearer of two at one order", [&] { red->SetSortingOrder(1); red->transform()->SetPosition({0, 0, -1}); }, kRed},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_TRUE(Near(Pixel(100, 50), s.top));
    // The second drawing has no change before it and so works from the kept keys, which must agree
    // with those just worked out.
    EXPECT_TRUE(Near(Pixel(100, 50), s.top)) << "and the next frame";
  }
  SortingLayers::Set({"Default", "Layer_NoLighting"});
}

}  // namespace

namespace {

// Sprites that come and go between frames (particles, a toy shown and hidden)
// draw only where they were and are; nothing drawn under an opaque wall
// across the screen is drawn at all; and the screen is always the same as
// the frame drawn whole.
TEST_F(RenderTest, CallsThatComeAndGoRedrawOnlyTheirPlacesAndNothingIsDrawnUnderAnOpaqueWall) {
  MakeCamera();
  auto wallTex = std::make_shared<Texture2D>(200, 100);
  // The wall's colours vary from pixel to pixel, so a part redrawn in the wrong place would show,
  // but its alpha is 255 throughout. The opaque alpha is what allows the drawing beneath it to be
  // left out.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) wallTex->SetPixel32(x, y, Color32(uint8_t(x), uint8_t(y * 2), 90, 255));
  wallTex->Apply();
  MakeSprite(Sprite::Create(wallTex, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 50), {0, 0, 0}, 0);
  auto paneTex = std::make_shared<Texture2D>(100, 50);
  paneTex->Fill(Color32(0, 0, 255, 100));
  paneTex->Apply();
  MakeSprite(Sprite::Create(paneTex, Rect(0, 0, 100, 50), {0.5f, 0.5f}, 50), {0.5f, 0, 0}, 5);
  std::vector<SpriteRenderer*> dots;
  for (int i = 0; i < 6; ++i) {
    dots.push_back(MakeSprite(SolidSprite(i % 2 ? kRed : kWhite, 8, 50), {-1.6f + 0.6f * static_cast<float>(i), 0.3f, 0}, 1 + i % 3));
    dots.back()->SetColor(Color(1, 1, 1, 0.8f));
  }

  Display::SetRedrawWhole(true);
  testing_support::StepFrames(1);
  const long long screen = 200 * 100;
  // The bound is the wall's 20000 pixels, the pane's 100 * 50 = 5000 and six dots of 8 * 8 = 64,
  // together 25384. One more full-screen fill under the wall would go well past it.
  EXPECT_LE(Display::lastFramePixelsWritten(), screen + screen / 4 + 6 * 8 * 8)
      << "the clear and the camera's fill under the wall are not drawn";
  Display::SetRedrawWhole(false);
  testing_support::StepFrames(1);

  // Each step shows a different set of dots, and one of them moves.
  const std::vector<std::vector<int>> shown = {{0, 1, 2}, {0, 1, 2, 3, 4, 5}, {1, 4}, {}, {2, 3, 5}};
  for (size_t step = 0; step < shown.size(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (int i = 0; i < 6; ++i)
      dots[i]->gameObject()->SetActive(std::find(shown[step].begin(), shown[step].end(), i) != shown[step].end());
    dots[2]->transform()->SetPosition({-0.4f + 0.1f * static_cast<float>(step), 0.3f - 0.1f * static_cast<float>(step), 0});
    testing_support::StepFrames(1);
    EXPECT_GT(Display::lastFrameRedrawnArea(), 0);
    EXPECT_LT(Display::lastFrameRedrawnArea(), screen / 2) << "only where the dots were and are";
    // The partly redrawn screen is captured before the whole redraw, which would paint over a
    // mistake. The whole frame is also what the next step starts from.
    auto part = Display::CaptureScreen();
    Display::SetRedrawWhole(true);
    testing_support::StepFrames(1);
    auto whole = Display::CaptureScreen();
    Display::SetRedrawWhole(false);
    int differ = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) differ += !Near(part->GetPixel32(x, y), whole->GetPixel32(x, y), 0);
    EXPECT_EQ(differ, 0) << "pixels that differ from the whole frame";
  }
}

}  // namespace

namespace {

// A sprite lifted from behind a row of others to in front of them all (a
// character picked up and carried over the furniture) draws again only where
// it was and is, not everything drawn between its old place in the order and
// its new one; the screen stays the same as the frame drawn whole.
TEST_F(RenderTest, ASpriteMovedInTheDrawingOrderRedrawsOnlyItsOwnPlaces) {
  MakeCamera();
  MakeSprite(SolidSprite(Color32(40, 120, 60, 255), 200, 50), {0, 0, 0}, 0);
  // The 40 squares are 20 pixels wide and 5 apart, so they overlap and form a strip about 200 by
  // 20 pixels, with orders 10 to 49.
  for (int i = 0; i < 40; ++i)
    MakeSprite(SolidSprite(i % 2 ? kRed : kWhite, 20, 50), {-1.9f + 0.1f * static_cast<float>(i), -0.6f, 0}, 10 + i);
  SpriteRenderer* carried = MakeSprite(SolidSprite(kBlue, 10, 50), {-1.5f, -0.7f, 0}, 5);
  testing_support::StepFrames(2);
  const long long screen = 200 * 100;
  struct Step {
    const char* what;
    int order;
    Vector3 at;
  };
  // Order 100 is above the whole row and order 5 below it, so the first and last steps pass all 40
  // sprites in the order. The first step changes only the order and keeps the place, so a check
  // for movement alone would miss it.
  const Step steps[] = {
      {"lifted in front of the row", 100, {-1.5f, -0.7f, 0}},
      {"carried across", 100, {-1.2f, -0.65f, 0}},
      {"put down behind it again", 5, {-1.0f, -0.7f, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    carried->SetSortingOrder(step.order);
    carried->transform()->SetPosition(step.at);
    testing_support::StepFrames(1);
    EXPECT_GT(Display::lastFrameRedrawnArea(), 0);
    // An eighth of the screen is 2500 pixels. The sprite's old and new places take 100 each, while
    // redrawing the whole row would take about 4000.
    EXPECT_LT(Display::lastFrameRedrawnArea(), screen / 8) << "only where the sprite was and is";
    auto part = Display::CaptureScreen();
    Display::SetRedrawWhole(true);
    testing_support::StepFrames(1);
    auto whole = Display::CaptureScreen();
    Display::SetRedrawWhole(false);
    int differ = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) differ += !Near(part->GetPixel32(x, y), whole->GetPixel32(x, y), 0);
    EXPECT_EQ(differ, 0) << "pixels that differ from the whole frame";
  }
}

}  // namespace

namespace {

// Scaled copies that hold (a wall wider than the screen, a stretched sign,
// tinted or faded) are stretched once and copied unscaled after: the screen
// is the same as SDL's own scaled copies draw it, and a small change beside
// them draws only its own place again.
TEST_F(RenderTest, ScaledCopiesThatHoldAreStretchedOnceToTheSamePixelsAndCutCleanly) {
  MakeCamera();
  auto pattern = [](int w, int h, bool opaque) {
    auto tex = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        tex->SetPixel32(x, y, Color32(uint8_t(x * 7), uint8_t(y * 13), uint8_t(x * y), opaque ? 255 : uint8_t(40 + (x + y) % 200)));
    tex->Apply();
    return tex;
  };
  // A wall 1.6 times the screen's width and squashed to 0.8 of its height.
  SpriteRenderer* wall = MakeSprite(Sprite::Create(pattern(320, 125, true), Rect(0, 0, 320, 125), {0.5f, 0.5f}, 50), {0.37f, 0, 0}, 0);
  wall->transform()->SetLocalScale({1.0f, 0.8f, 1});
  SpriteRenderer* sign = MakeSprite(Sprite::Create(pattern(40, 30, false), Rect(0, 0, 40, 30), {0.5f, 0.5f}, 50), {-0.9f, 0.3f, 0}, 1);
  sign->transform()->SetLocalScale({1.37f, 0.71f, 1});
  sign->SetColor(Color(0.7f, 0.6f, 0.9f, 1));
  SpriteRenderer* faded = MakeSprite(Sprite::Create(pattern(30, 30, false), Rect(0, 0, 30, 30), {0.5f, 0.5f}, 50), {0.8f, -0.4f, 0}, 2);
  faded->transform()->SetLocalScale({0.63f, 1.55f, 1});
  faded->SetColor(Color(1, 1, 1, 0.5f));
  SpriteRenderer* dot = MakeSprite(SolidSprite(kRed, 6, 50), {-1.5f, -0.7f, 0}, 3);

  detail::SetOwnBlits(false);
  // The reference is drawn by SDL's own scaled copies, before our path is switched on for the same
  // unchanged scene.
  testing_support::StepFrames(2);
  auto sdl = Display::CaptureScreen();
  detail::SetOwnBlits(true);
  Display::SetRedrawWhole(true);  // asked for twice: stretched
  testing_support::StepFrames(2);
  Display::SetRedrawWhole(false);
  auto own = Display::CaptureScreen();
  // The comparison below would also pass if nothing had been kept, so this checks that the
  // stretched copy was really made.
  EXPECT_GT(detail::StretchCache::bytes(), 0u) << "stretched once";
  int differ = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) differ += !Near(own->GetPixel32(x, y), sdl->GetPixel32(x, y), 0);
  EXPECT_EQ(differ, 0) << "pixels that differ from SDL's own scaled copies";

  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    // The dot moves 10 pixels a step over the wall, so a small piece of the stretched wall is
    // needed each time. A piece cut a pixel off would differ from the whole frame.
    dot->transform()->SetPosition({-1.5f + 0.2f * static_cast<float>(i), -0.7f, 0});
    testing_support::StepFrames(1);
    EXPECT_LT(Display::lastFrameRedrawnArea(), 200 * 100 / 4) << "the wall is cut to the dot's place";
    auto part = Display::CaptureScreen();
    Display::SetRedrawWhole(true);
    testing_support::StepFrames(1);
    auto whole = Display::CaptureScreen();
    Display::SetRedrawWhole(false);
    differ = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) differ += !Near(part->GetPixel32(x, y), whole->GetPixel32(x, y), 0);
    EXPECT_EQ(differ, 0) << "pixels that differ from the whole frame";
  }
}

}  // namespace

namespace {

// Scales and places no screen can show (a stored height, a corrupt record):
// the copies and fills are cut to the target before they become ints, the
// part on screen still shows, and no raster grows past the screen's size.
TEST_F(RenderTest, SpritesAtScalesAndPlacesNoScreenHoldsDrawWithoutOverflowOrHugeRasters) {
  MakeCamera({0, 0, -10}, 1.0f);
  // kHuge is close to the largest float, so multiplying it by 50 pixels per unit overflows to
  // infinity. Turning infinity or NaN into an int is undefined in C++, so such values have to be
  // dropped or cut first.
  const float kHuge = 3.4e38f, kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float scale;
    Vector3 pos;
    float turn;
    bool centreRed;  // the screen's middle shows the sprite
  };
  // A millionfold square reaches 500000 units from its centre, so a shift of 30000 still leaves it
  // over the middle of the screen. At a thousandfold it is already 50000 pixels wide, far beyond a
  // raster worth making.
  const Case cases[] = {
      // So large its size in pixels is no float: nothing to draw.
      {"largest float", kHuge, {0, 0, 0}, 0, false},
      {"millionfold", 1e6f, {0, 0, 0}, 0, true},
      {"millionfold, off centre", 1e6f, {3e4f, -2e4f, 0}, 0, true},
      {"thousandfold", 1000, {0, 0, 0}, 0, true},
      {"thousandfold, turned", 1000, {0, 0, 0}, 30, true},
      {"largest float, turned", kHuge, {0, 0, 0}, 30, false},
      {"mirrored largest float", -kHuge, {0, 0, 0}, 0, false},
      {"mirrored millionfold", -1e6f, {0, 0, 0}, 0, true},
      {"far away", 1000, {kHuge, 0, 0}, 0, false},
      {"far away below", 1, {0, -kHuge, 0}, 0, false},
      {"not a number", kNaN, {0, 0, 0}, 0, false},
      {"tiny", 1e-30f, {0, 0, 0}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool vector : {true, false}) {
      SCOPED_TRACE(vector ? "SVG" : "texture");
      // The cache is emptied for each round, so the byte count at the end belongs to this sprite
      // alone.
      RasterCache::Clear();
      auto sprite = vector ? Sprite::FromSVG(*FileUtil::ReadFile(Paths::contentDir() + "/test/red_square.svg"))
                           : SolidSprite(kRed, 4, 4.0f);
      ASSERT_TRUE(sprite);
      SpriteRenderer* r = MakeSprite(sprite, c.pos);
      r->transform()->SetLocalScale({c.scale, c.scale, 1});
      r->transform()->SetEulerAngles({0, 0, c.turn});
      Color32 centre{};
      // The loop draws kStableFrames + 2 times, so the sprite has held its scale for more than
      // that many frames when the last pixel and the cache are judged.
      for (int frame = 0; frame <= Sprite::kStableFrames + 1; ++frame) centre = Pixel(100, 50);
      // Where no red is expected, the colour is not checked; those rows ask that drawing gets
      // through and that the cache stays small.
      if (c.centreRed) {
        EXPECT_TRUE(Near(centre, kRed));
      }
      // Never more than one raster a little past the screen's larger side.
      EXPECT_LE(RasterCache::bytes(), size_t{1024} * 1024 * 4);
      DestroyImmediate(r->gameObject());
    }
  }
}

}  // namespace

namespace {

// A sprite that stands still records the calls it made the frame before.
// After each change below, the screen must be what sprites made new in that
// state draw: nothing kept may outlive what it was made from.
TEST_F(RenderTest, KeptCallsOfStillSpritesGiveWayToEveryChangeAsNewSpritesWouldDraw) {
  Camera* cam = MakeCamera();
  auto* light = SceneObject::Create("Light")->AddComponent<Light2D>();
  light->SetLightType(Light2DType::Global);
  light->SetColor(Color::white());
  auto* holder = SceneObject::Create("Holder");
  // One description of the whole scene, applied to the standing sprites and to new ones alike, so
  // both are asked for the same picture. The changes below alter this state and not the sprites.
  struct State {
    Vector3 holderPos{0, 0, 0};
    Vector3 cameraPos{0, 0, -10};
    float cameraSize = 1.0f;
    Rect cameraRect{0, 0, 1, 1};
    Color tint = Color::white();
    Color light = Color::white();
    bool flipX = false;
    int sprite = 0;
    float turn = 10;
  } state;
  auto glass = std::make_shared<Texture2D>(20, 20);
  glass->Fill(Color32(0, 0, 255, 255));
  glass->Apply();
  const std::shared_ptr<Sprite> sprites[] = {QuadrantSprite(8), SolidSprite(kGreen, 8, 8),
                                             Sprite::Create(glass, Rect(0, 0, 20, 20), {0.5f, 0.5f}, 20)};
  // The holder carries a plain copy, a turned one and a see-through pane.
  auto build = [&](SceneObject* parent) {
    std::vector<SpriteRenderer*> made;
    for (int i = 0; i < 3; ++i) {
      // The third sprite is the pane whatever state.sprite says, so its texture can be changed
      // later while the other two switch between sprites.
      SpriteRenderer* r = MakeSprite(sprites[i == 2 ? 2 : state.sprite], {-1.0f + 0.9f * i, 0.1f * i, 0}, i);
      r->transform()->SetParent(parent->transform(), false);
      // The local place is set after the parent, so it counts from the holder, wherever that
      // stands when the sprites are built.
      r->transform()->SetLocalPosition({-1.0f + 0.9f * i, 0.1f * i, 0});
      made.push_back(r);
    }
    return made;
  };
  auto apply = [&](const std::vector<SpriteRenderer*>& rs, SceneObject* parent) {
    // Sets each value again, changed or not, so setting an equal value has to be harmless as well.
    // The camera and the light are shared by both sets of sprites.
    parent->transform()->SetPosition(state.holderPos);
    cam->transform()->SetPosition(state.cameraPos);
    cam->SetOrthographicSize(state.cameraSize);
    cam->SetRect(state.cameraRect);
    light->SetColor(state.light);
    rs[0]->SetSprite(sprites[state.sprite]);
    rs[0]->SetColor(state.tint);
    rs[0]->SetFlipX(state.flipX);
    rs[1]->SetSprite(sprites[state.sprite]);
    rs[1]->transform()->SetLocalEulerAngles({0, 0, state.turn});
    rs[2]->SetColor(Color(1, 1, 1, 0.5f));
  };
  std::vector<SpriteRenderer*> live = build(holder);
  apply(live, holder);
  // A few frames without a change let the sprites settle, so the first change meets calls that
  // were already kept.
  testing_support::StepFrames(3);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes add up: a later step still has the moved holder, the zoomed camera and the dimmed
  // light. "nothing" comes first and checks the kept calls as they are.
  const Change changes[] = {
      {"nothing", [] {}},
      {"the holder moved", [&] { state.holderPos = {0.37f, -0.2f, 0}; }},
      {"the camera moved", [&] { state.cameraPos = {0.25f, 0.1f, -10}; }},
      {"the camera zoomed", [&] { state.cameraSize = 1.3f; }},
      {"the viewport shrank", [&] { state.cameraRect = Rect(0.1f, 0, 0.8f, 1); }},
      {"a tint", [&] { state.tint = Color(1, 0.5f, 0.5f, 1); }},
      {"the light dimmed", [&] { state.light = Color(0.5f, 0.6f, 0.7f, 1); }},
      {"a flip", [&] { state.flipX = true; }},
      {"another sprite", [&] { state.sprite = 1; }},
      {"a turn", [&] { state.turn = 33; }},
      {"new pixels with a see-through hole",
       [&] {
         glass->Fill(Color32(255, 255, 0, 255));
         // The pane was opaque, and the middle 10x10 of its 20x20 texels become fully see-through.
         // A kept note that the texture has no see-through pixels would now be wrong.
         for (int y = 5; y < 15; ++y)
           for (int x = 5; x < 15; ++x) glass->SetPixel32(x, y, Color32(0, 0, 0, 0));
         glass->Apply();
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    apply(live, holder);
    // The first capture shows the frame in which the change came, the second the one after it,
    // which may be the first to use newly kept calls.
    testing_support::StepFrames(1);
    auto kept = Display::CaptureScreen();
    testing_support::StepFrames(1);
    auto again = Display::CaptureScreen();
    // The same state drawn by new sprites, the kept ones hidden.
    holder->SetActive(false);
    auto* fresh = SceneObject::Create("Fresh");
    std::vector<SpriteRenderer*> made = build(fresh);
    apply(made, fresh);
    testing_support::StepFrames(1);
    auto want = Display::CaptureScreen();
    // Removing the new sprites and stepping once more puts the standing ones back on screen, so
    // the next change again starts from them.
    Destroy(fresh);
    holder->SetActive(true);
    testing_support::StepFrames(1);
    ASSERT_TRUE(kept && again && want);
    int differ = 0, differAgain = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        differ += !Near(kept->GetPixel32(x, y), want->GetPixel32(x, y), 0);
        differAgain += !Near(again->GetPixel32(x, y), want->GetPixel32(x, y), 0);
      }
    EXPECT_EQ(differ, 0) << "pixels unlike new sprites' in the frame of the change";
    EXPECT_EQ(differAgain, 0) << "... and in the frame after";
  }
}

}  // namespace
