// The town map's new-content popup on the real game: offered at the first
// press of play of a version, its buttons a moment later, answered once, and
// the featured pet clinic opens from it.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "app/navigation/LoadSceneOnTap.h"
#include "app/navigation/NewContentHandler.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "engine/app/ScriptRunner.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

namespace {

class NewContentTest : public AppShellTest {
 protected:
  // The base set-up runs first. Removing the key afterwards keeps an answer stored by an earlier
  // test from hiding the popup.
  void SetUp() override {
    AppShellTest::SetUp();
    // A fresh install: the popup has never been answered.
    engine::PlayerPrefs::DeleteKey(Game::NewContentHandler::NewContentKey);
  }
  // The popup belongs to the town map, so this may be called only while that scene is loaded; the
  // cast result is used without a null check.
  Game::NewContentHandler* Popup() const {
    return dynamic_cast<Game::SelectionScenePlayBtn*>(gm()->TownMap())->newContentHandler.get();
  }
  bool PanelShown() const { return Popup()->mainPanel->activeSelf(); }
  // Looks at the whole chain of parents, so the buttons count as hidden whenever the panel around
  // them is, whatever their own flag says.
  bool ButtonsShown() const { return Popup()->buttonPanel->activeInHierarchy(); }
  // The fallback "none" tells a popup that was never answered from one answered with some version.
  std::string Answer() const { return engine::PlayerPrefs::GetString(Game::NewContentHandler::NewContentKey, "none"); }
  // The panel has to be up at once and its buttons not yet. The extra 0.1 s carries the wait just
  // past the popup's own timer.
  void PlayAndWaitForTheButtons() {
    BootToTownMap();
    PressPlay();
    ASSERT_TRUE(PanelShown());
    EXPECT_FALSE(ButtonsShown());
    Seconds(Popup()->timerToShowButton + 0.1);
    ASSERT_TRUE(ButtonsShown());
  }
};

TEST_F(NewContentTest, ClosedOnceItStaysAwayForThisVersion) {
  PlayAndWaitForTheButtons();
  TapUI("CloseNewContent");
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Popup()->contentPanelOpen);
  // The stored answer is the version string, not a plain yes, so the popup is tied to this version
  // alone.
  EXPECT_EQ(Answer(), engine::Application::version());

  Back();  // zooms out: the popup is gone
  Seconds(1);
  PressPlay();
  EXPECT_FALSE(PanelShown());
  // A buildings tap is not blocked.
  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
}

// The open popup takes the first back as its answer, and the map stays zoomed in. The second back
// finds no popup and zooms out.
TEST_F(NewContentTest, BackWhileItIsOpenAnswersItAndKeepsTheMapZoomedIn) {
  BootToTownMap();
  PressPlay();
  // The button delay has not run yet, so the back key has to work before the buttons can be
  // tapped.
  ASSERT_TRUE(PanelShown());
  Back();
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(gm()->TownMap()->IsEnteredPlayMode());
  EXPECT_EQ(Answer(), engine::Application::version());
  Back();
  EXPECT_FALSE(gm()->TownMap()->IsEnteredPlayMode());
}

TEST_F(NewContentTest, OpeningItLoadsThePetClinicOfTheReadyMadeTown) {
  PlayAndWaitForTheButtons();
  TapUI("OpenNewContent");
  ASSERT_TRUE(WaitScene("PetClinic"));
  EXPECT_EQ(builder()->currentConfigData.value("sceneId", ""), "premade_rooms/PetClinic");
  EXPECT_EQ(builder()->currentConfigData.value("slotID", ""), "premade_rooms/");
  EXPECT_EQ(EventTexts("Scene_Opened").front(), "NewContent_PetClinic");
  EXPECT_EQ(Answer(), engine::Application::version());
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  // Back on the map, a popup that ignored the stored answer would have this second to reappear.
  Seconds(1);
  EXPECT_FALSE(PanelShown());
}

