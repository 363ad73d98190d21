/*
 * Registers the adapters that let animation read and write renderers. Renderer gets named floats
 * through its property block, and SpriteRenderer gets those same functions plus colour and sprite.
 */
#include "engine/anim/detail/SpriteRendererBinding.h"

#include "engine/anim/Animatable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::anim_detail {

namespace {

// The result tells whether the name is set; PoseBindings uses it to choose a component and to
// remember an unset float.
bool GetBlockFloat(Component& c, const std::string& name, float& out) {
  const MaterialPropertyBlock& b = static_cast<Renderer&>(c).propertyBlock();
  out = b.GetFloat(name);
  return b.HasFloat(name);
}

void SetBlockFloat(Component& c, const std::string& name, float v) {
  auto& r = static_cast<Renderer&>(c);
  // Changes a copy and sets it back whole, so the block's other properties are kept.
  MaterialPropertyBlock b = r.propertyBlock();
  b.SetFloat(name, v);
  r.SetPropertyBlock(b);
}

}  // namespace

void RegisterSpriteRendererBinding() {
  AnimatableAdapter any;
  // No clearFloat is supplied, so a float that was unset when bound keeps its last animated value.
  any.getFloat = GetBlockFloat;
  any.setFloat = SetBlockFloat;
  Animatables::Register<Renderer>(any);

  AnimatableAdapter sprite = any;
  sprite.getColor = [](Component& c, Color& out) {
    out = static_cast<SpriteRenderer&>(c).color();
    return true;
  };
  sprite.setColor = [](Component& c, const Color& v) { static_cast<SpriteRenderer&>(c).SetColor(v); };
  sprite.getSprite = [](Component& c, std::string& key) {
    const auto& s = static_cast<SpriteRenderer&>(c).sprite();
    key = s ? s->key() : std::string();
    return true;
  };
  sprite.setSprite = [](Component& c, const std::string& key) {
    auto& r = static_cast<SpriteRenderer&>(c);
    // Mirrors getSprite, which reports no sprite as an empty key, so a default of no sprite can be
    // restored.
    if (key.empty()) {
      r.SetSprite(nullptr);
      return;
    }
    // A missing key is logged by the loader; keep showing the old sprite then.
    if (auto s = Assets::Load<Sprite>(key)) r.SetSprite(std::move(s));
  };
  Animatables::Register<SpriteRenderer>(std::move(sprite));
}

}  // namespace engine::anim_detail
