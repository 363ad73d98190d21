#pragma once

namespace engine::anim_detail {

// Lets clips drive SpriteRenderer colour, sprite and property-block floats.
void RegisterSpriteRendererBinding();

}  // namespace engine::anim_detail