TEST_F(NewContentTest, WithoutAMajorUpdateNothingIsShownOrStored) {
  BootToTownMap();
  // Set after the boot, because the popup comes with the town map, and before play is pressed,
  // because that is when the offer is made.
  Popup()->isMajorUpdate = false;
  PressPlay();
  EXPECT_FALSE(PanelShown());
  // Nothing may be stored either: an answer written here would mark a popup as seen that was not
  // shown.
  EXPECT_EQ(Answer(), "none");
}

}  // namespace

namespace {

class SceneShortcutTest : public AppShellTest {};

TEST_F(SceneShortcutTest, TheHomeButtonOpensTheBuildingItShowsWithTheTownMapAndHomeBelow) {
  // A parent accepted the terms before: no consent popup covers the home screen.
  engine::PlayerPrefs::SetString("CONSENT_AGREEMENT", "2026-01-01 00:00:00");
  BootToTownMap();
  ASSERT_TRUE(Game::GameManager::LoadScene("HomeScreen", {{"nextSceneType", "PRE_SCENE_SELECTION"}}));
  ASSERT_TRUE(WaitScene("HomeScreen"));
  // Before its first change the button shows entry 0, the clinic.
  TapObject("NewContentButton");
  // The town map was opened before the home screen, yet the back below leads from the clinic to
  // the town map and not to the home screen, so the shortcut has to arrange the entries itself.
  ASSERT_TRUE(WaitScene("Clinic"));
  EXPECT_EQ(builder()->currentConfigData.value("sceneId", ""), "premade_rooms/Clinic");
  EXPECT_EQ(EventTexts("RandomSceneOpenedFromHomeScene"), std::vector<std::string>{"RandomSceneOpenedFromHomeScene"});
  // Home, the town map, the clinic.
  EXPECT_EQ(gm()->HistoryCount(), 3) << gm()->historyS.ToJson().dump();
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  EXPECT_EQ(gm()->HistoryCount(), 2);
}

// The shortcut swaps only the building in the scene id. The slot in front and any suffix behind
// are carried over from the current room.
TEST_F(SceneShortcutTest, AnInRoomShortcutKeepsTheTownAndTheRoomsSuffix) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  Core::InteractiveSystem* room = Room();
  engine::SceneObject* o = engine::SceneObject::Create("ToPetClinic", room->gameObject()->scene());
  o->transform()->SetParent(room->transform(), false);
  o->AddComponent<engine::BoxCollider2D>();
  auto* shortcut = o->AddComponent<Game::LoadSceneOnTap>();
  // The name and the room are in place before Init is called, as they would be for a shortcut
  // authored in the scene.
  shortcut->sceneName = "PetClinic";
  shortcut->SetISystem(room);
  shortcut->Init();

  // From "premade_rooms/Clinic_2" with the world name "Clinic", the slot and "_2" stay and the
  // middle becomes "PetClinic". This calls the builder of the configuration directly; no scene is
  // loaded yet.
  EXPECT_EQ(shortcut->BuildConfig({{"sceneId", "premade_rooms/Clinic_2"}, {"slotID", "premade_rooms/"}, {"worldName", "Clinic"}})
                .value("sceneId", ""),
            "premade_rooms/PetClinic_2");
  EXPECT_EQ(shortcut->OnPointerDown({0, 0}, 0), nullptr);  // never held, so never dragged
  EXPECT_TRUE(shortcut->OnTap({0, 0}, 0));
  ASSERT_TRUE(WaitScene("PetClinic"));
  // The clinic opened here has no suffix, so none is added.
  EXPECT_EQ(builder()->currentConfigData.value("sceneId", ""), "premade_rooms/PetClinic");
  EXPECT_EQ(builder()->currentConfigData.value("slotID", ""), "premade_rooms/");
  EXPECT_EQ(gm()->HistoryCount(), 3) << gm()->historyS.ToJson().dump();
  Back();
  // One back goes straight to the town map, not to the clinic in which the shortcut was tapped.
  EXPECT_TRUE(WaitScene("LevelSelectionScene"));
}

}  // namespace
