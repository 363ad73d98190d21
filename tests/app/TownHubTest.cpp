// The town hub and the custom town's building slots, on the real game: the
// sign on the town map opens the custom town, the hub's buttons switch towns,
// and slots read and write "building.json" without losing other keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/data/TownSelectorScriptable.h"
#include "app/navigation/CustomSelectionScreenPopup.h"
#include "app/navigation/TownBuildingPopup.h"
#include "app/navigation/TownBuildingSelector.h"
#include "app/navigation/TownHandler.h"
#include "app/navigation/TownSelectionScreen.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/storage/StorageManager.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

// Boots the whole game through AppShellTest and drives the custom town by taps, while the helpers
// read back what the slots show and what building.json holds. A test that needs placed buildings
// writes that file before opening the hub, then compares sprites and parsed JSON. The helpers look
// objects up by name on each call, because switching towns or entering a building loads a scene
// and old pointers would go stale. The layout and popup tests further down need no booted game:
// they build bare objects on EngineTest and check sizes and timings directly.
class TownHubTest : public AppShellTest {
 protected:
  // Straight into the custom town, as the hub's build button opens it.
  void OpenCustomTown() {
    BootToTownMap();
    // The hub reads its town from slotID in this config, the same two values that the sign's own
    // path is checked for in the first test. ASSERT macros need a void function and leave only
    // this helper when they fail.
    ASSERT_TRUE(Game::GameManager::LoadScene(
        "TownHandlerSelection", {{"slotID", "custom_rooms/"}, {"nextSceneType", "SCENE_SELECTION"}}));
    ASSERT_TRUE(WaitScene("TownHandlerSelection"));
  }
  // Null unless an active object named Slots carries the component. The tests dereference it
  // unchecked, so the custom town must be open first.
  Game::TownSelectionScreen* Screen() const {
    engine::SceneObject* o = engine::ScriptRunner::FindActive("Slots");
    return o ? o->GetComponent<Game::TownSelectionScreen>() : nullptr;
  }
  // Looks up a slot object by name. The overload without an argument is unrelated: it reads the
  // slotID of the current scene config.
  Game::TownBuildingSelector* Slot(const std::string& name) const {
    engine::SceneObject* o = engine::ScriptRunner::FindActive(name);
    return o ? o->GetComponent<Game::TownBuildingSelector>() : nullptr;
  }
  // Both this and SpriteOf return shared pointers, so comparing them compares identity: the slot
  // must show the very sprite the data holds, not a lookalike.
  std::shared_ptr<engine::Sprite> Shown(const std::string& slot) const { return Slot(slot)->spriteRenderer->sprite(); }
  std::shared_ptr<engine::Sprite> SpriteOf(const std::string& scene) const { return Screen()->data->Find(scene)->sprite; }
  // Calling value() on JSON that is not an object throws, so that case is caught first. Both it
  // and a missing key give "?", which matches no town and lets a polling condition simply go on
  // waiting.
  std::string Slot() const {
    const nlohmann::json& c = builder()->currentConfigData;
    return c.is_object() ? c.value("slotID", std::string("?")) : "?";
  }
  // Parsed rather than compared as text, so key order and spacing in the file do not matter.
  // Malformed text throws and fails the test.
  nlohmann::json File() const {
    return nlohmann::json::parse(Game::StorageManager::ReadNow(Game::TownBuildingSelector::BuildingJsonPath, "{}"));
  }
  // Gives an empty list when the current screen is not the building popup, so a popup that failed
  // to open shows up as a wrong count instead of a null dereference. Buttons hidden in the grid
  // are left out.
  std::vector<engine::Button*> PopupEntries() const {
    std::vector<engine::Button*> out;
    auto* popup = dynamic_cast<Game::TownBuildingPopup*>(Game::ScreenManager::Current());
    if (!popup) return out;
    for (engine::Button* b : popup->grid->gameObject()->GetComponentsInChildren<engine::Button>())
      if (b->gameObject()->activeInHierarchy()) out.push_back(b);
    return out;
  }
};

TEST_F(TownHubTest, TheSignOpensTheCustomTownAndTheHubSwitchesTowns) {
  BootToTownMap();
  PressPlay();
  Seconds(2);
  Core::IOScrollingObject* map = Room()->scrollingListner.get();
  // The hub's link on the map must not keep the zoomed-in map from scrolling.
  ASSERT_FALSE(map->lockX);
  map->ChangeCameraPosition(map->RightLimit());
  Seconds(1);
  TapObject("TownHubSign");
  ASSERT_TRUE(WaitScene("TownHandlerSelection"));
  EXPECT_EQ(Slot(), "custom_rooms/");
  EXPECT_EQ(builder()->currentConfigData.value("nextSceneType", ""), "SCENE_SELECTION");
  // Room() is asked again because the hub is a new scene. Unlike the zoomed-in map, the hub does
  // not scroll.
  EXPECT_TRUE(Room()->scrollingListner->lockX);

  TapObject("PlayTown");
  // Both towns use the scene TownHandlerSelection, so waiting for a scene name could not tell them
  // apart. The slotID shows which town is asked for, and the loading check holds the test until
  // the change is complete.
  ASSERT_TRUE(RunUntil([&] { return Slot() == "premade_rooms/" && !Game::SceneBuilder::IsSceneLoading(); }));
  EXPECT_EQ(ActiveScene(), "TownHandlerSelection");
  TapObject("BuildTown");
  ASSERT_TRUE(RunUntil([&] { return Slot() == "custom_rooms/" && !Game::SceneBuilder::IsSceneLoading(); }));
  const auto opened = EventTexts("Scene_Opened");
  EXPECT_NE(std::find(opened.begin(), opened.end(), "premade_rooms/"), opened.end());
  // The custom town was already entered through the sign, so only its place as the last event
  // shows the return to it.
  EXPECT_EQ(opened.back(), "custom_rooms/");
  // Switching towns replaces the hub on the history instead of stacking it.
  EXPECT_EQ(gm()->HistoryCount(), 2);
  // The hub was entered three times, by the sign, PlayTown and BuildTown, yet a single Back must
  // reach the town map.
  Back();
  EXPECT_TRUE(WaitScene("LevelSelectionScene"));
}

TEST_F(TownHubTest, ASlotRecordsItsBuildingInTheFileAndKeepsEveryOtherKey) {
  // The "visits" value and the "Garden" entry are not data the slots need. Both are there to show
  // that saving Slot2 merges into the file instead of rewriting it.
  ASSERT_TRUE(Game::StorageManager::Write(Game::TownBuildingSelector::BuildingJsonPath,
                                          R"({"Slot1":{"scene":"PizzaShop","visits":3},"Garden":{"scene":"ModernHome01"}})"));
  OpenCustomTown();
  EXPECT_EQ(Shown("Slot1"), SpriteOf("PizzaShop"));
  EXPECT_TRUE(Slot("Slot2")->IsEmpty());
  // Garden is no slot on this screen, so its ModernHome01 does not count as placed and must still
  // be on offer below.
  EXPECT_EQ(Screen()->GetBuildingData(), std::vector<std::string>{"PizzaShop"});

  // An empty slot offers every building not placed yet.
  TapObject("Slot2");
  const auto entries = PopupEntries();
  const size_t buildings = Screen()->data->buildingData.size();
  // One building is placed, so one is missing from the offer. After Slot2 is filled the count
  // drops to buildings - 2.
  ASSERT_EQ(entries.size(), buildings - 1);
  TapUI(entries[0]->transform());
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  Seconds(0.5);
  EXPECT_EQ(Shown("Slot2"), SpriteOf("ModernHome01"));
  EXPECT_EQ(File(), nlohmann::json::parse(R"({"Slot1":{"scene":"PizzaShop","visits":3},"Garden":{"scene":"ModernHome01"},
                                             "Slot2":{"scene":"ModernHome01"}})"));
  EXPECT_EQ(EventTexts("SlotUsed"), std::vector<std::string>{"Slot2"});
  // The placed building is no longer offered.
  TapObject("Slot3");
  EXPECT_EQ(PopupEntries().size(), buildings - 2);
  Back();
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);

  // The slot now opens its building's room in the custom town, and shows it again on return.
  TapObject("Slot2");
  ASSERT_TRUE(WaitScene("ModernHome01"));
  // The room id is the town's slotID followed by the scene name, "custom_rooms/" + "ModernHome01",
  // which keeps it apart from the same building under "premade_rooms/".
  EXPECT_EQ(builder()->currentConfigData.value("sceneId", ""), "custom_rooms/ModernHome01");
  Back();
  ASSERT_TRUE(WaitScene("TownHandlerSelection"));
  EXPECT_EQ(Shown("Slot2"), SpriteOf("ModernHome01"));
  EXPECT_EQ(Shown("Slot1"), SpriteOf("PizzaShop"));
}

