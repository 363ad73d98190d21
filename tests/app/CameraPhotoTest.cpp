// The toy camera of the shipped home room: a tap (or two quick ones) makes
// one photo whose picture is written to storage; the photo opens in the
// photo window, is saved with the room and shows the same picture from its
// file when the room comes back. A saved "spritePath" that leaves the
// storage or names no usable picture leaves the photo as its template is,
// and the rest of the room loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "HomeRoomFixture.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screenshot/PhotoWindowScreen.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "engine/platform/FileUtil.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "objects/IOCamera.h"
#include "objects/IOPhoto.h"

namespace {

class CameraPhotoTest : public HomeRoomTest {
 protected:
  std::vector<Game::IOPhoto*> Photos() const {
    std::vector<Game::IOPhoto*> out;
    for (auto& [key, o] : Room()->iObjects)
      if (auto* p = dynamic_cast<Game::IOPhoto*>(o)) out.push_back(p);
    return out;
  }
  // The photos that came from a camera (the designers' photo has no file).
  std::vector<Game::IOPhoto*> TakenPhotos() const {
    auto all = Photos();
    std::erase_if(all, [](Game::IOPhoto* p) { return p->photoUrl.empty(); });
    return all;
  }
  static std::shared_ptr<engine::Sprite> Picture(Game::IOPhoto* p) { return p->PhotoRenderer()->sprite(); }
  static nlohmann::json SavedItems() {
    return nlohmann::json::parse(Game::StorageManager::ReadNow(std::string(kHomeRoom) + ".json", "{}"))["items"];
  }
};

TEST_F(CameraPhotoTest, TwoQuickTapsMakeOnePhotoThatComesBackFromItsFileAfterAReload) {
  BootToTownMap();
  OpenHome();
  Seconds(0.5);
  auto* camera = dynamic_cast<Game::IOCamera*>(Named("ToyCamera"));
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->id, Core::ID::CAMERA);
  EXPECT_FALSE(camera->onReleaseFilter.IsMatch(Core::ID::CHARACTER_HAND));
  EXPECT_TRUE(TakenPhotos().empty());

  TapObject("ToyCamera");
  Seconds(0.3);
  TapObject("ToyCamera");
  EXPECT_TRUE(camera->IsCapturing());
  Seconds(2);
  EXPECT_FALSE(camera->IsCapturing());
  const auto played = Game::SoundManager::Instance()->played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sfx_camera click"), 1);
  auto taken = TakenPhotos();
  ASSERT_EQ(taken.size(), 1u);
  Game::IOPhoto* photo = taken[0];
  const std::string file = photo->photoUrl;
  EXPECT_TRUE(std::regex_match(file, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}_SavedScreen\\.png")))
      << file;
  ASSERT_NE(Picture(photo), nullptr);
  const auto picture = Picture(photo)->texture();
  EXPECT_EQ(picture->width(), 1200);
  EXPECT_EQ(picture->height(), 816);
  // It landed below the camera, in front of it.
  EXPECT_LT(photo->Position().y, camera->Position().y);
  EXPECT_NEAR(photo->LocalScale().x, 1.0f, 1e-3f);

  // A tap opens it large in the photo window.
  TapObject(photo->GetName());
  auto* window = dynamic_cast<Game::PhotoWindowScreen*>(Game::ScreenManager::Current());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->photo->sprite(), Picture(photo));
  Back();
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);

  // The file is the picture; the room's save names it.
  auto bytes = Game::StorageManager::ReadBytesNow(file);
  ASSERT_TRUE(bytes);
  auto decoded = engine::Texture2D::LoadImage(*bytes);
  ASSERT_NE(decoded, nullptr);
  LeaveToTown();
  int named = 0;
  for (const auto& item : SavedItems())
    if (item.value("spritePath", "") == file) ++named;
  EXPECT_EQ(named, 1);

  OpenHome();
  Seconds(0.5);
  taken = TakenPhotos();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0]->photoUrl, file);
  ASSERT_NE(Picture(taken[0]), nullptr);
  const auto restored = Picture(taken[0])->texture();
  ASSERT_EQ(restored->width(), 1200);
  ASSERT_EQ(restored->height(), 816);
  for (auto [x, y] : {std::pair{10, 10}, {600, 408}, {1100, 700}})
    EXPECT_EQ(restored->GetPixel32(x, y), decoded->GetPixel32(x, y)) << x << "," << y;
}

