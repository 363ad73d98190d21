#pragma once
// A texture (a render texture's read-back, a photo, ...) over the rect.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)
 public:
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
  // The part of the texture shown, normalised, bottom-left origin.
  Rect uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& r) { uvRect_ = r; }

  void SetNativeSize();
  bool GetPreferredSize(Vector2& out) const override;
  void Draw(float groupAlpha) override;
  void SerializeFields(Fields& f) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
