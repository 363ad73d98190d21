/*
 * Makes the app shell's classes known to the engine and connects the shell to the code that drives
 * it. One run-once function fills two registries, one for components and one for table assets, and
 * then installs three callbacks. Two of these tell the script runner and the interactive system
 * whether a scene is loading, and the third writes a JSON snapshot of the app's state. The
 * callbacks capture nothing and look up the game manager, scene builder and current screen when
 * they are called, so they can be installed before those objects exist.
 */
#include "app/AppRegistration.h"

#include "foundation/GameManager.h"
#include "foundation/GameUpdater.h"
#include "foundation/SceneBuilder.h"
#include "foundation/SceneTransition.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/data/SceneSelectonScriptable.h"
#include "app/navigation/BuildingEditScreen.h"
#include "app/navigation/NewContentHandler.h"
#include "app/navigation/PelkGlobeUrl.h"
#include "app/navigation/PlayBoingOnTap.h"
#include "app/navigation/SceneSelectionItem.h"
#include "app/navigation/SceneSelectionScreen.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "app/navigation/SkipVideo.h"
#include "app/navigation/TutorialSceneSelectionItem.h"
#include "app/navigation/UpcomingScene.h"
#include "foundation/screens/FeedbackForm.h"
#include "foundation/screens/GameUpdateScreen.h"
#include "foundation/screens/RateUs.h"
#include "app/navigation/ClearBuildingSlot.h"
#include "app/navigation/CustomSelectionScreen.h"
#include "app/navigation/CustomSelectionScreenPopup.h"
#include "app/navigation/HomeScreenPlayBtn.h"
#include "app/navigation/LoadSceneOnTap.h"
#include "app/navigation/NewContentButton.h"
#include "app/navigation/TownBuildingPopup.h"
#include "app/navigation/TownBuildingSelector.h"
#include "app/navigation/TownHandler.h"
#include "app/navigation/TownHubButton.h"
#include "app/navigation/TownSelectionScreen.h"
#include "app/ui/CustomGridLayoutGroup.h"
#include "app/ui/ScreenScaler.h"
#include "app/ui/AnimationEventsDelegate.h"
#include "app/ui/TouchFeedback.h"
#include "app/ui/RadioToggleGroup.h"
#include "app/ui/ExtendedSafeArea.h"
#include "app/ui/AutoScrollbar.h"
#include "app/ui/FadeInOutScroll.h"
#include "app/ui/GridLayoutData.h"
#include "app/ui/ForceLayoutRebuild.h"
#include "app/ui/PanelResizer.h"
#include "app/ui/UIFollowWorldObject.h"
#include "foundation/data/TownSelectorScriptable.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/SettingMenu.h"
#include "foundation/screens/SimpleScreen.h"
#include "foundation/screens/PermissionScreen.h"
#include "app/ui/ChooseCharacterScreen.h"
#include "foundation/screens/CharacterResetScreen.h"
#include "foundation/screens/CharacterSave.h"
#include "foundation/screenshot/PhotoWindowScreen.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "foundation/sound/SoundDataScriptable.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/UIButtonSoundTag.h"
#include "foundation/sound/UIGlobalSoundListener.h"
#include "foundation/sound/UIPopupSound.h"
#include "foundation/sound/UISoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "hospital/CareObjects.h"
#include "foundation/data/HoverDataScriptable.h"

