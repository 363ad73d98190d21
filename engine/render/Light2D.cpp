/*
 * Keeps a list of the living lights, which each one joins on construction and leaves on
 * destruction, so lighting code can walk them without searching a scene.
 */
#include "engine/render/Light2D.h"

#include <algorithm>
#include <vector>

#include "engine/scene/EnumField.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
constexpr EnumName<Light2DType> kTypeNames[] = {{Light2DType::Parametric, "Parametric"},
                                                            {Light2DType::Freeform, "Freeform"},
                                                            {Light2DType::Sprite, "Sprite"},
                                                            {Light2DType::Point, "Point"},
                                                            {Light2DType::Global, "Global"}};

// Built on first call, so a light constructed during static initialisation still finds a ready
// list.
std::vector<Light2D*>& Registry() {
  static std::vector<Light2D*> r;
  return r;
}
}  // namespace

Light2D::Light2D() { Registry().push_back(this); }

Light2D::~Light2D() {
  auto& r = Registry();
  // Keeps the others in creation order, which decides the global light that wins.
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Light2D*>& Light2D::All() { return Registry(); }

void Light2D::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  detail::EnumField(f, "lightType", type_, kTypeNames);
  f("color", color_);
  f("intensity", intensity_);
}

}  // namespace engine
