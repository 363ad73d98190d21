#pragma once
// A sprite (or a plain colour when there is none) stretched over the rect.
// Filled images show only fillAmount of the sprite, cut horizontally or
// vertically (radial fills are drawn as vertical ones).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical and radial: 0 bottom, 1 top.
  enum class FillOrigin { Start, End };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s);
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // Size the rect to the sprite's pixel size (at 100 pixels per unit).
  void SetNativeSize();

  bool GetPreferredSize(Vector2& out) const override;
  void Draw(float groupAlpha) override;
  void SerializeFields(Fields& f) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Start;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine
