#include "engine/render/detail/DrawList.h"

#include "engine/render/detail/RenderDevice.h"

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

bool DrawList::End() {
  if (!recording_) return true;
  const bool same = !changed_ && ops_ == last_;
  if (!same) Flush();
  recording_ = false;
  deferring_ = false;
  changed_ = false;
  ops_.swap(last_);
  return !same;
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
  changed_ = true;
  if (sentTarget_ != target || !target) return;
  sentTarget_ = Device().screenTex;
  sentHasClip_ = false;
  if (SDL_Renderer* r = Device().renderer) SDL_SetRenderTarget(r, sentTarget_);
}

void DrawList::Add(const DrawOp& op) {
  if (!recording_) {
    Run(op);
    if (op.kind != DrawOp::Kind::Target && op.kind != DrawOp::Kind::Clip) changed_ = true;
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
