// The camera button in the shipped home room: a press captures the whole
// room into a 4096-wide picture and previews it; save puts it into the
// gallery album under the local date and time, back or discard throws it
// away. A save the gallery refuses is reported as a failure, and two saves
// with the same name keep both pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "HomeRoomFixture.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "foundation/sound/SoundManager.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public HomeRoomTest {
 protected:
  Game::ScreenShotCamera* cam() const { return gm()->GetScreenShotCamera(); }
  std::string AlbumDir() const { return engine::Gallery::RootPath() + "/" + cam()->album; }
  std::vector<std::string> AlbumFiles() const {
    std::vector<std::string> out;
    if (fs::is_directory(AlbumDir()))
      for (const auto& e : fs::directory_iterator(AlbumDir())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  void InHome() {
    BootToTownMap();
    OpenHome();
    Seconds(1);  // the button slides in
    ASSERT_TRUE(cam()->IsShowing());
  }
  // Presses the on-screen button and waits for the preview.
  void Capture() {
    TapObject("CameraButton");
    ASSERT_TRUE(cam()->IsCapturing());
    ASSERT_TRUE(RunUntil([&] { return cam()->IsPreviewOpen() && !cam()->IsCapturing(); }, 5));
  }
};

TEST_F(ScreenshotTest, TheButtonCapturesTheWholeRoomPreviewsItAndSavesItIntoTheAlbum) {
  InHome();
  TapObject("CameraButton");
  ASSERT_TRUE(cam()->IsCapturing());
  EXPECT_FALSE(gm()->backButton->interactable());
  // A second press during the capture starts nothing new.
  const engine::RoutineHandle first = cam()->coroutine;
  cam()->TakeScreenShot();
  EXPECT_TRUE(cam()->coroutine == first);
  ASSERT_TRUE(RunUntil([&] { return cam()->IsPreviewOpen() && !cam()->IsCapturing(); }, 5));
  EXPECT_TRUE(gm()->backButton->interactable());
  const auto& heard = Game::SoundManager::Instance()->played();
  EXPECT_NE(std::find(heard.begin(), heard.end(), Game::ScreenShotCamera::kShutterSound), heard.end())
      << "the shutter sounds as the picture is taken";

  // The room is 18 x 10 units: 4096 / (18 / 11.52) pixels high, opaque, and
  // not just the background (the room's floor is in it).
  ASSERT_NE(cam()->tex, nullptr);
  EXPECT_EQ(cam()->tex->width(), 4096);
  EXPECT_EQ(cam()->tex->height(), 2621);
  const engine::Color32 floor = cam()->tex->GetPixel32(2048, 500);
  EXPECT_EQ(floor.a, 255);
  EXPECT_NE(floor, cam()->tex->GetPixel32(2048, 2500));
  // The preview shows it at 800 canvas units high, with the room's aspect.
  EXPECT_EQ(cam()->contentImage->texture(), cam()->tex);
  EXPECT_NEAR(static_cast<engine::RectTransform*>(cam()->contentImage->transform())->sizeDelta().x, 1440.0f, 0.5f);

  TapObject("Save");
  EXPECT_FALSE(cam()->IsPreviewOpen());
  EXPECT_EQ(EventTexts("Screenshot"), std::vector<std::string>{"Pass"});
  const auto files = AlbumFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(ss_\d{2}-\d{2}-\d{4}_\d{2}-\d{2}-\d{2}\.png)"))) << files[0];
  auto bytes = engine::FileUtil::ReadFile(AlbumDir() + "/" + files[0]);
  ASSERT_TRUE(bytes);
  auto saved = engine::Texture2D::LoadImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->width(), 4096);
  EXPECT_EQ(saved->height(), 2621);
  EXPECT_EQ(ActiveScene(), "ModernHome01");
}

TEST_F(ScreenshotTest, TwoSavesInOneSecondKeepBothPictures) {
  InHome();
  Capture();
  // Both saves at once: the clock cannot tell them apart.
  ASSERT_TRUE(cam()->SaveImageToDevice());
  cam()->ShowPreview();
  ASSERT_TRUE(cam()->SaveImageToDevice());
  EXPECT_EQ(AlbumFiles().size(), 2u);
  EXPECT_EQ(EventTexts("Screenshot"), (std::vector<std::string>{"Pass", "Pass"}));
}

TEST_F(ScreenshotTest, BackOrDiscardThrowsThePictureAwayAndStaysInTheRoom) {
  InHome();
  Capture();
  Back();
  EXPECT_FALSE(cam()->IsPreviewOpen());
  Seconds(0.5);
  EXPECT_EQ(ActiveScene(), "ModernHome01");
  Capture();
  TapObject("Discard");
  EXPECT_FALSE(cam()->IsPreviewOpen());
  EXPECT_EQ(EventTexts("Screenshot"), (std::vector<std::string>{"Fail", "Fail"}));
  EXPECT_TRUE(AlbumFiles().empty());
  // With the preview closed, back leaves the room as usual.
  LeaveToTown();
}

TEST_F(ScreenshotTest, ASaveTheGalleryRefusesIsReportedAsAFailure) {
  InHome();
  Capture();
  // A plain file where the album folder should be: nothing can be written.
  fs::create_directories(engine::Gallery::RootPath());
  std::ofstream(AlbumDir()) << "not a folder";
  TapObject("Save");
  EXPECT_FALSE(cam()->IsPreviewOpen());
  EXPECT_EQ(EventTexts("Screenshot"), std::vector<std::string>{"Fail"});
  EXPECT_TRUE(fs::is_regular_file(AlbumDir()));
}

// --- picture size and file name ---------------------------------------------------------------

struct HeightCase {
  float width;
  int height;
};

class PictureHeightTest : public testing::TestWithParam<HeightCase> {};

TEST_P(PictureHeightTest, TheHeightFollowsTheRoomWidthTruncated) {
  EXPECT_EQ(Game::ScreenShotCamera::PictureHeight(GetParam().width), GetParam().height);
}

// 23.04 as a float is a hair above 23.04, so the quotient falls just short of 2048.
INSTANTIATE_TEST_SUITE_P(Widths, PictureHeightTest,
                         testing::Values(HeightCase{20.0f, 2359}, HeightCase{40.0f, 1179}, HeightCase{23.04f, 2047},
                                         HeightCase{18.0f, 2621}, HeightCase{0.0f, 0}));

TEST(ScreenshotFileNameTest, MonthDayYearThenTheTimeWithTwoDigitFields) {
  // 7 March 2025 14:05:09 as local seconds since 1970.
  EXPECT_EQ(Game::ScreenShotCamera::FileNameFor(1741356309), "ss_03-07-2025_14-05-09.png");
}

}  // namespace