namespace Game::inline App {

void RegisterAppComponents() {
  // The flag outlives the call, so a repeat call returns at once and neither registers the types
  // again nor reinstalls the callbacks. It is set before the work starts, so a call made from
  // within the registration would return too.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  // Each call takes a concrete class as its template argument, so the class must be declared by
  // one of the includes above. A new shell component needs both its include and a line in this
  // list.
  Register<GameManager>();
  Register<GameUpdater>();
  Register<GM_Delegate>();
  Register<DebugBehaviour>();
  Register<SceneBuilder>();
  Register<SceneTransition>();
  Register<SoundManager>();
  Register<UISoundManager>();
  Register<UIButtonSoundTag>();
  Register<UIPopupSound>();
  Register<UIGlobalSoundListener>();
  Register<SimpleScreen>();
  Register<SettingMenu>();
  Register<GameUpdateScreen>();
  Register<PermissionScreen>();
  Register<ChooseCharacterScreen>();
  Register<CharacterResetScreen>();
  Register<CharacterSave>();
  Register<ExitScreen>();
  Register<FeedbackForm>();
  Register<RateUs>();
  Register<PhotoWindowScreen>();
  Register<BuildingEditScreen>();
  Register<ScreenShotCamera>();
  Register<SkipVideo>();
  Register<SplashScreen>();
  Register<SplashScreenLegacy>();
  Register<SceneSelectionItem>();
  Register<LevelSelectionItem>();
  Register<SceneSelectionScreen>();
  Register<PlayBoingOnTap>();
  Register<IONextScene>();
  Register<IOPreviousScene>();
  Register<SelectionScenePlayBtn>();
  Register<PelkGlobeUrl>();
  Register<UpcomingScene>();
  Register<NewContentHandler>();
  Register<TownHandler>();
  Register<HomeScreenPlayBtn>();
  Register<LoadSceneOnTap>();
  Register<NewContentButton>();
  Register<TownHubButton>();
  Register<TownBuildingSelector>();
  Register<TownSelectionScreen>();
  Register<TownBuildingPopup>();
  Register<CustomSelectionScreen>();
  Register<CustomSelectionScreenPopup>();
  Register<CustomSelectionScreenPopupClose>();
  Register<ClearBuildingSlot>();
  Register<CustomGridLayoutGroup>();
  Register<ScreenScaler>();
  Register<AnimationEventsDelegate>();
  Register<TouchFeedback>();
  Register<RadioToggleGroup>();
  Register<ExtendedSafeArea>();
  Register<AutoScrollbar>();
  Register<FadeInOutScroll>();
  Register<GridLayoutData>();
  Register<ForceLayoutRebuild>();
  Register<PanelResizer>();
  Register<UIFollowWorldObject>();
  Register<TutorialSceneSelectionItem>();
  Register<IOWheelChair>();
  Register<IOStretcher>();
  Register<IEMedicineScanner>();

  // Table assets have a loader registry of their own because they are filled from data:
  // HoverDataScriptable, for one, reads its entries from a JSON node in FromJSON. ScreenManager
  // belongs to this group, so it is registered as an asset and not as a component.
  TableAssetWithPreBuild::RegisterLoader<SoundDataScriptable>();
  TableAssetWithPreBuild::RegisterLoader<ScreenManager>();
  TableAssetWithPreBuild::RegisterLoader<SceneSelectonScriptable>();
  TableAssetWithPreBuild::RegisterLoader<GameSceneDataScriptable>();
  TableAssetWithPreBuild::RegisterLoader<HoverDataScriptable>();
  TableAssetWithPreBuild::RegisterLoader<TownSelectorScriptable>();

  // The headless driver waits for the scene builder and shows the history.
  engine::ScriptRunner::SetLoadingProbe([] { return SceneBuilder::IsSceneLoading(); });
  // Unlike the probe above, this one also counts loads that go straight to the engine's
  // SceneManager. The first scene is such a load: main starts it with LoadSceneAsync, without the
  // scene builder.
  Core::InteractiveSystem::SetSceneLoadingProbe(
      [] { return SceneBuilder::IsSceneLoading() || engine::SceneManager::IsLoading(); });
  engine::ScriptRunner::SetStateInspector([](nlohmann::json& out) {
    GameManager* gm = GameManager::Find();
    // Without a game manager the history is written as an empty array, so the key is present in
    // the dump either way.
    out["history"] = gm ? gm->historyS.ToJson() : nlohmann::json::array();
    out["sceneType"] = ToString(GameManager::CurrentSceneType);
    out["lastSceneType"] = ToString(GameManager::LastSceneType);
    const SceneBuilder* builder = SceneBuilder::Instance();
    // A null here can mean that there is no builder, but also that a load is under way:
    // LoadRoutine clears currentConfigData at its start and sets it again in its last step.
    out["config"] = builder ? builder->currentConfigData : nlohmann::json();
    // The name comes from the scene object that carries the screen, not from the screen's class.
    // An empty string means that no screen is current.
    out["screen"] = ScreenManager::Current() ? ScreenManager::Current()->gameObject()->GetName() : "";
  });
}

}  // namespace Game::App
