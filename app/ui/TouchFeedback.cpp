/*
 * Swaps a sprite's whole colour, alpha included, between opaque grey and opaque white; no earlier
 * tint is remembered or restored.
 */
#include "app/ui/TouchFeedback.h"

#include "engine/render/SpriteRenderer.h"

namespace Game::inline App {

void TouchFeedback::OnButtonDown(engine::SpriteRenderer* spriteRenderer) {
  if (spriteRenderer) spriteRenderer->SetColor({0.5f, 0.5f, 0.5f, 1});
}

void TouchFeedback::OnButtonUp(engine::SpriteRenderer* spriteRenderer) {
  if (spriteRenderer) spriteRenderer->SetColor({1, 1, 1, 1});
}

}  // namespace Game::App
