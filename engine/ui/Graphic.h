#pragma once
// Base of everything a canvas draws. A graphic fills its RectTransform; it
// is a pointer hit target when raycastTarget is on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  ~Graphic() override;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // A second colour multiplied on top of color(), used by control state
  // transitions so they never overwrite the authored colour.
  Color tintColor() const { return tint_; }
  void SetTintColor(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  // The nearest canvas at or above this object.
  Canvas* canvas() const;

  // Whether a screen point (pixels) falls inside the rect.
  virtual bool Raycast(Vector2 screenPos) const;

  // The size the content wants (canvas units), for layout and SetNativeSize;
  // false when it has no opinion.
  virtual bool GetPreferredSize(Vector2& out) const;

  // Engine internals: draw with the inherited group alpha.
  virtual void Draw(float groupAlpha);

  void SerializeFields(Fields& f) override;

 protected:
  Graphic() = default;
  Color DrawColor(float groupAlpha) const;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
