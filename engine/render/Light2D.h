#pragma once
// A 2D light. Only global lights take part: they tint every lit sorting layer
// (all but "Layer_NoLighting" by default, see Lighting.h).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Light2DType { Parametric = 0, Freeform = 1, Sprite = 2, Point = 3, Global = 4 };

class Light2D : public Component {
  ENGINE_COMPONENT(Light2D)
 public:
  Light2D();
  ~Light2D() override;

  Light2DType lightType() const { return type_; }
  void SetLightType(Light2DType t) { type_ = t; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }

  void SerializeFields(Fields& f) override;

  static const std::vector<Light2D*>& All();

 private:
  Light2DType type_ = Light2DType::Global;
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};

}  // namespace engine
