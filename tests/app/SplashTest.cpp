// The splash hands over to the town map once, when its animation has ended,
// whatever order the consent event and the animation end come in.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "app/navigation/SkipVideo.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdsHandler.h"

namespace {

// Runs the splash scene with consent and animation-end signals in different orders and checks that
// the town map is requested once, at the right moment, with a single history entry. Each case
// lists signal times; the test replays them frame by frame against engine time and notes when
// loading begins. Two further tests cover consent without an ended animation and the splash
// controllers that load the map without the scene builder.
struct SignalCase {
  // Becomes the suffix of the gtest name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Consent events at these times (seconds after start); the animation's own
  // end event comes at 2.6 s; extra AnimationEndReached calls at `extraEnds`.
  std::vector<double> consents;
  std::vector<double> extraEnds;
};

class SplashTest : public AppShellTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SplashTest, HandsOverToTheTownMapExactlyOnceWithAFreshHistory) {
  const SignalCase& c = GetParam();
  LoadFirstScene();
  int townLoads = 0;
  int listener = builder()->OnNextSceneLoaded.AddListener([&](const std::string& n) { townLoads += n == "LevelSelectionScene"; });
  auto* splash = engine::ScriptRunner::FindActive("Splash")->GetComponent<Game::SkipVideo>();
  ASSERT_NE(splash, nullptr);

  double requestedAt = -1;
  // Runs the full eight seconds even after the hand-over, so that a second one would have time to
  // show.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    const double t = engine::Time::time();
    // The window is one frame wide, so a signal at 0.5 fires in the frame whose time lies between
    // 0.5 and about 0.517.
    for (double at : c.consents)
      if (t >= at && t < at + 1.0 / 60) Game::AdsHandler::OnConsentStatusSet.Invoke();
    // The scene change may already have destroyed the splash when a late call such as the one at
    // 2.7 is due.
    for (double at : c.extraEnds)
      if (t >= at && t < at + 1.0 / 60 && splash && splash->IsAlive()) splash->AnimationEndReached();
    if (requestedAt < 0 && Game::SceneBuilder::IsSceneLoading()) requestedAt = t;
    Frames(1);
  }
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  // Never before the animation has ended, and within a frame or two of it.
  EXPECT_GE(requestedAt, 2.6 - 1e-3);
  // Loading is sampled once a frame, which is why three frames of slack, up to 2.65 s, are
  // allowed.
  EXPECT_LT(requestedAt, 2.6 + 3.0 / 60);
  EXPECT_EQ(townLoads, 1);
  EXPECT_EQ(log.Count("configData.GetNextSceneType()"), 1);
  EXPECT_EQ(gm()->historyS.ToJson(), nlohmann::json::parse(R"([{"scene": "LevelSelectionScene", "config": null}])"));
  EXPECT_EQ(builder()->currentConfigData, nlohmann::json::object());
  EXPECT_EQ(Game::GameManager::LastSceneType, Game::SceneType::INTRO_SCENE);
  // The dump shows the same history.
  EXPECT_EQ(engine::ScriptRunner::Dump()["history"], gm()->historyS.ToJson());
  // The listener captures a local counter by reference and must not outlive this function.
  builder()->OnNextSceneLoaded.RemoveListener(listener);
}

INSTANTIATE_TEST_SUITE_P(Orders, SplashTest,
                         ::testing::Values(SignalCase{"AnimationEndOnly", {}, {}},
                                           SignalCase{"ConsentFirst", {0.5}, {}},
                                           SignalCase{"ConsentAfterTheEnd", {2.9}, {}},
                                           SignalCase{"BothTwice", {0.2, 0.4}, {2.61, 2.7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppShellTest, ConsentAloneStartsTheWaitButNeverTheHandOver) {
  LoadFirstScene();
  auto* splash = engine::ScriptRunner::FindActive("Splash")->GetComponent<Game::SkipVideo>();
  splash->isSplashAnimationCompleted = false;
  Game::AdsHandler::OnConsentStatusSet.Invoke();
  EXPECT_TRUE(splash->handOverStarted());
  // One second stays well short of the animation's own end at 2.6 s, which would otherwise allow
  // the hand-over.
  Seconds(1);
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  EXPECT_EQ(gm()->HistoryCount(), 0);
}

TEST_F(AppShellTest, TheDirectSplashControllersLeaveNoHistory) {
  for (bool legacy : {true, false}) {
    engine::World::Get().Reset();
    LoadFirstScene();
    // The regular splash would hand over through the builder and add the history entry this test
    // rules out.
    engine::DestroyImmediate(engine::ScriptRunner::FindActive("Splash"));
    int builderLoads = 0;
    builder()->OnNextSceneLoaded.AddListener([&](const std::string&) { ++builderLoads; });
    auto* o = engine::SceneObject::Create("Direct");
    // The legacy controller goes by its delay, the other one by the consent event, which is
    // therefore sent only after the component exists.
    if (legacy) o->AddComponent<Game::SplashScreenLegacy>()->loadingDelay = 0.5f;
    else o->AddComponent<Game::SplashScreen>();
    if (!legacy) Game::AdsHandler::OnConsentStatusSet.Invoke();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "LevelSelectionScene" && !engine::SceneManager::IsLoading(); }))
        << legacy;
    // Leaves time for a late history entry or builder load to appear before the counts are
    // checked.
    Seconds(0.5);
    EXPECT_EQ(gm()->HistoryCount(), 0) << legacy;
    EXPECT_EQ(builderLoads, 0) << legacy;
  }
}

}  // namespace
