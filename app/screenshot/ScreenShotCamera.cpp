/*
 * Holds the camera button's wanted state and the photo preview's visibility.
 * ToggleButtonVisibility just stores the state, and UIUpdate carries it to the button object, so a
 * change shows at the next UIUpdate. The preview has no flag of its own: its object's active state
 * is the answer.
 */
#include "app/screenshot/ScreenShotCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace Game {

void ScreenShotCamera::Init() {
  if (engine::SceneObject* p = photoPreview.get()) p->SetActive(false);
  ToggleButtonVisibility(Core::Palette::State::Hidden);
}

void ScreenShotCamera::UIUpdate() {
  if (engine::SceneObject* b = cameraButton.get()) b->SetActive(IsButtonShowing());
}

bool ScreenShotCamera::OnBack() {
  if (!IsPreviewOpen()) return false;
  // Needs no null test, as IsPreviewOpen is true only for a preview that exists.
  photoPreview->SetActive(false);
  return true;
}

void ScreenShotCamera::ToggleButtonVisibility(Core::Palette::State newState) { buttonState = newState; }

void ScreenShotCamera::OnSceneUnload() {
  if (engine::SceneObject* p = photoPreview.get()) p->SetActive(false);
}

void ScreenShotCamera::SetUpScreenShotCamera(ISceneRoot* /*room*/) {}

void ScreenShotCamera::ShowPreview() {
  if (engine::SceneObject* p = photoPreview.get()) p->SetActive(true);
}

bool ScreenShotCamera::IsPreviewOpen() const {
  engine::SceneObject* p = photoPreview.get();
  return p && p->activeSelf();
}

void ScreenShotCamera::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("cameraButton", cameraButton);
  f.ref("photoPreview", photoPreview);
}

}  // namespace Game