TEST_F(CameraPhotoTest, ASavedPathOutsideTheStorageOrAnUnusablePictureKeepsTheTemplateLook) {
  BootToTownMap();
  // A good picture, a file that is no picture, one whose header asks for a
  // huge picture, one cut short, and names that climb out of the storage or name nothing.
  engine::Texture2D good(8, 6);
  good.Fill({200, 40, 40, 255});
  ASSERT_TRUE(Game::StorageManager::Write("good_SavedScreen.png", good.EncodeToPNG()));
  ASSERT_TRUE(Game::StorageManager::Write("garbage_SavedScreen.png", std::string("not a picture at all")));
  std::vector<uint8_t> huge = good.EncodeToPNG();
  // Width and height of the PNG header: 100000 x 100000.
  for (size_t at : {16u, 20u}) {
    huge[at] = 0x00, huge[at + 1] = 0x01, huge[at + 2] = 0x86, huge[at + 3] = 0xA0;
  }
  ASSERT_TRUE(Game::StorageManager::Write("huge_SavedScreen.png", huge));
  // A sound header with its picture data cut off.
  std::vector<uint8_t> broken = good.EncodeToPNG();
  broken.resize(40);
  ASSERT_TRUE(Game::StorageManager::Write("broken_SavedScreen.png", broken));

  // The shipped room with the photos added.
  auto shipped = engine::FileUtil::ReadFile(Game::StorageManager::InternalLocation() + kHomeRoom + ".json");
  ASSERT_TRUE(shipped);
  nlohmann::json room = nlohmann::json::parse(*shipped);
  ASSERT_TRUE(room["items"].is_array());
  // The catalogue's photo template.
  const std::string photoGuid = "8ce9621cc2634586a9c58a5aa64f1419";
  nlohmann::json templ;
  for (const auto& item : room["items"])
    if (item.value("name", "") == "PhotoSunnyDay") templ = item;
  ASSERT_FALSE(templ.is_null());
  struct Case {
    std::string spritePath;
    bool shows;
  };
  const std::vector<Case> cases = {{"good_SavedScreen.png", true},    {"garbage_SavedScreen.png", false},
                                   {"huge_SavedScreen.png", false},   {"broken_SavedScreen.png", false},
                                   {"../prefs.json", false},
                                   {"/etc/passwd", false},            {"missing_SavedScreen.png", false},
                                   {"", false}};
  float x = -8;
  for (const auto& c : cases) {
    nlohmann::json item = templ;
    item["name"] = "Photo";
    item["path"] = "prefabs/objects/Photo.json";
    item["guid"] = photoGuid;
    item["spritePath"] = c.spritePath;
    item["pos"] = item["localPos"] = {x += 2, -9.0, 6.5};
    room["items"].push_back(item);
  }
  // The designers' photo keeps its own picture whatever the save says.
  for (auto& item : room["items"])
    if (item.value("name", "") == "PhotoSunnyDay") item["spritePath"] = "good_SavedScreen.png";
  ASSERT_TRUE(Game::StorageManager::Write(std::string(kHomeRoom) + ".json", room.dump()));

  OpenHome();
  Seconds(1);
  ASSERT_NE(Named("ToyCamera"), nullptr);  // the rest of the room is there
  int checked = 0;
  for (Game::IOPhoto* p : Photos()) {
    if (p->GetName() == "PhotoSunnyDay") {
      ASSERT_NE(Picture(p), nullptr);
      EXPECT_TRUE(Picture(p)->isVector()) << "the designers' picture was replaced";
      ++checked;
      continue;
    }
    const auto it = std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.spritePath == p->photoUrl; });
    ASSERT_NE(it, cases.end()) << p->photoUrl;
    EXPECT_EQ(Picture(p) != nullptr, it->shows) << it->spritePath;
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(cases.size()) + 1);
}

}  // namespace
