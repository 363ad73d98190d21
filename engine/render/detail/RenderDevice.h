#pragma once
// The one SDL_Renderer both backends draw through. Private to engine/render.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/detail/DrawList.h"

namespace engine {
class Texture2D;
class RenderTexture;
}

namespace engine::detail {

struct RenderDevice {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;    // headless: the screen itself
  SDL_Texture* screenTex = nullptr;  // window: we draw here and copy it out at Present
  bool headless = true;
  int width = 0, height = 0;
  // Bumped whenever the renderer is recreated, so cached textures know to re-upload.
  int generation = 0;
  RenderTexture* target = nullptr;
  DrawList draws;
  int framesDrawn = 0, framesSkipped = 0;  // since the display opened
};

RenderDevice& Device();
inline bool DeviceReady() { return Device().renderer != nullptr; }

// Point the renderer at the current target (the render texture or the screen).
void BindTarget();
// Recreate the window's screen texture at the renderer's output size.
bool RecreateScreenTexture();

// Pixels of the current target as rows from the top; empty when no device.
std::vector<Color32> ReadTargetPixels(const SDL_Rect& area);

// An RGBA32 surface copy of `s` (nullptr on failure); `s` is left alone.
SDL_Surface* ToRgba32(SDL_Surface* s);

struct TextureAccess {
  // Uploads on first use or after Apply(); nullptr without a device.
  static SDL_Texture* Gpu(const Texture2D& t);
  // Frees the GPU copy if it belongs to the live renderer.
  static void Release(const Texture2D& t);
  // Build a texture from a surface (any format); nullptr on failure.
  static std::shared_ptr<Texture2D> FromSurface(SDL_Surface* s);
  // Top-down RGBA32 rows into the bottom-up store.
  static void SetTopDown(Texture2D& t, const Color32* rows, int w, int h);
  // How `t` makes its pixels again (bottom row first, its own size): from
  // then on its CPU copy is dropped after each upload.
  static void SetRemake(Texture2D& t, std::function<std::vector<Color32>()> remake);
  // The part of `t` (pixels, top-left origin) that was opaque at the last
  // upload; empty when none was.
  static SDL_Rect OpaqueRect(const Texture2D& t);
  // A w x h texture holding no pixels yet: give it SetRemake before use.
  static std::shared_ptr<Texture2D> Unmade(int w, int h);
  // Frees the CPU copy of a texture that can make it again.
  static void DropPixels(const Texture2D& t);
  // Rows of an RGBA32-convertible surface, bottom row first; empty on failure.
  static std::vector<Color32> BottomUpRows(SDL_Surface* s, int& w, int& h);
};

}  // namespace engine::detail