TEST_F(TownHubTest, EditModeLocksTheSlotsAndDimsTheBackgroundUntilToggledBack) {
  ASSERT_TRUE(Game::StorageManager::Write(Game::TownBuildingSelector::BuildingJsonPath, R"({"Slot1":{"scene":"PizzaShop"}})"));
  OpenCustomTown();
  // This pointer may be kept for the whole test, since no scene is loaded in it.
  Game::TownSelectionScreen* screen = Screen();
  TapUI(screen->buildingEditBtn->transform());
  ASSERT_TRUE(screen->editMode);
  EXPECT_FALSE(Slot("Slot1")->TouchCollider()->enabled());
  // The background fades rather than jumps, so the colour is read only after two seconds, and with
  // a tolerance.
  Seconds(2);
  EXPECT_NEAR(screen->bgSpritesRenderers.front()->color().r, 0.5f, 0.02f);
  // Slot1 holds a building, so outside edit mode this tap would open its room. Staying in the hub
  // shows that the lock works on real input too.
  TapObject("Slot1");
  Seconds(0.5);
  EXPECT_EQ(ActiveScene(), "TownHandlerSelection");

  TapUI(screen->buildingEditBtn->transform());
  EXPECT_FALSE(screen->editMode);
  EXPECT_TRUE(Slot("Slot1")->TouchCollider()->enabled());
  Seconds(2);
  EXPECT_NEAR(screen->bgSpritesRenderers.front()->color().r, 1.0f, 0.02f);
}

// TownHubTest has no parameter of its own. Adding WithParamInterface reuses its helpers and runs
// the body once per bad file text.
class BadBuildingFileTest : public TownHubTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadBuildingFileTest, ReadsAsEmptyIsSetAsideAndTheNextPlacementWritesAnObject) {
  ASSERT_TRUE(Game::StorageManager::Write(Game::TownBuildingSelector::BuildingJsonPath, GetParam()));
  OpenCustomTown();
  for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4"}) EXPECT_TRUE(Slot(slot)->IsEmpty()) << slot;
  EXPECT_TRUE(Screen()->GetBuildingData().empty());
  // The unreadable content is kept under a second name, so the next save does not destroy it.
  EXPECT_TRUE(Game::StorageManager::IsFileExist("building.json.corrupt"));
  EXPECT_TRUE(log.Contains("building.json"));

  // Places the building directly on the slot, without the popup. The whole file is compared
  // afterwards, so nothing of the bad content may remain in it.
  Slot("Slot4")->SetBuilding(Screen()->data->Find("Clinic"), true);
  Seconds(0.5);
  EXPECT_EQ(File(), nlohmann::json::parse(R"({"Slot4":{"scene":"Clinic"}})"));
}

// The first text is cut off and does not parse. The other two are valid JSON, but an array and a
// string, where an object keyed by slot is needed.
INSTANTIATE_TEST_SUITE_P(Files, BadBuildingFileTest, ::testing::Values("{\"Slot1\": {\"scene\"", "[1, 2]", "\"PizzaShop\""));

