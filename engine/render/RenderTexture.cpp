/*
 * Wraps an SDL target texture that is created on first need and belongs to one generation of the
 * render device. The generation is stored beside the pointer, and a pointer from another
 * generation is replaced or dropped, not used or destroyed. The active texture is a separate
 * choice from the device's current target, so the destructor has to clear both.
 */
#include "engine/render/RenderTexture.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine {

namespace {
RenderTexture* g_active = nullptr;
}

// Only the size is settled here, at least 1 by 1 (200x0 becomes 200x1); the renderer-side texture
// waits for NativeTarget.
RenderTexture::RenderTexture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
  if (width < 1 || height < 1)
    Log::Warning("RenderTexture: size " + std::to_string(width) + "x" + std::to_string(height) + " clamped");
}

RenderTexture::~RenderTexture() {
  Camera::ForgetTarget(this);
  Release();
  if (g_active == this) g_active = nullptr;
  auto& d = detail::Device();
  if (d.target == this) {
    // Cleared before binding, so that BindTarget does not work with the object being destroyed.
    d.target = nullptr;
    detail::BindTarget();
  }
}

void* RenderTexture::NativeTarget() {
  auto& d = detail::Device();
  if (!d.renderer) return nullptr;
  // After the device generation changes this test fails and a new, transparent texture is made;
  // the earlier pixels are not carried over.
  if (tex_ && generation_ == d.generation) return tex_;
  auto* t = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!t) {
    Log::Error(std::string("RenderTexture: cannot create a target: ") + SDL_GetError());
    tex_ = nullptr;
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  d.draws.TextureChanging(t);
  tex_ = t;
  generation_ = d.generation;
  // Start transparent, not whatever the allocator left there.
  SDL_Texture* prev = SDL_GetRenderTarget(d.renderer);
  // Clearing needs this texture bound for a moment; the previous target is put back afterwards,
  // since this can be called while something else is being drawn into.
  SDL_SetRenderTarget(d.renderer, t);
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 0);
  SDL_RenderClear(d.renderer);
  SDL_SetRenderTarget(d.renderer, prev);
  return tex_;
}

bool RenderTexture::Create() { return NativeTarget() != nullptr; }

bool RenderTexture::IsCreated() const {
  auto& d = detail::Device();
  return tex_ && d.renderer && generation_ == d.generation;
}

void RenderTexture::Release() {
  auto& d = detail::Device();
  // SDL destroys a renderer's textures along with it, so a pointer from an earlier generation must
  // not be destroyed again.
  if (tex_ && d.renderer && generation_ == d.generation) {
    d.draws.Forget(static_cast<SDL_Texture*>(tex_));
    // Moves rendering off the texture before it is destroyed.
    if (SDL_GetRenderTarget(d.renderer) == tex_) SDL_SetRenderTarget(d.renderer, d.screenTex);
    SDL_DestroyTexture(static_cast<SDL_Texture*>(tex_));
  }
  tex_ = nullptr;
  generation_ = -1;
}

// Borrows the device's target for the read and then restores it. The result has this size in every
// case, but pixels are copied in only when the read succeeds.
std::shared_ptr<Texture2D> RenderTexture::ReadBack() {
  auto tex = std::make_shared<Texture2D>(width_, height_);
  auto& d = detail::Device();
  if (!d.renderer) {
    Log::Warning("RenderTexture::ReadBack: no display is open");
    return tex;
  }
  RenderTexture* saved = d.target;
  d.target = this;
  detail::BindTarget();
  // Binding may leave another target in place; this check keeps its pixels out of the result.
  if (d.target == this) {
    std::vector<Color32> rows = detail::ReadTargetPixels(SDL_Rect{0, 0, width_, height_});
    if (!rows.empty()) detail::TextureAccess::SetTopDown(*tex, rows.data(), width_, height_);
  }
  d.target = saved;
  detail::BindTarget();
  return tex;
}

RenderTexture* RenderTexture::active() { return g_active; }
void RenderTexture::SetActive(RenderTexture* rt) { g_active = rt; }

// There is no pool: each call allocates an object the caller owns until ReleaseTemporary deletes
// it.
RenderTexture* RenderTexture::GetTemporary(int width, int height) { return new RenderTexture(width, height); }

void RenderTexture::ReleaseTemporary(RenderTexture* rt) { delete rt; }

}  // namespace engine
