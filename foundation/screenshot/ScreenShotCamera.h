#pragma once
// The in-game camera button and its photo preview. The button slides in
// while a room is in play mode and out in the town map, the creators and
// under popups. A press flashes the screen, renders the whole scrollable
// width of the room through a camera of its own into one large picture and
// shows it in a preview the child can pan, then save to the gallery or
// throw away. An open preview takes the back key first (it throws away).
#include <memory>
#include <string>

#include "foundation/PaletteState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Camera;
class Image;
class Prefab;
class RawImage;
class RectTransform;
class RenderTexture;
class ScrollRect;
class Texture2D;
}  // namespace engine

namespace Game::inline Foundation {

class ISceneRoot;

class ScreenShotCamera : public engine::Component {
  ENGINE_COMPONENT(ScreenShotCamera)
 public:
  // The picture is always this many pixels wide.
  static constexpr int kPictureWidth = 4096;
  // World height the screenshot camera's view spans.
  static constexpr double kViewHeight = 11.52;
  // Canvas height of the picture in the preview.
  static constexpr float kPreviewHeight = 800.0f;
  static constexpr float kCameraZ = -36.0f;
  // Played as the picture is taken.
  static constexpr const char* kShutterSound = "camera shutter";

  ScreenShotCamera();
  ~ScreenShotCamera() override;

  // --- authored ---
  // The slide-in button (its Button runs TakeScreenShot).
  engine::Ref<engine::SceneObject> cameraButton;
  // Template of the camera made in every room.
  std::shared_ptr<engine::Prefab> cameraPrefab;
  // The preview: active exactly while it is shown.
  engine::Ref<engine::SceneObject> ssBg;
  engine::Ref<engine::SceneObject> alphaBg;
  engine::Ref<engine::Image> cameraFlashImage;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RawImage> contentImage;
  engine::Ref<engine::Button> saveButton;
  engine::Ref<engine::Button> discardButton;
  // Gallery album the pictures go into.
  std::string album = "Havlo ScreenShots";

  // --- state ---
  engine::Ref<engine::Camera> screenshotCamera;
  bool takeScreenShot = false;
  engine::RoutineHandle coroutine;
  Core::Palette::State isShowing = Core::Palette::State::Hidden;
  // The button's slide position, moving toward isShowing.
  float visibility = 0;
  // The last picture taken (kept until the next one).
  std::shared_ptr<engine::Texture2D> tex;

  bool IsShowing() const { return isShowing == Core::Palette::State::Visible; }
  bool IsButtonShowing() const { return IsShowing(); }
  // The screenshot camera's world position (a floor button moves it).
  engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 p);

  void Init();
  // Slides the button toward its target; once a frame.
  void UIUpdate();
  // Throws away an open preview; true when there was one.
  bool OnBack();
  void ToggleButtonVisibility(Core::Palette::State newState);
  void ToggleCameraButtonInteraction(bool value);
  // A game scene is on screen: its own screenshot camera is made.
  void SetUpScreenShotCamera(ISceneRoot* room);
  void OnSceneUnload();
  // The day-night light of the room changed: state 1 is day.
  void ModifyBGOnDayNightTap(int state, engine::Color dayColor, engine::Color nightColor);

  // The camera button: starts a capture unless one runs or the tutorial does.
  void TakeScreenShot();
  bool IsCapturing() const { return coroutine.IsRunning(); }
  // The preview's save control: the picture goes into the gallery album as
  // "ss_MM-dd-yyyy_HH-mm-ss.png" (local time); false when it could not.
  bool SaveImageToDevice();
  // The preview's discard control.
  void DiscardImage();
  // The gallery file name of a picture saved at `t` (seconds since 1970, local time).
  static std::string FileNameFor(long long t);
  // Picture height for a room `width` world units wide.
  static int PictureHeight(float width);

  void ShowPreview();
  void HidePreview();
  bool IsPreviewOpen() const;

  void Awake() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Capture();
  engine::RectTransform* ButtonRect() const;
  ISceneRoot* Room() const;
  // The room the camera was set up for (its root component).
  engine::Ref<engine::Component> room_;
  std::unique_ptr<engine::RenderTexture> rt_;
};

}  // namespace Game::Foundation