/*
 * Picks the global tint from the living lights and keeps the set of sorting layers exempt from it.
 */
#include "engine/render/Lighting.h"

#include <set>

#include "engine/render/Light2D.h"

namespace engine {

namespace {
std::set<std::string>& Unlit() {
  static std::set<std::string> s{"Layer_NoLighting"};
  return s;
}
}  // namespace

Color Lighting::globalColor() {
  for (Light2D* l : Light2D::All())  // creation order
    if (l->lightType() == Light2DType::Global && l->isActiveAndEnabled()) {
      Color c = l->color() * l->intensity();
      // Whatever the product gave, so a dim light cannot fade what it tints.
      c.a = 1.0f;
      return c;
    }
  return Color::white();
}

// A name never registered counts as lit.
bool Lighting::IsLit(const std::string& layer) { return Unlit().count(layer) == 0; }

void Lighting::SetLayerLit(const std::string& layer, bool lit) {
  if (lit) Unlit().erase(layer);
  else Unlit().insert(layer);
}

}  // namespace engine
