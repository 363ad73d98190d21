#pragma once
// An orthographic camera looking along +z (smaller z is nearer the viewer).
// Screen space is pixels with the origin at the bottom left; viewport space
// is 0..1 over the camera's rect. Renderers between the near and far planes
// (distances along +z from the camera) are drawn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

// Values as the scene files of the original engine number them.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  Camera();
  ~Camera() override;

  // Half the visible height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s);
  bool orthographic() const { return true; }
  // Width over height; follows the pixel rect until set.
  float aspect() const;
  void SetAspect(float a);
  void ResetAspect() { aspectSet_ = false; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  // Bits of Layers::Index; renderers on other layers are skipped.
  unsigned cullingMask() const { return cullingMask_; }
  void SetCullingMask(unsigned m) { cullingMask_ = m; }
  // Cameras draw in ascending depth.
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Normalised viewport rect within the target.
  Rect rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float v) { near_ = v; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float v) { far_ = v; }
  // Draw into this instead of the screen (not owned; nullptr: the screen).
  RenderTexture* targetTexture() const { return target_; }
  void SetTargetTexture(RenderTexture* rt) { target_ = rt; }

  // The viewport in target pixels (bottom-left origin).
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // The result's z is the camera's z plus screen.z.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // Draw now into the target texture or the screen.
  void Render();

  // First enabled camera tagged "MainCamera", else the first enabled camera.
  static Camera* main();
  // Enabled cameras by depth.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  void SerializeFields(Fields& f) override;

  // Engine internals: a render texture is going away.
  static void ForgetTarget(const RenderTexture* rt);

 private:
  Vector2 TargetSize() const;
  float orthographicSize_ = 5.0f;
  float aspect_ = 1.0f;
  bool aspectSet_ = false;
  Color background_{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 0.0f};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  unsigned cullingMask_ = 0xffffffffu;
  float depth_ = 0.0f;
  Rect rect_{0, 0, 1, 1};
  float near_ = 0.3f, far_ = 1000.0f;
  RenderTexture* target_ = nullptr;
};

}  // namespace engine
