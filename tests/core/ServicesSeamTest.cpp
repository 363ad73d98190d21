// What the room and the app shell get from the app services today: analytics
// lines in the log, default texts, logged dialogs and no ads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/gates/ConsentDialog.h"
#include "services/localization/LocalizationManager.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/PluginResources.h"

using Game::AnalyticsManager;
using Game::EventName;
using Game::ParameterName;

namespace {

class Services : public EngineTest {};

TEST_F(Services, AnalyticsEventIsOneLogLineWithCleanedNames) {
  engine::LogCapture log;
  // The leading space must be trimmed before inner spaces turn into underscores, or the name would
  // come out as "_Time_Played".
  AnalyticsManager::Builder(std::string(" ") + EventName::TimePlayed)
      .Add(ParameterName::SessionTime, "< 10 minutes")
      .Add(ParameterName::SceneName, "Kitchen \"A\"")
      .Send();
  // Each name and value pair checked here is logged apart from the event line, without the
  // "Analytics: " prefix, so the count below stays at one.
  EXPECT_TRUE(log.Contains("Session_Time,< 10 minutes"));
  EXPECT_EQ(log.Count("Analytics: "), 1);
  // Only names are cleaned: the spaces in the values survive, and quotes inside a value are
  // escaped. The ParameterName::SceneName value is expected under the key Category_Name.
  EXPECT_TRUE(log.Contains(
      "Analytics: Time_Played {\"Session_Time\": \"< 10 minutes\", \"Category_Name\": \"Kitchen \\\"A\\\"\"}"));
}

TEST_F(Services, BuilderSendsOnce) {
  engine::LogCapture log;
  // A named builder, so that Send can be called twice on the same object. The first Send empties
  // it; the second must log nothing, and an Add after that must not be kept.
  AnalyticsManager::Builder b(EventName::Interaction);
  b.Add(ParameterName::Entity, "Apple").Add("Count", 3).Add("Ratio", 0.5);
  b.Send();
  b.Send();
  b.Add(ParameterName::Entity, "late");
  EXPECT_EQ(log.Count("Analytics: Interaction"), 1);
  // Numbers are written bare, text in quotes, and the parameters keep the order in which they were
  // added.
  EXPECT_TRUE(log.Contains("Analytics: Interaction {\"Entity\": \"Apple\", \"Count\": 3, \"Ratio\": 0.5}"));
  EXPECT_TRUE(b.parameters().empty());
  EXPECT_FALSE(log.Contains("late\""));

  // A replaced sender takes the events instead of the log.
  std::vector<std::string> got;
  // The sender is shared by all builders and holds a reference to the local vector, so it has to
  // be reset before the test ends. Passing nullptr brings the log output back, as the Palette Open
  // event shows; with no parameters it writes an empty object.
  AnalyticsManager::SetSender([&](const AnalyticsManager::Event& e) { got.push_back(e.name); });
  AnalyticsManager::Builder(EventName::PizzaFeature).Send();
  AnalyticsManager::SetSender(nullptr);
  EXPECT_EQ(got, std::vector<std::string>{"PizzaFeature"});
  AnalyticsManager::Builder("Palette Open").Send();
  EXPECT_TRUE(log.Contains("Analytics: Palette_Open {}"));
}

TEST_F(Services, TextsFallBackToTheDefault) {
  auto* pm = Game::PluginManager::Instance();
  ASSERT_NE(pm, nullptr);  // usable before the game manager starts it
  // Not ready means that Init has not run, yet the localization and UI services can already be
  // reached through the instance.
  EXPECT_FALSE(pm->IsReady);
  EXPECT_EQ(pm->Localization->GetText("exit_message", "Do you want to exit?"), "Do you want to exit?");
  EXPECT_EQ(Game::NewLocalizationManager::GetLocalizedText("skip", "Skip"), "Skip");
  EXPECT_EQ(pm->UnderConstructionValue, "PzU,IcU,HsD21,PsD30,CsD10,CcD8,SsD30");
}

TEST_F(Services, DialogsAreLoggedAndAnsweredByIndex) {
  Game::UIManager& ui = *Game::PluginManager::Instance()->UI;
  engine::LogCapture log;
  // -1 is no button index, so it shows that the callback has not run.
  int tapped = -1;
  // With an empty button list the request is refused: the message is logged, no dialog is opened
  // and the callback is not called.
  ui.showDialog("Pelk", "Do you want to exit?", {}, [&](int i) { tapped = i; });
  EXPECT_TRUE(log.Contains("Alert requires at least 1 button"));
  EXPECT_EQ(ui.openDialogCount(), 0);

  ui.showDialog("Pelk", "Do you want to exit?", {"Yes", "No"}, [&](int i) { tapped = i; });
  EXPECT_TRUE(log.Contains(
      "Dialog: {\"title\": \"Pelk\", \"message\": \"Do you want to exit?\", \"buttons\": [\"Yes\", \"No\"]}"));
  // Two buttons have the indices 0 and 1. An answer of 2 is refused but leaves the dialog open,
  // which is why the next answer still works. That answer closes it, so the last call finds
  // nothing to answer.
  EXPECT_FALSE(ui.AnswerDialog(2));
  EXPECT_EQ(tapped, -1);
  EXPECT_TRUE(ui.AnswerDialog(1));
  EXPECT_EQ(tapped, 1);
  EXPECT_FALSE(ui.AnswerDialog(0));

  // No canvas to draw the gate on: it answers false, so nothing guarded runs.
  std::vector<bool> gate;
  // The callback runs before the call returns. Collecting the answers in a vector also proves that
  // it ran exactly once.
  EXPECT_EQ(ui.ShowParentalDialog([&](bool ok) { gate.push_back(ok); }), nullptr);
  EXPECT_EQ(gate, (std::vector<bool>{false}));
  EXPECT_TRUE(log.Contains("Dialog: the parental gate could not be shown"));
}

TEST_F(Services, ConsentIsStoredOnAcceptance) {
  EXPECT_FALSE(Game::ConsentDialog::IsConsentAgreed());
  Game::ConsentDialog::StoreConsent();
  EXPECT_TRUE(Game::ConsentDialog::IsConsentAgreed());
  // Nothing may be left pending: StoreConsent has to save the preference itself, not just set it.
  EXPECT_FALSE(engine::PlayerPrefs::IsDirty());
}

TEST_F(Services, InterstitialIsNeverShownAndCallersGoOnAtOnce) {
  engine::LogCapture log;
  Game::InterstitialAdViewer* viewer = engine::SceneObject::Create("Ad")->AddComponent<Game::InterstitialAdViewer>();
  // This overload takes the pointer by reference and clears it, so the caller's own variable is
  // null afterwards.
  EXPECT_FALSE(Game::AdsHandler::ShowInterstitialAd(Game::AdPlacements::Default, viewer));
  EXPECT_EQ(viewer, nullptr);
  int done = 0;
  // The callback overload also returns false, but runs the callback before returning: no frame is
  // stepped before done is read.
  EXPECT_FALSE(Game::AdsHandler::ShowInterstitialAd(Game::AdPlacements::Default, [&] { ++done; }));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(log.Count("Ads: interstitial Default requested, none shown"), 2);
}

TEST_F(Services, PluginInitBuildsServicesOnce) {
  // Must be stored before Init, which moves this value to the last launch version and puts the
  // running application's version in its place.
  engine::PlayerPrefs::SetString(Game::PlayerInfo::pref_currentLaunchVersion, "0.9");  // the previous run
  engine::SceneObject* gm = engine::SceneObject::Create("GameManager");
  auto* resources = gm->AddComponent<Game::PluginResources>();
  int raised = 0;
  // OnInitialize is static and the listener refers to a local counter, so the id is kept to remove
  // the listener before the test ends.
  const int id = Game::PluginManager::OnInitialize.AddListener([&] { ++raised; });
  auto* pm = Game::PluginManager::Instance();
  pm->Init(gm->AddComponent<Game::InterstitialAdViewer>(), resources);
  Game::PluginManager::OnInitialize.RemoveListener(id);

  EXPECT_TRUE(pm->IsReady);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(pm->Resources(), resources);
  ASSERT_TRUE(pm->VuzozaRazAraz);
  EXPECT_EQ(pm->VuzozaRazAraz->gameObject()->GetName(), "VuzozaRazAraz");
  // The object belongs to the persistent scene, whichever scene is active when Init runs.
  EXPECT_EQ(pm->VuzozaRazAraz->gameObject()->scene(), engine::SceneManager::PersistentScene());
  ASSERT_NE(pm->PlayerInfo, nullptr);
  EXPECT_EQ(pm->PlayerInfo->lastLaunchVersion, "0.9");
  EXPECT_EQ(pm->PlayerInfo->currentLaunchVersion, engine::Application::version());
  // The shifted version must also reach the stored preferences, not only the object in memory.
  EXPECT_EQ(engine::PlayerPrefs::GetString(Game::PlayerInfo::pref_lastLaunchVersion), "0.9");
}

TEST_F(Services, FreshInstallHasEqualLaunchVersions) {
  Game::PlayerInfo* info = Game::PlayerInfo::GetPlayerInfo();
  // With no version stored by an earlier run, the last launch version falls back to the current
  // one instead of staying empty.
  EXPECT_EQ(info->lastLaunchVersion, info->currentLaunchVersion);
  EXPECT_EQ(info->firstLaunchVersion, engine::Application::version());
  EXPECT_EQ(Game::PlayerInfo::GetPlayerInfo(), info);  // once per run
}

}  // namespace
