// The cross-promotion strip and the in-app update, against a catalogue
// server the test runs on 127.0.0.1 and the recording store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "LocalHttpServer.h"
#include "foundation/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/gates/ParentalGateAge.h"
#include "services/moreapps/MoreAppsThumb.h"
#include "services/moreapps/MoreAppsVideo.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/ZembraPluginConfig.h"
#include "services/update/InAppUpdateManager.h"

using namespace Game;

namespace {

// The strip asks the storage host for the version text first and for the catalogue only when that
// text has changed, so a test sets both paths before it runs the strip.
constexpr const char* kVersion = "/versionInfo/PelkHospital_Android.txt";
constexpr const char* kXml = "/xmlForThumbs/PelkHospital_Android.xml";

// Encodes a plain one-colour picture through the engine, so the bytes decode as a real PNG of the
// size asked for. The size matters to the callers: 8 by 4 is accepted, while 1100 by 2 serves as
// the picture that is refused.
std::string Png(int w, int h) {
  engine::Texture2D t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.SetPixel(x, y, {0.2f, 0.6f, 1.0f, 1.0f});
  const auto bytes = t.EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

class CrossPromotion : public AppShellTest {
 protected:
  // The storage host and the loopback permission are set before the boot, so whatever the plugins
  // fetch while starting already goes to the test server. The two UI objects come after it because
  // they hang under the plugin manager's canvas.
  void SetUp() override {
    AppShellTest::SetUp();
    ZembraPluginConfig::storageHost = server.base();
    ZembraPluginConfig::allowLoopbackHttp = true;
    // Fixes the year the gate reckons with, so the digits 1980 typed in these tests always mean an
    // age of 46, whatever the clock says.
    ParentalGateAge::currentYear = [] { return 2026; };
    BootToTownMap();
    content = engine::SceneObject::CreateUI("Strip", PluginManager::FetchCanvas()->transform());
    static_cast<engine::RectTransform*>(content->transform())->SetSizeDelta({600, 100});
    canvas = engine::SceneObject::CreateUI("StripCanvas", PluginManager::FetchCanvas()->transform());
    canvasComponent = canvas->AddComponent<engine::CanvasGroup>();
  }
  // These settings are statics that outlive the fixture, so they are put back by hand. Left alone,
  // the next test would ask a server that is gone and take 2026 for the present year.
  void TearDown() override {
    ZembraPluginConfig::storageHost = "https://moreapps.pelk-hospital.invalid";
    ZembraPluginConfig::allowLoopbackHttp = false;
    ParentalGateAge::currentYear = nullptr;
    AppShellTest::TearDown();
  }
  // Builds the catalogue from pairs of image link and click link, in strip order. The values go
  // into the attributes as they are, so a link passed here must hold no quote or ampersand. The
  // closing Other element gives the root a second child beside Icon.
  std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<LOAD><Icon>";
    for (auto& [image, click] : entries) xml += "<Bottom Imagelink=\"" + image + "\" ImageClicklink=\"" + click + "\"/>";
    return xml + "</Icon><Other/></LOAD>";
  }
  MoreAppsThumb& Thumbs() { return *PluginManager::Instance()->MoreAppsThumb; }
  // Runs the strip to its end.
  void RunStrip() {
    // The row is added once for each content object. A test that destroys the content and creates
    // another gets a new row on the next call, while a repeated call on the same object leaves its
    // row alone.
    if (!content->GetComponent<engine::HorizontalLayoutGroup>()) {
      auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
      row->spacing = 10;
      row->childControlWidth = row->childControlHeight = false;
      row->childForceExpandWidth = row->childForceExpandHeight = false;
    }
    Thumbs().DisplayMoreAppsThumb_Scroll(content->transform(), canvasComponent);
    // An ASSERT in a helper leaves only the helper, so after a timeout the calling test still goes
    // on to its own checks.
    ASSERT_TRUE(RunUntil([&] { return !Thumbs().moreAppsCoroutine.IsRunning(); }, 20));
  }
  // Each thumbnail is a direct child of the content, so the child count is the number shown. It
  // adds up over runs unless the content is replaced.
  int Shown() const { return content->transform()->childCount(); }
  std::string Cached(const std::string& name) { return Thumbs().ThumbsCachePath() + "/" + name; }

  LocalHttpServer server;
  engine::SceneObject* content = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::Component* canvasComponent = nullptr;
};

TEST_F(CrossPromotion, ANewVersionClearsTheCachesAndTheSameVersionDownloadsNothing) {
  const std::string png = Png(8, 4);
  // The line break at the end is deliberate: the stored version is expected to be "v2" without it.
  server.Set(kVersion, {200, "v2\n"});
  // Both image links end in icon.png and so share one cache name. The second path is never given
  // an answer, so a second thumbnail can only come from the file the first one left.
  server.Set(kXml, {200, Catalogue({{server.base() + "/img/a/b/icon.png", "https://play.google.com/store/apps/details?id=x"},
                                    {server.base() + "/other/icon.png", "https://play.google.com/store/apps/details?id=y"}})});
  server.Set("/img/a/b/icon.png", {200, png});
  // Something left from an older catalogue.
  engine::FileUtil::CreateDirectories(Thumbs().ThumbsCachePath());
  // The new version has to empty the thumbnail folder before it fills it; this file shows whether
  // that happened.
  engine::FileUtil::WriteFileAtomic(Cached("stale.png"), png);
  RunStrip();
  EXPECT_EQ(engine::PlayerPrefs::GetString("version"), "v2");
  EXPECT_FALSE(engine::FileUtil::Exists(Cached("stale.png")));
  EXPECT_TRUE(engine::FileUtil::Exists(Cached("icon.png")));  // a/b/icon.png is kept as icon.png
  EXPECT_TRUE(engine::FileUtil::Exists(Thumbs().XMLForThumbsPath() + "/moreApps.xml"));
  EXPECT_EQ(Shown(), 2);  // the second entry shares the cached image
  EXPECT_EQ(server.Count("/other/icon.png"), 0);
  EXPECT_TRUE(canvas->activeSelf());

  // The same version: neither the catalogue nor a thumbnail is fetched.
  const int before = static_cast<int>(server.requests().size());
  // A fresh, empty content makes the second count of two come from the second run alone.
  engine::Destroy(content);
  content = engine::SceneObject::CreateUI("Strip2", PluginManager::FetchCanvas()->transform());
  RunStrip();
  EXPECT_EQ(static_cast<int>(server.requests().size()), before + 1);  // the version text only
  EXPECT_EQ(Shown(), 2);
}

// Thumbnails load one after another in catalogue order. The first appears, the second has no
// picture on the server and ends the run, and so the third is never asked for although it is
// there.
TEST_F(CrossPromotion, AFailedThumbnailEndsTheStripAndBadDataIsNotKept) {
  server.Set(kVersion, {200, "v3"});
  server.Set(kXml, {200, Catalogue({{server.base() + "/1.png", "https://play.google.com/a"},
                                    {server.base() + "/missing.png", "https://play.google.com/b"},
                                    {server.base() + "/3.png", "https://play.google.com/c"}})});
  server.Set("/1.png", {200, Png(4, 4)});
  server.Set("/3.png", {200, Png(4, 4)});
  RunStrip();
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(log.Contains("error = "));
  EXPECT_EQ(server.Count("/3.png"), 0);

  // One bad server answer: the catalogue text and the body sent for /x.png. The first two cases
  // fail at the catalogue, the other three have a readable catalogue and fail at the image or its
  // link.
  struct Bad {
    const char* name;
    std::string catalogue;
    std::string image;
  } cases[] = {
      {"a catalogue that does not parse", "<LOAD><Icon><Bottom Imagelink=", ""},
      {"an oversized catalogue", std::string(MoreAppsThumb::kMaxCatalogueBytes + 10, ' '), ""},
      {"a thumbnail that is no image", Catalogue({{server.base() + "/x.png", "https://play.google.com/x"}}),
       "GIF89a not really"},
      {"a link to another scheme", Catalogue({{"file:///etc/passwd", "https://play.google.com/x"}}), ""},
      {"an oversized picture", Catalogue({{server.base() + "/x.png", "https://play.google.com/x"}}), Png(1100, 2)},
  };
  // The bound is written out, so a case added to the table needs it raised as well.
  for (int i = 0; i < 5; ++i) {
    const Bad& c = cases[i];
    SCOPED_TRACE(c.name);
    // Every round needs a version text of its own. With an unchanged one the strip would skip the
    // catalogue download and the case would not be tried.
    server.Set(kVersion, {200, "bad" + std::to_string(i)});
    server.Set(kXml, {200, c.catalogue});
    server.Set("/x.png", {200, c.image});
    engine::Destroy(content);
    content = engine::SceneObject::CreateUI("Strip" + std::to_string(i), PluginManager::FetchCanvas()->transform());
    RunStrip();
    EXPECT_EQ(Shown(), 0);
    // Cases 0 and 1 are refused as catalogues, so no file stays. From case 2 on the catalogue
    // itself is good and is kept, even though its picture is turned down.
    EXPECT_EQ(engine::FileUtil::Exists(Thumbs().XMLForThumbsPath() + "/moreApps.xml"), i >= 2);
    EXPECT_FALSE(engine::FileUtil::Exists(Cached("x.png")));
  }
  // The last path segment becomes a file name, and ".." would point out of the cache folder, so it
  // gives an empty name. The query is cut off as well, which keeps the name the same for each ?v=
  // value.
  EXPECT_EQ(MoreAppsThumb::CacheName("https://h/a/.."), "");
  EXPECT_EQ(MoreAppsThumb::CacheName("https://h/a/b/icon.png?v=2"), "icon.png");
}

// Walks one thumbnail through a closed gate and then a passed one, and a second thumbnail whose
// link is refused after the gate has been passed.
TEST_F(CrossPromotion, AThumbnailOpensItsStoreLinkOnlyPastTheGate) {
  server.Set(kVersion, {200, "v4"});
  server.Set(kXml, {200, Catalogue({{server.base() + "/1.png", "https://play.google.com/store/apps/details?id=z"},
                                    {server.base() + "/2.png", "javascript:alert(1)"}})});
  server.Set("/1.png", {200, Png(6, 6)});
  server.Set("/2.png", {200, Png(6, 6)});
  RunStrip();
  ASSERT_EQ(Shown(), 2);
  const std::string gate = "GameManager/Canvas/ParentalGateAge (Clone)";
  TapUI(content->transform()->GetChild(0));
  Frames(2);
  ASSERT_NE(Part(gate), nullptr);
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  TapUI(gate + "/Panel/Close");
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  Frames(2);
  TapUI(content->transform()->GetChild(0));
  Frames(2);
  // Types 1980, which is 46 years before the fixed 2026 and inside the adult range. The link opens
  // only after the gate's delayed check, hence the wait that follows.
  for (const char* k : {"Key1", "Key9", "Key8", "Key0"}) TapUI(gate + "/Panel/Keypad/" + k);
  ASSERT_TRUE(RunUntil([&] { return !engine::Application::openedUrls().empty(); }, 3));
  // The banner reference is appended to the catalogue's link on the way out, so the opened address
  // is the two joined.
  EXPECT_EQ(engine::Application::openedUrls(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=z" +
                                     std::string(ZembraPluginConfig::MORE_APP_BANNER_REF)});
  // A link that is no web page does not open, even past the gate.
  engine::Application::ClearOpenedUrls();
  // Gives the passed gate time to leave the screen; otherwise it could take the next tap or be
  // found under the same path.
  Frames(60);
  TapUI(content->transform()->GetChild(1));
  Frames(2);
  for (const char* k : {"Key1", "Key9", "Key8", "Key0"}) TapUI(gate + "/Panel/Keypad/" + k);
  // No address is expected here, so the wait is for the gate to go, which marks the point where a
  // link would have opened.
  ASSERT_TRUE(RunUntil([&] { return Part(gate) == nullptr; }, 3));
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

// Each case sets what the store reports and what the update ends with, then compares the events
// and whether the manager is still there. Only the installing case keeps it; the others remove it
// once the outcome is known.
TEST_F(CrossPromotion, TheUpdateCheck) {
  struct Case {
    const char* name;
    UpdateAvailability availability;
    UpdateStatus status;
    std::vector<std::string> events;
    bool stays;
  } cases[] = {
      {"no update", UpdateAvailability::UpdateNotAvailable, UpdateStatus::Canceled, {}, false},
      {"cancelled", UpdateAvailability::UpdateAvailable, UpdateStatus::Canceled, {"Update started", "Update Canceled"},
       false},
      {"failed", UpdateAvailability::UpdateAvailable, UpdateStatus::Failed, {"Update started", "Update Failed"}, false},
      {"installing", UpdateAvailability::UpdateAvailable, UpdateStatus::Installing, {"Update started"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // The manager is a single instance, and one left from the boot or an earlier case would make
    // the new one remove itself. The frame after it lets the destruction take effect.
    if (InAppUpdateManager* old = InAppUpdateManager::Instance()) engine::Destroy(old->gameObject());
    Frames(1);
    auto store = std::make_shared<RecordingAppUpdateService>();
    store->info.availability = c.availability;
    store->finalStatus = c.status;
    // Set before the component is added, so the check it runs goes to this recording store.
    InAppUpdateManager::SetService(store);
    engine::SceneObject* o = engine::SceneObject::Create("InAppUpdateManager");
    o->AddComponent<InAppUpdateManager>();
    // 1.8 and 0.4 make 2.2 seconds, so the two looks fall on either side of the two-second wait.
    Seconds(1.8);
    EXPECT_NE(InAppUpdateManager::Instance(), nullptr);
    EXPECT_EQ(store->checks, 0);  // the check waits two seconds
    Seconds(0.4);
    EXPECT_EQ(store->checks, 1);
    EXPECT_EQ(InAppUpdateManager::Instance() != nullptr, c.stays);
    EXPECT_EQ(EventTexts(EventName::InAppUpdate), c.events);
    // A second one in a later scene removes itself.
    if (c.stays) {
      engine::SceneObject* again = engine::SceneObject::Create("InAppUpdateManager");
      again->AddComponent<InAppUpdateManager>();
      Frames(2);
      EXPECT_EQ(store->checks, 1);
    }
  }
}

// Refuses the first link it is given, whichever the pick was, then
// prepares the rest.
class FakePlayback : public VideoPlayback {
 public:
  // The component creates its own playback through the factory, so the test has no instance to
  // ask. The lists are static for that reason and have to be cleared before use.
  static inline std::vector<std::string> refused, prepared;
  bool Prepare(const std::string& url) override {
    if (refused.empty()) {
      refused.push_back(url);
      return false;
    }
    prepared.push_back(url);
    return true;
  }
  bool IsPrepared() const override { return !prepared.empty(); }
  void Play() override {}
};

TEST_F(CrossPromotion, ThePromotionVideoPicksAnEntryAndOpensItsStorePagePastTheGate) {
  FakePlayback::refused.clear();
  FakePlayback::prepared.clear();
  MoreAppsVideo::makePlayback = [] { return std::make_unique<FakePlayback>(); };
  server.Set("/VideoMoreapps/xmlForVideos/PelkHospitalVideo_Android.xml",
             {200, "<LOAD><Link AppName=\"Bad\" VideoLink=\"" + server.base() +
                       "/bad.mp4\" AppLink=\"https://play.google.com/b\"/><Link AppName=\"Pets\" VideoLink=\"" +
                       server.base() + "/pets.mp4\" AppLink=\"https://play.google.com/store/apps/details?id=p\"/></LOAD>"});
  // Builds the video object while it is inactive and activates it last, so the image, the caption
  // and the component are all in place when it starts.
  auto make = [&] {
    engine::SceneObject* v = engine::SceneObject::CreateUI("Video", PluginManager::FetchCanvas()->transform());
    v->SetActive(false);
    static_cast<engine::RectTransform*>(v->transform())->SetSizeDelta({300, 200});
    v->AddComponent<engine::RawImage>();
    engine::SceneObject* caption = engine::SceneObject::CreateUI("Caption", v->transform());
    caption->AddComponent<engine::Text>();
    auto* video = v->AddComponent<MoreAppsVideo>();
    v->SetActive(true);
    return video;
  };
  MoreAppsVideo* video = make();
  ASSERT_TRUE(RunUntil([&] { return video->playing; }, 5));
  // The catalogue has two links and the pick may fall on either, so the checks read the surviving
  // entry instead of naming "Bad" or "Pets".
  ASSERT_EQ(video->urls.size(), 1u);  // the link that would not prepare is gone
  EXPECT_EQ(video->gameText->text(), video->urls[0].AppName);
  EXPECT_EQ(FakePlayback::prepared, std::vector<std::string>{video->urls[0].VideoLink});
  EXPECT_TRUE(log.Contains("VideoLink error"));
  TapUI(video->transform());
  Frames(2);
  const std::string gate = "GameManager/Canvas/ParentalGateAge (Clone)";
  ASSERT_NE(Part(gate), nullptr);
  for (const char* k : {"Key1", "Key9", "Key8", "Key0"}) TapUI(gate + "/Panel/Keypad/" + k);
  ASSERT_TRUE(RunUntil([&] { return !engine::Application::openedUrls().empty(); }, 3));
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{video->urls[0].AppLink});
  // The opened address equals the entry's AppLink, so the referral is already part of the entry
  // and is not added at the tap.
  EXPECT_NE(video->urls[0].AppLink.find(MoreAppsVideo::ReferalID), std::string::npos);
  // Offline it shows nothing and fetches nothing.
  const int asked = static_cast<int>(server.requests().size());
  // The variable is set before the second object is made and removed before the checks, so only
  // that object sees itself offline.
  setenv("PELK_OFFLINE", "1", 1);
  MoreAppsVideo* offline = make();
  Seconds(1);
  unsetenv("PELK_OFFLINE");
  EXPECT_FALSE(offline->playing);
  EXPECT_FALSE(offline->gameText->gameObject()->activeSelf());
  EXPECT_EQ(static_cast<int>(server.requests().size()), asked);
  // The factory is static too and is cleared for the tests that follow.
  MoreAppsVideo::makePlayback = nullptr;
}

}  // namespace
