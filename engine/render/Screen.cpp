/*
 * Keeps the screen size in two file-level integers, written by SetSize() and read by width(),
 * height() and safeArea().
 */
#include "engine/render/Screen.h"

#include "engine/render/detail/RenderDevice.h"

namespace engine::Screen {

namespace {
// The engine's default window size until a backend says otherwise.
int g_width = 1280;
int g_height = 720;
}  // namespace

int width() { return g_width; }
int height() { return g_height; }

float dpi() {
  auto& d = detail::Device();
  if (d.window) {
    float ddpi = 0;
    // A failed query or a reported 0 falls through to 96, as does having no window.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(d.window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
  }
  return 96.0f;
}

Rect safeArea() { return {0, 0, static_cast<float>(g_width), static_cast<float>(g_height)}; }

void SetSize(int w, int h) {
  // Sides stay at least 1, so a width of 0 or -5 becomes 1.
  g_width = w > 0 ? w : 1;
  g_height = h > 0 ? h : 1;
}

}  // namespace engine::Screen
