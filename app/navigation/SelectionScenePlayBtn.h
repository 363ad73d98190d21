#pragma once
// The town map's controller. Two views: zoomed out (the whole town, a large
// play button and the corner buttons; buildings untouchable, no scrolling)
// and zoomed in (buildings tappable, the map scrolls). Play zooms in; back
// zooms out, and back while zoomed out asks whether to exit. Once per app
// version the town map forgets three stored files when it is created.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ITownMap.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Camera;
class Prefab;
}  // namespace engine

namespace Core {
class InteractiveSystem;
}

namespace Game::inline App {

class NewContentHandler;
class SceneSelectionItem;

class SelectionScenePlayBtn : public engine::Component, public ITownMap {
  ENGINE_COMPONENT(SelectionScenePlayBtn)
 public:
  static constexpr const char* kReferrer =
      "&referrer=utm_source%3DPelkHospital%26utm_medium%3Dmoreapps%26utm_campaign%3Dscrollable-feb21";

  engine::Ref<engine::Camera> currentCamera;
  engine::Ref<engine::Transform> playButton;
  engine::Ref<engine::Transform> settingBtn;
  engine::Ref<engine::Transform> umpBtn;
  engine::Ref<engine::Transform> cCButton;
  engine::Ref<engine::Transform> logo;
  engine::Ref<engine::SceneObject> rateUs;
  std::vector<engine::SceneObject*> playButtons;
  float minZoom = 5.76f;
  float maxZoom = 8.0f;
  float smoothTime = 0.4f;
  float _zoomVelocity = 0;
  engine::RoutineHandle _zoomCoroutine;
  bool _enterPlayMode = false;
  std::vector<engine::Ref<SceneSelectionItem>> _selectionBuildings;
  engine::Ref<Core::InteractiveSystem> iSystem;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::Prefab> oldToNewAnimation;
  engine::Ref<NewContentHandler> newContentHandler;

  bool IsEnteredPlayMode() const override { return _enterPlayMode; }

  void OnPlayButtonPress();
  void OnBack() override;
  void ZoomIn();
  void ZoomOut();
  void PlayUIButtonsAnimation(bool zoomIn);
  void StartZoomCoroutine(float targetZoom);
  engine::Routine CameraZoom(float targetZoom);
  void ToggleBuildingsInteraction(bool interactable);
  void LockScrolling();
  void UnLockScrolling();
  // Locked while zoomed out, free while zoomed in.
  void ApplyScrollLock();
  // Opens `url` + the referrer; only web links are opened.
  static void OpenLink(const std::string& url);
  // The digits after the first "id" directly followed by digits; -1 when none
  // or they do not fit.
  static int GetAppStoreId(const std::string& url);
  void RateUs();
  void ShowComingSoonPopup(engine::SceneObject* comingSoon);
  void OpenSettings();
  void OpenCharacterCreator();
  void OldToNewBuildingAnimationPlay();

  // The once-per-version reset; true when it ran.
  static bool ForceResetOnce();

  void Awake() override;
  void Start() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  // Back from a room: the view where the child left it.
  void RestoreLeftView();
  engine::Routine OnAnimationEnd(engine::Ref<engine::SceneObject> obj);
  engine::Ref<engine::SceneObject> oldToNew_;
};

// Web links only: http and https.
bool IsWebLink(const std::string& url);

}  // namespace Game::App