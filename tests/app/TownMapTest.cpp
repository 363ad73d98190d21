// The town map: zoomed out on arrival from the splash, play zooms in and
// makes the buildings tappable, back zooms out and then asks about exiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "app/navigation/PelkGlobeUrl.h"
#include "app/navigation/SceneSelectionItem.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/SimpleScreen.h"
#include "foundation/storage/StorageManager.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace {

// Boots to the town map and moves it between its two states, zoomed out with locked buildings and
// zoomed in with tappable ones, reading zoom, colliders and scroll lock after each step. The town
// is looked up anew on each call, since returning from a building makes a new map. Most checks
// wait about two seconds first, because zoom and buttons are animated. Further tests cover the
// one-time file reset, the link filter and the app id parser, and a parameterised fixture repeats
// the scrolling on several screen shapes.
class TownMapTest : public AppShellTest {
 protected:
  // Null when there is no town map or it is of another type. The helpers below dereference it
  // unchecked, so they may be used only while the map is open.
  Game::SelectionScenePlayBtn* town() const { return dynamic_cast<Game::SelectionScenePlayBtn*>(gm()->TownMap()); }
  float Zoom() const { return town()->currentCamera->orthographicSize(); }
  // The raw pointers are good only as long as this map's scene lives. Collect them again after a
  // scene change.
  std::vector<Game::SceneSelectionItem*> Buildings() const {
    std::vector<Game::SceneSelectionItem*> out;
    for (auto& b : town()->_selectionBuildings) out.push_back(b.get());
    return out;
  }
  // The game scenes the selection table lists.
  static std::vector<std::string> GameScenesInTable() {
    std::ifstream in(engine::Paths::contentDir() + "/tables/app/SceneSelection.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    for (const auto& e : table.value("sceneDataDictionary", nlohmann::json::array()))
      if (e.value("sceneType", "") == "GAME_SCENE") out.push_back(e.value("sceneName", ""));
    return out;
  }
  // True when another scene opens `scene` from inside it (a lift, a door) or
  // it is the tutorial's own room.
  static bool ReachedFromInside(const std::string& scene) {
    // The scene files are searched as plain text, so the match depends on exactly one space after
    // the colon. The closing quote keeps a name from matching a longer one that starts with it.
    const std::string named = "\"sceneName\": \"" + scene + "\"";
    for (const auto& f : std::filesystem::directory_iterator(engine::Paths::contentDir() + "/scenes")) {
      // A scene that names itself does not count as a way in.
      if (f.path().stem() == scene) continue;
      std::ifstream in(f.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.find(named) != std::string::npos) return true;
    }
    std::ifstream in(engine::Paths::contentDir() + "/tables/app/TownSelector.json");
    const nlohmann::json town = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json tutorial = town.value("tutorialBuildingData", nlohmann::json::object());
    // Reached only when no other scene file names the scene; the tutorial's building is the one
    // remaining way in.
    return tutorial.is_object() && tutorial.value("sceneName", "") == scene;
  }
  // Demands that every collider and the input system's ignore flag agree with `on`. It is not a
  // plain yes or no: with some colliders on and some off, both AllTappable(true) and
  // AllTappable(false) are false.
  bool AllTappable(bool on) const {
    for (auto* b : Buildings())
      if (b->TouchCollider()->enabled() != on) return false;
    return town()->iSystem->ignoreCamControlAndPopinterEvents == !on;
  }
  bool ScrollLocked() const { return town()->iSystem->scrollingListner->lockX; }
};

TEST_F(TownMapTest, FirstArrivalIsZoomedOutAndPlayZoomsIn) {
  BootToTownMap();
  // Stops here if the map is missing, before the helpers dereference it.
  ASSERT_NE(town(), nullptr);
  Seconds(2);
  EXPECT_NEAR(Zoom(), 8.0f, 0.02f);
  EXPECT_FLOAT_EQ(town()->playButton->localScale().x, 1.0f);
  EXPECT_FALSE(town()->IsEnteredPlayMode());
  EXPECT_TRUE(AllTappable(false));
  EXPECT_TRUE(ScrollLocked());
  // Every game scene of the selection table stands on the map, or is
  // reached from inside a building that does.
  for (const std::string& scene : GameScenesInTable()) {
    const auto buildings = Buildings();
    const bool onMap = std::any_of(buildings.begin(), buildings.end(),
                                   [&](Game::SceneSelectionItem* b) { return b->sceneName == scene; });
    EXPECT_TRUE(onMap || ReachedFromInside(scene)) << scene << " cannot be reached";
  }

  PressPlay();
  EXPECT_TRUE(town()->IsEnteredPlayMode());
  EXPECT_TRUE(AllTappable(true));
  EXPECT_FALSE(ScrollLocked());
  // The small play buttons pop in one after another: 0.5 s, 0.7 s, 0.9 s ...
  Seconds(0.6);
  // 0.6 s lies between the first two start times, so the first badge has begun to grow while the
  // second must still be at zero.
  EXPECT_GT(town()->playButtons[0]->transform()->localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(town()->playButtons[1]->transform()->localScale().x, 0.0f);
  Seconds(2);
  EXPECT_NEAR(Zoom(), 5.76f, 0.011f);
  for (auto* badge : town()->playButtons) EXPECT_NEAR(badge->transform()->localScale().x, 0.3f, 1e-3f);
  // The big play button and the logo make way: one shrinks to nothing, the other moves up to y =
  // 18.
  EXPECT_NEAR(town()->playButton->localScale().x, 0.0f, 1e-3f);
  EXPECT_NEAR(town()->logo->localPosition().y, 18.0f, 1e-3f);
  // The back button shows on the town map only while zoomed in.
  EXPECT_TRUE(gm()->backButton->gameObject()->activeSelf());
}

TEST_F(TownMapTest, BackZoomsOutThenAsksAboutExiting) {
  BootToTownMap();
  PressPlay();
  Seconds(2);
  Back();
  EXPECT_FALSE(town()->IsEnteredPlayMode());
  // The first back is used up by zooming out, so no exit question may appear yet.
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  Seconds(2);
  EXPECT_NEAR(Zoom(), 8.0f, 0.02f);
  EXPECT_TRUE(AllTappable(false));
  EXPECT_FALSE(gm()->backButton->gameObject()->activeSelf());

  // Now that the map is zoomed out, back asks about leaving. The question lies over the map: the
  // scene stays the same and the history still holds one entry.
  Back();
  EXPECT_NE(dynamic_cast<Game::ExitScreen*>(Game::ScreenManager::Current()), nullptr);
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
  EXPECT_EQ(gm()->HistoryCount(), 1);
  // The exit question is a popup: the next back closes it.
  Back();
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
}

TEST_F(TownMapTest, TheVersionResetDeletesItsThreeFilesOnce) {
  const std::vector<std::string> reset = {"premade_rooms/FourthFloor.json", "SystemTabs.json", "LevelSelectionScene.json"};
  // Clinic.json is the control: it lies in the same folder as one of the reset files but is not on
  // the list, so it must survive.
  auto writeAll = [&] {
    for (const auto& f : reset) ASSERT_TRUE(Game::StorageManager::Write(f, "{}"));
    ASSERT_TRUE(Game::StorageManager::Write("premade_rooms/Clinic.json", R"({"items":[]})"));
  };
  // The writable files: a packaged default of the same name may stand behind one.
  auto written = [](const std::string& f) {
    return std::filesystem::is_regular_file(Game::StorageManager::ExternalLocation() + f);
  };
  // The files must exist before booting, because the reset runs as the town map comes up.
  writeAll();
  BootToTownMap();
  for (const auto& f : reset) EXPECT_FALSE(written(f)) << f;
  EXPECT_TRUE(Game::StorageManager::IsFileExist("premade_rooms/Clinic.json"));
  // The mark is stored under a key that contains the version. The default of -1 tells a missing
  // key from a stored value.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ForceReset" + engine::Application::version(), -1), 1);

  // The same version again: nothing goes, whether the town map is made anew or asked directly.
  writeAll();
  PressPlay();
  // Entering a building and coming back makes the town map anew, which gives the reset a second
  // chance to run. The files written just before must still be there.
  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  // Returns false when this version has already had its reset, and true below when it carries one
  // out.
  EXPECT_FALSE(Game::SelectionScenePlayBtn::ForceResetOnce());
  for (const auto& f : reset) EXPECT_TRUE(written(f)) << f;

  // Another version (another key) resets again.
  engine::PlayerPrefs::DeleteKey("ForceReset" + engine::Application::version());
  // With the key gone the version counts as not yet reset, just as a new version with a key of its
  // own would.
  EXPECT_TRUE(Game::SelectionScenePlayBtn::ForceResetOnce());
  for (const auto& f : reset) EXPECT_FALSE(written(f)) << f;
}

TEST_F(TownMapTest, OnlyWebLinksAreOpened) {
  const std::string referrer = Game::SelectionScenePlayBtn::kReferrer;
  // Only http and https pass, and the upper-case case shows that the scheme is matched without
  // regard to case. The other schemes carry a query as well in most cases, so a question mark
  // alone is not enough to be opened.
  struct Case { std::string url; bool opened; } cases[] = {
      {"https://play.google.com/store/apps/details?id=com.pelk.town", true},
      {"HTTP://example.org/?a=1", true},
      {"mailto:someone@example.org?x=1", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd?x", false},
      {"intent://scan/#Intent;end", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the count can only be 0 or 1 and index 0 is this case's link.
    engine::Application::ClearOpenedUrls();
    Game::SelectionScenePlayBtn::OpenLink(c.url);
    ASSERT_EQ(engine::Application::openedUrls().size(), c.opened ? 1u : 0u) << c.url;
    // The link is passed on unchanged, upper case included, with the referrer appended at the end.
    if (c.opened) EXPECT_EQ(engine::Application::openedUrls()[0], c.url + referrer);
  }
  // The cross-promotion building on the map: its link, with its own referrer.
  BootToTownMap();
  engine::Application::ClearOpenedUrls();
  engine::SceneObject* globe = engine::ScriptRunner::FindActive("MoreApps");
  ASSERT_NE(globe, nullptr);
  // Calls the component directly, without input or camera. TownMapScrollTest taps the same globe
  // through the screen.
  EXPECT_TRUE(globe->GetComponent<Game::PelkGlobeUrl>()->OnTap({0, 0}, 0));
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::openedUrls()[0],
            "https://play.google.com/store/apps/details?id=com.pelk.town&referrer=utm_source%3Dpelk-havlo-selectionscreen");
}

TEST(AppStoreIdTest, DigitsAfterTheFirstIdFollowedByDigits) {
  // An "id" counts only with digits right behind it, so the one in "idea" is passed over and id7
  // wins over the later id9. "id=7" and a bare "id" give -1. The last two cases mark the range:
  // 2147483647 is the largest 32-bit int and is accepted, while a number beyond it gives -1
  // instead of wrapping.
  struct Case { const char* url; int id; } cases[] = {
      {"https://apps.apple.com/app/pelk/id42", 42},
      {"https://x.org/idea/id7?id9", 7},
      {"https://x.org/?id=7", -1},
      {"https://x.org/identity/id", -1},
      {"", -1},
      {"id99999999999", -1},
      {"id2147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(Game::SelectionScenePlayBtn::GetAppStoreId(c.url), c.id) << c.url;
}

// A screen size in pixels; the ratio decides how much of the map is in view.
struct TownShape {
  int w, h;
};

class TownMapScrollTest : public TownMapTest, public testing::WithParamInterface<TownShape> {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the size is changed, still before the test body boots
    // the game.
    TownMapTest::SetUp();
    engine::Screen::SetSize(GetParam().w, GetParam().h);
  }
  // Drags the view a screen's width at a time toward `dir` (+1 shows what lies right).
  void DragView(int dir) {
    const float w = static_cast<float>(engine::Screen::width()), y = engine::Screen::height() * 0.6f;
    // The finger moves against the view: to show what lies right on a 640 pixel screen it goes
    // from 576 to 64.
    const float from = dir > 0 ? w * 0.9f : w * 0.1f, to = dir > 0 ? w * 0.1f : w * 0.9f;
    // Each drag covers 0.8 of the screen and is followed by half a second of rest. Six in a row
    // are meant to run into the map's limit, so the checks see the end of the scroll range.
    for (int i = 0; i < 6; ++i) {
      Run(nlohmann::json::array({{{"drag", {{from, y}, {to, y}}}, {"seconds", 0.3}}, {{"seconds", 0.5}}}));
    }
  }
  float ViewLeft() const { return town()->currentCamera->transform()->position().x - HalfWidth(); }
  float ViewRight() const { return town()->currentCamera->transform()->position().x + HalfWidth(); }
  // orthographicSize is half the view's height in world units, so times the aspect it gives half
  // the width: 5.76 * 640 / 360 = 10.24.
  float HalfWidth() const { return town()->currentCamera->orthographicSize() * town()->currentCamera->aspect(); }
  static engine::Bounds Art(const std::string& name) {
    // World bounds of the drawn sprite. The named object must be active and have a SpriteRenderer,
    // as neither is checked.
    return engine::ScriptRunner::FindActive(name)->GetComponent<engine::SpriteRenderer>()->bounds();
  }
};

TEST_P(TownMapScrollTest, ZoomedInTheMapScrollsToTheBadgeAndToTheGlobe) {
  BootToTownMap();
  PressPlay();
  Seconds(2);
  // The visible width follows from the zoom, so the edge checks below mean something only once
  // zooming in has finished.
  ASSERT_NEAR(Zoom(), 5.76f, 0.011f);
  DragView(+1);
  // The last building and the coming-soon badge are wholly in view.
  EXPECT_GE(ViewRight(), Art("ComingSoon").max().x);
  EXPECT_GE(ViewRight(), Art("PizzaShop").max().x);
  DragView(-1);
  EXPECT_LE(ViewLeft(), Art("MoreApps").min().x);
  EXPECT_LE(ViewLeft(), Art("Clinic").min().x);
  // ... and the globe takes a tap there.
  engine::Application::ClearOpenedUrls();
  TapObject("MoreApps");
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
  // The tap opens the link and nothing else: the map stays the active scene.
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
}

// 16:9, 4:3 and 19.5:9.
INSTANTIATE_TEST_SUITE_P(Shapes, TownMapScrollTest,
                         testing::Values(TownShape{640, 360}, TownShape{512, 384}, TownShape{780, 360}));

}  // namespace
