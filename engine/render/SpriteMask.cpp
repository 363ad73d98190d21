/*
 * Lists the living masks in a registry that constructors and destructors keep up to date, and
 * picks from it the mask that cuts a given renderer. A mask counts only while it is active,
 * enabled and has a sprite.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/RenderView.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
std::vector<SpriteMask*>& Registry() {
  static std::vector<SpriteMask*> r;
  return r;
}
}  // namespace

SpriteMask::SpriteMask() { Registry().push_back(this); }

SpriteMask::~SpriteMask() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Bounds SpriteMask::bounds() const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  if (!sprite_) return Bounds(m.MultiplyPoint({0, 0, 0}), Vector3::zero());
  return detail::TransformBounds(m, sprite_->bounds());
}

void SpriteMask::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f.asset("sprite", sprite_);
}

SpriteMask* SpriteMask::FindFor(const Renderer* r) {
  auto& all = Registry();
  auto usable = [](SpriteMask* m) { return m->isActiveAndEnabled() && m->sprite_; };
  // Spares the walk up the hierarchy when no mask could be found anyway.
  if (std::none_of(all.begin(), all.end(), usable)) return nullptr;
  // Each step up searches a larger subtree that contains the previous one, so the first hit
  // belongs to the closest shared ancestor.
  for (Transform* t = r->transform(); t; t = t->parent()) {
    for (SpriteMask* m : t->gameObject()->GetComponentsInChildren<SpriteMask>())
      if (usable(m)) return m;
  }
  SpriteMask* first = nullptr;
  // The lowest instance ID decides, so the choice does not hang on registry order.
  for (SpriteMask* m : all)
    if (usable(m) && (!first || m->GetInstanceID() < first->GetInstanceID())) first = m;
  return first;
}

}  // namespace engine
