#include "engine/render/detail/DrawList.h"

#include "engine/render/detail/RenderDevice.h"

#include <algorithm>

namespace engine::detail {

namespace {
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

bool DrawOp::operator==(const DrawOp& o) const {
  return kind == o.kind && blend == o.blend && flip == o.flip && hasClip == o.hasClip && Same(color, o.color) &&
         tex == o.tex && Same(src, o.src) && Same(dst, o.dst) && Same(fdst, o.fdst) && angle == o.angle &&
         center.x == o.center.x && center.y == o.center.y;
}

void DrawList::Begin() {
  if (recording_) Flush();  // a frame begun twice: what the first drew stands
  ops_.clear();
  sent_ = 0;
  recording_ = true;
  deferring_ = true;
}

bool DrawList::End(bool skipSame) {
  if (!recording_) return true;
  const bool same = !changed_ && ops_ == last_;
  if (same && skipSame) {
    recording_ = deferring_ = false;
    ops_.clear();
    sent_ = 0;
    return false;
  }
  lastCached_ = 0;
  if (deferring_) {
    SendCached();
  } else {
    Flush();
    lastShared_ = SharedPrefix();
    if (lastShared_ < cacheLen_) DropCache();
  }
  recording_ = deferring_ = false;
  changed_ = false;
  allChanged_ = false;
  dirty_.clear();
  ops_.swap(last_);
  ops_.clear();  // calls from now until the next frame run at once
  sent_ = 0;
  return true;
}

void DrawList::MarkChanged() {
  changed_ = true;
  allChanged_ = true;
}

void DrawList::TextureChanging(SDL_Texture* tex) {
  changed_ = true;
  if (!tex) return;
  for (size_t i = sent_; i < ops_.size(); ++i)
    if (ops_[i].tex == tex && ops_[i].kind != DrawOp::Kind::Target) {
      Flush();
      break;
    }
  if (std::find(dirty_.begin(), dirty_.end(), tex) == dirty_.end()) dirty_.push_back(tex);
}

size_t DrawList::SharedPrefix() const {
  if (allChanged_) return 0;
  const RenderDevice& d = Device();
  // Only a frame drawn on the screen alone, from a full clear, does not
  // depend on what was there before it or leave anything elsewhere.
  bool cleared = false;
  for (const DrawOp& op : ops_) {
    if (op.kind == DrawOp::Kind::Target) {
      if (op.tex != d.screenTex) return 0;
    } else if (op.kind != DrawOp::Kind::Clip && !cleared) {
      if (op.kind != DrawOp::Kind::Clear) return 0;
      cleared = true;
    }
  }
  size_t n = 0;
  const size_t most = std::min(ops_.size(), last_.size());
  while (n < most && ops_[n] == last_[n] &&
         (ops_[n].kind == DrawOp::Kind::Target || std::find(dirty_.begin(), dirty_.end(), ops_[n].tex) == dirty_.end()))
    ++n;
  return n;
}

bool DrawList::WorthCaching(size_t n) const {
  // Rough costs per pixel on the software renderer, a plain copy being 1.
  double cost = 0.0;
  const double screen = static_cast<double>(Device().width) * static_cast<double>(Device().height);
  auto area = [](const SDL_FRect& r) { return static_cast<double>(r.w) * static_cast<double>(r.h); };
  for (size_t i = 0; i < n; ++i) {
    const DrawOp& op = ops_[i];
    const bool blends = op.blend == SDL_BLENDMODE_BLEND;
    switch (op.kind) {
      case DrawOp::Kind::Copy: cost += static_cast<double>(op.dst.w) * op.dst.h * (blends ? 6.0 : 1.0); break;
      case DrawOp::Kind::CopyF: cost += area(op.fdst) * (blends ? 12.0 : 3.0); break;
      case DrawOp::Kind::CopyEx: cost += area(op.fdst) * 12.0; break;
      case DrawOp::Kind::Fill: cost += area(op.fdst) * (blends ? 4.0 : 0.5); break;
      case DrawOp::Kind::Clear: cost += screen * 0.5; break;
      default: break;
    }
  }
  return cost > 2.5 * screen;
}

void DrawList::DropCache() {
  cacheLen_ = 0;
  minShared_ = 0;
  framesOnCache_ = 0;
}

void DrawList::ReleaseCache() {
  DropCache();
  if (cache_ && cacheGeneration_ == Device().generation && Device().renderer) SDL_DestroyTexture(cache_);
  cache_ = nullptr;  // a texture of a renderer that is gone went with it
}

bool DrawList::BuildCache(size_t n) {
  RenderDevice& d = Device();
  SDL_Renderer* r = d.renderer;
  DropCache();
  if (!r || d.width <= 0 || d.height <= 0) return false;
  if (cache_ && (cacheGeneration_ != d.generation || cacheW_ != d.width || cacheH_ != d.height)) {
    if (cacheGeneration_ == d.generation) SDL_DestroyTexture(cache_);  // else it went with its renderer
    cache_ = nullptr;
  }
  if (!cache_) {
    cache_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, d.width, d.height);
    if (!cache_) return false;  // drawn without one
    SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
    cacheW_ = d.width;
    cacheH_ = d.height;
    cacheGeneration_ = d.generation;
  }
  // The shared calls, with the screen standing for the cache.
  SDL_SetRenderTarget(r, cache_);
  SDL_RenderSetClipRect(r, nullptr);
  for (size_t i = 0; i < n; ++i) {
    DrawOp op = ops_[i];
    if (op.kind == DrawOp::Kind::Target) op.tex = cache_;
    Run(op);
  }
  cacheLen_ = n;
  minShared_ = ops_.size();
  return true;
}

void DrawList::SendCached() {
  SDL_Renderer* r = Device().renderer;
  const size_t shared = SharedPrefix();
  const size_t sharedBefore = lastShared_;
  lastShared_ = shared;
  if (cacheLen_ > shared) DropCache();
  if (cacheLen_ > 0) {
    minShared_ = std::min(minShared_, shared);
    // Grown for a while: what stays the same reaches further now.
    if (++framesOnCache_ >= 30 && minShared_ > cacheLen_ && WorthCaching(minShared_)) BuildCache(minShared_);
  } else if (const size_t still = std::min(shared, sharedBefore); still > 0 && WorthCaching(still)) {
    BuildCache(still);  // the same for three frames: likely to stay so
  }
  if (cacheLen_ == 0 || !r) {
    ReleaseCache();  // nothing stands still: no screen's worth of memory for it
    Flush();
    return;
  }
  SDL_Texture* screen = Device().screenTex;
  SDL_SetRenderTarget(r, screen);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetTextureColorMod(cache_, 255, 255, 255);
  SDL_SetTextureAlphaMod(cache_, 255);
  SDL_RenderCopy(r, cache_, nullptr, nullptr);
  lastCached_ = cacheLen_;
  // The renderer as the shared calls left it.
  sentTarget_ = screen;
  sentHasClip_ = false;
  for (size_t i = 0; i < cacheLen_; ++i) {
    if (ops_[i].kind == DrawOp::Kind::Target) sentHasClip_ = false;
    if (ops_[i].kind == DrawOp::Kind::Clip) {
      sentHasClip_ = ops_[i].hasClip;
      sentClip_ = ops_[i].src;
    }
  }
  SDL_RenderSetClipRect(r, sentHasClip_ ? &sentClip_ : nullptr);
  for (size_t i = cacheLen_; i < ops_.size(); ++i) Run(ops_[i]);
  sent_ = ops_.size();
}

void DrawList::Flush() {
  SDL_Renderer* r = Device().renderer;
  if (sent_ < ops_.size() && r) {
    // Other code may have moved the renderer since the last call went out.
    if (ops_[sent_].kind != DrawOp::Kind::Target) {
      SDL_SetRenderTarget(r, sentTarget_);
      SDL_RenderSetClipRect(r, sentHasClip_ ? &sentClip_ : nullptr);
    }
    for (size_t i = sent_; i < ops_.size(); ++i) Run(ops_[i]);
  }
  sent_ = ops_.size();
  if (recording_) {
    deferring_ = false;
    changed_ = true;  // the frame is on its way: it is shown, whatever it holds
  }
}

void DrawList::Forget(SDL_Texture* target) {
  Flush();
  MarkChanged();
  ReleaseCache();
  if (sentTarget_ != target || !target) return;
  sentTarget_ = Device().screenTex;
  sentHasClip_ = false;
  if (SDL_Renderer* r = Device().renderer) SDL_SetRenderTarget(r, sentTarget_);
}

void DrawList::Add(const DrawOp& op) {
  if (!recording_) {
    Run(op);
    if (op.kind != DrawOp::Kind::Target && op.kind != DrawOp::Kind::Clip) {
      changed_ = true;
      // A render texture drawn into between frames: what was drawn from it is stale.
      if (sentTarget_ && sentTarget_ != Device().screenTex) TextureChanging(sentTarget_);
    }
    return;
  }
  ops_.push_back(op);
  if (!deferring_) {
    Run(op);
    sent_ = ops_.size();
  }
}

void DrawList::Run(const DrawOp& op) {
  SDL_Renderer* r = Device().renderer;
  if (!r) return;
  switch (op.kind) {
    case DrawOp::Kind::Target:
      SDL_SetRenderTarget(r, op.tex);
      SDL_RenderSetClipRect(r, nullptr);
      sentTarget_ = op.tex;
      sentHasClip_ = false;
      break;
    case DrawOp::Kind::Clip:
      SDL_RenderSetClipRect(r, op.hasClip ? &op.src : nullptr);
      sentHasClip_ = op.hasClip;
      sentClip_ = op.src;
      break;
    case DrawOp::Kind::Copy:
    case DrawOp::Kind::CopyF:
    case DrawOp::Kind::CopyEx:
      SDL_SetTextureBlendMode(op.tex, op.blend);
      SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.tex, op.color.a);
      if (op.kind == DrawOp::Kind::Copy) SDL_RenderCopy(r, op.tex, &op.src, &op.dst);
      else if (op.kind == DrawOp::Kind::CopyF) SDL_RenderCopyF(r, op.tex, &op.src, &op.fdst);
      else SDL_RenderCopyExF(r, op.tex, &op.src, &op.fdst, op.angle, &op.center, op.flip);
      break;
    case DrawOp::Kind::Fill:
      SDL_SetRenderDrawBlendMode(r, op.blend);
      SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderFillRectF(r, &op.fdst);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      break;
    case DrawOp::Kind::Clear:
      SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderClear(r);
      break;
  }
}

