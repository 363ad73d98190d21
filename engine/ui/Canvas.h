#pragma once
// The root of a UI tree. A root canvas covers the screen (or its camera's
// viewport); its RectTransform is sized to that area divided by scaleFactor
// and its children are laid out inside it. Canvases draw over the world in
// ascending sortingOrder; the UI is hit-tested in the reverse order.
//
// A Canvas below another canvas draws as part of its parent's tree.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  Canvas();
  ~Canvas() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o);
  // Screen pixels per canvas unit. A CanvasScaler on the same object sets it
  // on every layout pass.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s);
  // ScreenSpaceCamera: the camera whose viewport the canvas covers (the
  // whole screen when unset).
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* cam);

  RectTransform* rectTransform() const;
  // False when another canvas above it owns this tree.
  bool isRootCanvas() const;
  // The screen area the canvas covers (pixels, bottom-left origin).
  Rect pixelRect() const;

  // Lay out every canvas now (positions, layout groups, fitters).
  static void ForceUpdateCanvases();
  // Enabled canvases in creation order.
  static const std::vector<Canvas*>& All();

  void OnEnable() override;
  void OnDisable() override;
  void SerializeFields(Fields& f) override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
  Ref<Camera> worldCamera_;
};

}  // namespace engine
