/*
 * Recolours the object's own sprites from a picture lying under it on release. OnReleased goes
 * through the objects beneath, RendererOf picks a renderer for one, SampleColour reads a blended
 * pixel from it, and TakeColour tweens the renderers cached by Init towards the result. An object
 * that yields no colour is passed over for the next.
 */
#include "hospital/IOChameleon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Hospital {

void IOChameleon::Init() {
  IOSimple::Init();
  _spriteRenderers.clear();
  for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) _spriteRenderers.emplace_back(r);
}

engine::SpriteRenderer* IOChameleon::RendererOf(Core::IEntity* e) {
  if (!e) return nullptr;
  // An own renderer without a sprite does not count, so the search then goes on to the renderers
  // below.
  if (auto* own = e->GetComponent<engine::SpriteRenderer>(); own && own->sprite()) return own;
  std::vector<engine::SpriteRenderer*> below;
  for (engine::SpriteRenderer* r : e->GetComponentsInChildren<engine::SpriteRenderer>(false))
    if (r->sprite()) below.push_back(r);
  if (below.empty()) return nullptr;
  return below[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(below.size())))];
}

bool IOChameleon::SampleColour(const engine::SpriteRenderer* renderer, engine::Vector3 worldPoint, engine::Color& out) {
  if (!renderer || !renderer->sprite()) return false;
  const engine::Sprite& sprite = *renderer->sprite();
  const std::shared_ptr<engine::Texture2D>& tex = sprite.texture();
  const engine::Rect rect = sprite.rect();
  if (!tex || rect.width <= 0 || rect.height <= 0) return false;
  // The point in the picture's own pixels, from its bottom-left corner.
  const engine::Vector3 local = renderer->transform()->InverseTransformPoint(worldPoint);
  const engine::Vector2 pivot = sprite.pivotPixels();
  float px = pivot.x + local.x * sprite.pixelsPerUnit();
  float py = pivot.y + local.y * sprite.pixelsPerUnit();
  // Mirrors the point within the rect: at width 100, a flipped picture shows at 30 what is stored
  // at 70.
  if (renderer->flipX()) px = rect.width - px;
  if (renderer->flipY()) py = rect.height - py;
  // Pixel centres sit at half steps; read between the four around the point.
  const float x = std::clamp(px, 0.0f, rect.width) * tex->width() / rect.width - 0.5f;
  const float y = std::clamp(py, 0.0f, rect.height) * tex->height() / rect.height - 0.5f;
  // With rect and texture both 100 wide, px 30.2 gives x 29.7, so x0 is 29 and pixel 30 weighs
  // 0.7. Rounding down, not towards zero, keeps the fraction from going negative at the left edge,
  // where x is -0.5.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const engine::Color bottom = engine::Color::Lerp(tex->GetPixel(x0, y0), tex->GetPixel(x0 + 1, y0), fx);
  const engine::Color top = engine::Color::Lerp(tex->GetPixel(x0, y0 + 1), tex->GetPixel(x0 + 1, y0 + 1), fx);
  out = engine::Color::Lerp(bottom, top, fy) * renderer->color();
  // Without this a clear spot would fade the chameleon out of sight; a partial alpha is kept.
  if (out.a <= 0) out.a = 1;
  return true;
}

void IOChameleon::TakeColour(engine::Color c) {
  for (auto& r : _spriteRenderers)
    if (engine::SpriteRenderer* sr = r.get()) engine::DOColor(sr, c, kColourTime);
}

void IOChameleon::OnReleased() {
  // The nearest thing under it that has a picture gives the colour.
  const engine::Vector3 at = transform()->position();
  GetCastedInteractors([&](Core::IEntity* e) {
    engine::Color c;
    if (!SampleColour(RendererOf(e), at, c)) return false;
    TakeColour(c);
    return true;
  });
  IOSimple::OnReleased();
}

}  // namespace Game::Hospital