namespace {
DrawOp MakeOp(DrawOp::Kind kind, SDL_Texture* tex, SDL_BlendMode blend, SDL_Color color) {
  DrawOp op;
  op.kind = kind;
  op.tex = tex;
  op.blend = blend;
  op.color = color;
  return op;
}
}  // namespace

void DrawList::SetTarget(SDL_Texture* target) {
  hasClip_ = false;
  Add(MakeOp(DrawOp::Kind::Target, target, SDL_BLENDMODE_NONE, {}));
}

void DrawList::SetClip(const SDL_Rect* clip) {
  hasClip_ = clip != nullptr;
  if (clip) clip_ = *clip;
  DrawOp op = MakeOp(DrawOp::Kind::Clip, nullptr, SDL_BLENDMODE_NONE, {});
  op.hasClip = hasClip_;
  if (clip) op.src = *clip;
  Add(op);
}

bool DrawList::clip(SDL_Rect& out) const {
  if (hasClip_) out = clip_;
  return hasClip_;
}

void DrawList::Copy(SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod, const SDL_Rect& src, const SDL_Rect& dst) {
  DrawOp op = MakeOp(DrawOp::Kind::Copy, tex, blend, mod);
  op.src = src;
  op.dst = dst;
  Add(op);
}

void DrawList::CopyF(SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod, const SDL_Rect& src, const SDL_FRect& dst) {
  DrawOp op = MakeOp(DrawOp::Kind::CopyF, tex, blend, mod);
  op.src = src;
  op.fdst = dst;
  Add(op);
}

void DrawList::CopyEx(SDL_Texture* tex, SDL_Color mod, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                      SDL_FPoint center, SDL_RendererFlip flip) {
  DrawOp op = MakeOp(DrawOp::Kind::CopyEx, tex, SDL_BLENDMODE_BLEND, mod);
  op.src = src;
  op.fdst = dst;
  op.angle = angle;
  op.center = center;
  op.flip = flip;
  Add(op);
}

void DrawList::Fill(SDL_BlendMode blend, SDL_Color c, const SDL_FRect& dst) {
  DrawOp op = MakeOp(DrawOp::Kind::Fill, nullptr, blend, c);
  op.fdst = dst;
  Add(op);
}

void DrawList::Clear(SDL_Color c) { Add(MakeOp(DrawOp::Kind::Clear, nullptr, SDL_BLENDMODE_NONE, c)); }

}  // namespace engine::detail