// The expected result for one camera width: the scale of each button and the x of the first one.
struct HubLayoutCase {
  float cameraWidth, scale, left;
};
class HubLayoutTest : public EngineTest, public ::testing::WithParamInterface<HubLayoutCase> {};

TEST_P(HubLayoutTest, ButtonsShrinkToFitTheCameraAndSitInARow) {
  engine::SceneObject* hub = engine::SceneObject::Create("Hub");
  auto* handler = hub->AddComponent<Game::TownHandler>();
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* b = engine::SceneObject::Create("Button");
    b->transform()->SetParent(hub->transform(), false);
    handler->townButtons.emplace_back(b->transform());
  }
  handler->LayOut(GetParam().cameraWidth);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* b = handler->townButtons[static_cast<size_t>(i)].get();
    EXPECT_NEAR(b->localScale().x, GetParam().scale, 1e-4f);
    // The middle button sits at 0 and the outer ones mirror each other: with left = -9 the factors
    // 1, 0 and -1 give -9, 0 and 9.
    EXPECT_NEAR(b->localPosition().x, GetParam().left * (1 - i), 0.01f) << i;
    EXPECT_FLOAT_EQ(b->localPosition().z, -1.0f);
  }
}

// At 30 and wider the buttons keep full size, and at 20 they shrink to 20/30. The row does not
// shrink by the same factor: -9 * 2/3 would be -6, while -6.333 is expected.
INSTANTIATE_TEST_SUITE_P(Widths, HubLayoutTest,
                         ::testing::Values(HubLayoutCase{30, 1, -9}, HubLayoutCase{20, 2.0f / 3.0f, -6.333f},
                                           HubLayoutCase{40, 1, -9}));

}  // namespace

namespace {

class SelectionPopupTest : public EngineTest {};

TEST_F(SelectionPopupTest, OpensAfterOnePointOneSecondsAndClosesAfterHalfASecond) {
  engine::SceneObject* popUp = engine::SceneObject::Create("PopUp");
  engine::SceneObject* bg = engine::SceneObject::Create("Backdrop");
  auto* opener = engine::SceneObject::Create("Opener")->AddComponent<Game::CustomSelectionScreenPopup>();
  opener->popUp = popUp;
  opener->popUpBg = bg;
  // Init puts the popup into its closed state, backdrop off and scale 0, from which the tap then
  // opens it.
  opener->Init();
  EXPECT_FALSE(bg->activeSelf());
  EXPECT_FLOAT_EQ(popUp->transform()->localScale().x, 0.0f);

  EXPECT_TRUE(opener->OnTap({0, 0}, 0));
  EXPECT_TRUE(bg->activeSelf());
  testing_support::StepFrames(63);  // 1.05 s
  EXPECT_TRUE(opener->isPopping);
  EXPECT_GT(popUp->transform()->localScale().x, 0.5f);
  testing_support::StepFrames(6);
  EXPECT_FALSE(opener->isPopping);
  EXPECT_FLOAT_EQ(popUp->transform()->localScale().x, 1.0f);

  engine::SceneObject* closerObject = engine::SceneObject::Create("Closer");
  auto* closer = closerObject->AddComponent<Game::CustomSelectionScreenPopupClose>();
  closer->popUp = popUp;
  // Closing starts from full size, whatever the opening half of the test left behind.
  popUp->transform()->SetLocalScale({1, 1, 1});
  EXPECT_EQ(closer->OnPointerDown({0, 0}, 0), nullptr);
  testing_support::StepFrames(27);  // 0.45 s
  EXPECT_TRUE(closer->isPopping);
  testing_support::StepFrames(6);
  EXPECT_FALSE(closer->isPopping);
  EXPECT_FLOAT_EQ(popUp->transform()->localScale().x, 0.0f);
  testing_support::StepFrames(2);
  // The closer switches off its own object once the popup is gone, so it is checked a few frames
  // after the animation.
  EXPECT_FALSE(closerObject->activeSelf());
}

}  // namespace
