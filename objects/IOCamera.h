#pragma once
// A toy camera standing in a room. A tap clicks, flashes and takes a picture
// through its own lens camera, writes it into the app's storage as a PNG and,
// a moment later, drops a printed photo (an IOPhoto) out of itself. Taps
// while a picture is being taken do nothing more. A static camera cannot be
// dragged but still takes pictures.
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "objects/IOSimple.h"

namespace engine {
class Camera;
class ParticleSystem;
class Prefab;
class RenderTexture;
class Texture2D;
class Transform;
}  // namespace engine

namespace Game::inline Objects {

class IOPhoto;

class IOCamera : public IOSimple {
  ENGINE_COMPONENT(IOCamera)
 public:
  // Seconds between the tap and the photo.
  static constexpr float kDevelopTime = 1.2f;
  // The storage file of a picture ends with this.
  static constexpr const char* kFileSuffix = "_SavedScreen.png";

  IOCamera();
  ~IOCamera() override;

  // --- authored ---
  engine::Ref<engine::Camera> photoCamera;
  std::shared_ptr<engine::Prefab> photoPrefab;
  engine::Ref<engine::ParticleSystem> vfxCameraFlash;
  bool handleByCharacterHand = false;
  // Where the photo lands, relative to the camera's own y (world units).
  float dropY = -1.0f;
  int texWidth = 1200;
  int texHeight = 816;
  // A camera that keeps its photo at photoPosition on itself.
  bool specialCamera = false;
  engine::Ref<engine::Transform> photoPosition;
  std::string sfxCameraClick = "sfx_camera click";
  // The lens camera's object is on only while a picture is taken.
  bool disableCameraAtStart = true;

  // --- state ---
  engine::RoutineHandle screenshotCoroutine;
  bool IsCapturing() const { return screenshotCoroutine.IsRunning(); }
  engine::RenderTexture* renderTexture() const { return renderTexture_.get(); }

  void Init() override;
  void InitAsPaletteObject() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  // Takes a picture unless one is being taken; always consumed.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // For controls and animation events: a picture without switching the lens on.
  void ClickPhoto();
  // Drops a new photo showing `rect` of `picture` (file `path`, empty when it
  // could not be written); null when the template makes no photo.
  IOPhoto* GetPhoto(const std::string& path, std::shared_ptr<engine::Texture2D> picture, const engine::Rect& rect);

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Capture();
  void SetLensOn(bool on);
  std::unique_ptr<engine::RenderTexture> renderTexture_;
};

}  // namespace Game::Objects