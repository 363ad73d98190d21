#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Lighting.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/detail/SortKeyCache.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> r;
  return r;
}
}  // namespace

std::vector<detail::SortKeyCache>& detail::SortKeyCaches() {
  static std::vector<SortKeyCache> c;
  return c;
}

Renderer::Renderer() {
  registryIndex_ = Registry().size();
  Registry().push_back(this);
  detail::SortKeyCaches().emplace_back();
}

Renderer::~Renderer() {
  // Swap-remove: order does not matter, cameras sort every frame. Each
  // renderer's sort key cache moves with it.
  auto& r = Registry();
  auto& keys = detail::SortKeyCaches();
  Renderer* last = r.back();
  r[registryIndex_] = last;
  keys[registryIndex_] = std::move(keys.back());
  last->registryIndex_ = registryIndex_;
  r.pop_back();
  keys.pop_back();
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

bool Renderer::isVisible() const { return lastDrawnFrame_ >= Time::frameCount() - 1; }

bool Renderer::IsLit() const {
  if (!Lighting::IsLit(sortingLayerName_)) return false;
  // The groups the camera found when it sorted this frame, outermost first.
  const detail::SortKeyCache& c = detail::SortKeyCaches()[registryIndex_];
  if (c.groupsKnown)
    for (const SortingGroup* g : c.groups)
      if (g->isActiveAndEnabled()) return Lighting::IsLit(g->sortingLayerName());
  return true;
}

int Renderer::drawIndex() const { return isVisible() ? drawIndex_ : -1; }

void Renderer::MarkDrawn() {
  // One count for the whole frame, across cameras, so indices compare.
  static int frame = -10, next = 0;
  if (frame != Time::frameCount()) {
    frame = Time::frameCount();
    next = 0;
  }
  lastDrawnFrame_ = frame;
  drawIndex_ = next++;
}

void Renderer::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("sortingLayerName", sortingLayerName_);
  f("sortingOrder", sortingOrder_);
}

}  // namespace engine
