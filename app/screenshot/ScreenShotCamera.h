#pragma once
// The in-game camera button and its photo preview, as the game manager and
// the scene builder drive them: the button shows in play mode of a room and
// hides in the town map, the creators and under popups; an open preview
// takes the back key first. Capturing and saving the picture build on this.
#include "app/PaletteState.h"
#include "engine/core/Component.h"

namespace Game {

class ISceneRoot;

class ScreenShotCamera : public engine::Component {
  ENGINE_COMPONENT(ScreenShotCamera)
 public:
  // The slide-in camera button and the preview panel (either may be absent).
  engine::Ref<engine::SceneObject> cameraButton;
  engine::Ref<engine::SceneObject> photoPreview;
  Core::Palette::State buttonState = Core::Palette::State::Hidden;

  void Init();
  void UIUpdate();
  // Closes an open preview; true when there was one.
  bool OnBack();
  void ToggleButtonVisibility(Core::Palette::State newState);
  bool IsButtonShowing() const { return buttonState == Core::Palette::State::Visible; }
  void OnSceneUnload();
  void SetUpScreenShotCamera(ISceneRoot* room);

  void ShowPreview();
  bool IsPreviewOpen() const;

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
