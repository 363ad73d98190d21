/*
 * Renders a lens camera into an offscreen target and turns the result into a PNG file and a photo
 * object. Init ties the lens to the target and must have run before a picture can be taken. A tap
 * switches the lens object on and calls ClickPhoto, which starts Capture; that routine renders,
 * waits, reads the pixels back, writes the file and hands both to GetPhoto. The
 * screenshotCoroutine handle is the gate that keeps two captures from sharing the one target.
 */
#include "objects/IOCamera.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "core/InteractiveSystem.h"
#include "library/Guid.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOPhoto.h"

namespace Game::inline Objects {

IOCamera::IOCamera() = default;
// The destructor body runs before renderTexture_ is freed, so the lens lets go of the target while
// it still exists and is not left pointing at freed memory.
IOCamera::~IOCamera() {
  if (engine::Camera* cam = photoCamera.get()) cam->SetTargetTexture(nullptr);
}

void IOCamera::Init() {
  IOSimple::Init();
  id = Core::ID::CAMERA;
  if (!handleByCharacterHand) onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
  engine::Camera* cam = photoCamera.get();
  if (!cam) {
    engine::Log::Warning(GetName() + ": the camera has no lens; it takes no pictures");
    return;
  }
  // Made once: a second Init keeps the existing target, and its size with it.
  if (!renderTexture_) renderTexture_ = std::make_unique<engine::RenderTexture>(texWidth, texHeight);
  cam->SetTargetTexture(renderTexture_.get());
  SetLensOn(!disableCameraAtStart);
  // The lens draws only when a picture is taken, never onto the screen.
  cam->SetEnabled(false);
}

void IOCamera::InitAsPaletteObject() {
  IOSimple::InitAsPaletteObject();
  if (engine::ParticleSystem* fx = vfxCameraFlash.get()) fx->Stop();
  // In the palette the lens object is off even when disableCameraAtStart is false, which overrides
  // what Init chose.
  SetLensOn(false);
}

void IOCamera::SetLensOn(bool on) {
  if (engine::Camera* cam = photoCamera.get()) cam->gameObject()->SetActive(on);
}

Core::IObject* IOCamera::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* IOCamera::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDrag(worldPoint, pointerId);
}

Core::IObject* IOCamera::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerUp(worldPoint, pointerId);
}

bool IOCamera::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (!screenshotCoroutine.IsRunning()) {
    SetLensOn(true);
    ClickPhoto();
  }
  return true;
}

void IOCamera::ClickPhoto() {
  // The running check is repeated here because controls and animation events call this directly,
  // without passing through OnTap.
  if (screenshotCoroutine.IsRunning() || !photoCamera || !renderTexture_) return;
  screenshotCoroutine = StartCoroutine(Capture());
}

engine::Routine IOCamera::Capture() {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sfxCameraClick, 1.0f);
  // The lens component stays disabled, so this explicit call is what draws the picture. It shows
  // the room at the moment of the click, although the pixels are read back only after the wait.
  if (engine::Camera* cam = photoCamera.get()) cam->Render();
  if (engine::ParticleSystem* fx = vfxCameraFlash.get()) fx->Play();
  co_await engine::Wait::EndOfFrame();
  co_await engine::Wait::Seconds(kDevelopTime);

  std::shared_ptr<engine::Texture2D> picture = renderTexture_->ReadBack();
  picture->Apply();

  // A fresh name each time: a photo never takes over an older photo's file.
  std::string file;
  do file = Library::Guid::NewGuid() + kFileSuffix;
  while (StorageManager::IsFileExist(file));
  const std::vector<uint8_t> png = picture->EncodeToPNG();
  if (png.empty() || !StorageManager::Write(file, png)) {
    // The photo still drops, but without a file it comes back blank.
    engine::Log::Error(GetName() + ": the picture could not be written to " + file);
    file.clear();
  }
  // Built before the picture is moved away in the next call, since its size could not be read
  // afterwards. A 1200 by 816 picture gives {0, 0, 1200, 816}.
  const engine::Rect whole{0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  GetPhoto(file, std::move(picture), whole);

  screenshotCoroutine = {};
  // Returns the lens object to its authored state: off with the default setting, on when
  // disableCameraAtStart is false.
  SetLensOn(!disableCameraAtStart);
}

IOPhoto* IOCamera::GetPhoto(const std::string& path, std::shared_ptr<engine::Texture2D> picture,
                            const engine::Rect& rect) {
  Core::InteractiveSystem* room = ISystem();
  if (!room || !photoPrefab) {
    engine::Log::Warning(GetName() + ": no room or photo template; no photo");
    return nullptr;
  }
  engine::SceneObject* made = engine::Instantiate(*photoPrefab, room->transform());
  auto* photo = made ? made->GetComponent<IOPhoto>() : nullptr;
  if (!photo) {
    engine::Log::Error(GetName() + ": the photo template makes no photo");
    // A template without an IOPhoto has already put an object under the room; it is removed at
    // once so that none stays behind.
    if (made) engine::DestroyImmediate(made);
    return nullptr;
  }
  const engine::Vector3 at = transform()->position();
  made->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
  photo->SetISystem(room);
  // With the camera at y 3 and z -1, the default dropY of -1 sends the photo's bottom to y 2 at z
  // -1.25.
  photo->DropTo(at.y + dropY, at.z - 0.25f);
  photo->SetPhotoData(path, std::move(picture), rect);
  photo->SetLocalScale({0, 0, 1});
  photo->SetLocalScaleLerped({1, 1, 1});
  if (specialCamera)
    if (engine::Transform* spot = photoPosition.get()) {
      // The drop begun above may still be running and would pull against the one-second move to
      // the spot, so it is stopped first.
      photo->moveCoroutine.Stop();
      engine::DOMove(photo->transform(), spot->position(), 1.0f);
      photo->transform()->SetParent(spot, true);
    }
  return photo;
}

void IOCamera::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("photoCamera", photoCamera);
  f.asset("photoPrefab", photoPrefab);
  f.ref("vfxCameraFlash", vfxCameraFlash);
  f("handleByCharacterHand", handleByCharacterHand);
  f("dropY", dropY);
  f("texWidth", texWidth);
  f("texHeight", texHeight);
  f("specialCamera", specialCamera);
  f.ref("photoPosition", photoPosition);
  f("sfxCameraClick", sfxCameraClick);
  f("disableCameraAtStart", disableCameraAtStart);
}

}  // namespace Game::Objects
