// While something opaque covers the screen (the loading curtain), cameras
// drawing to the screen are skipped; render-texture cameras still draw.
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Draws a green camera to the screen and a red one into a render texture while the cover is on,
// then reads both back: the screen must not be green, the texture must be red. A world reset lifts
// the cover, and a new green camera then shows. The old display size is saved first and restored
// at the end.
TEST(ScreenCover, HidesScreenCamerasButNotRenderTextureOnesUntilReset) {
  World::Get().Reset();
  RegisterRenderModule();
  const int w = Screen::width(), h = Screen::height();
  ASSERT_TRUE(Display::Open(true, 40, 20, "cover test"));
  auto* screenCam = SceneObject::Create("Screen")->AddComponent<Camera>();
  screenCam->SetBackgroundColor({0, 1, 0, 1});
  RenderTexture rt(8, 8);
  auto* rtCam = SceneObject::Create("Offscreen")->AddComponent<Camera>();
  rtCam->SetTargetTexture(&rt);
  rtCam->SetBackgroundColor({1, 0, 0, 1});
  // Captures afresh at each call and samples the centre of the 40 by 20 display.
  auto screenGreen = [] { return Display::CaptureScreen()->GetPixel32(20, 10).g == 255; };

  RenderModule::SetScreenCovered(true);
  RenderModule::RenderCameras();
  EXPECT_FALSE(screenGreen());
  // ReadPixels reads from the active render texture, so rt is made active for the read and
  // released afterwards.
  RenderTexture::SetActive(&rt);
  Texture2D back(8, 8);
  back.ReadPixels({0, 0, 8, 8}, 0, 0);
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(back.GetPixel32(4, 4).r, 255) << "the render-texture camera still drew";

  World::Get().Reset();  // a reset uncovers the screen
  EXPECT_FALSE(RenderModule::screenCovered());
  screenCam = SceneObject::Create("Screen")->AddComponent<Camera>();
  screenCam->SetBackgroundColor({0, 1, 0, 1});
  RenderModule::RenderCameras();
  EXPECT_TRUE(screenGreen());
  World::Get().Reset();
  Display::Open(true, w, h, "restore");
}

}  // namespace
