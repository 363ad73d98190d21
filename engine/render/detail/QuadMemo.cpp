/*
 * Skips working out a quad's pixel scale and draw calls again while nothing they depend on has
 * changed. Both entry points first pass the memo through Retarget, so a new view or transform
 * version drops the scale and the calls together. DrawQuad then gathers the quad's other inputs
 * and either replays the kept calls or draws afresh and keeps what that recorded.
 */
#include "engine/render/detail/QuadMemo.h"

#include <cstring>

#include "engine/render/detail/RenderDevice.h"

namespace engine::detail {

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Points the memo at this view and transform version; what was kept under
// another is dropped.
void Retarget(QuadMemo& memo, const RenderView& view, unsigned version) {
  // A view with id 0 never matches, not even a fresh memo whose view is also 0, so nothing is
  // reused under it.
  if (view.id != 0 && memo.view == view.id && memo.version == version) return;
  memo.view = view.id;
  memo.version = version;
  memo.scaleKept = memo.callsKept = false;
}
}  // namespace

bool QuadInputs::Same(const QuadInputs& o) const {
  // The clip rect counts only when both sides have a clip.
  return tex == o.tex && gpu == o.gpu && SameRect(opaque, o.opaque) && SameBits(src, o.src) &&
         SameBits(local, o.local) && flipX == o.flipX && flipY == o.flipY && SameBits(tint, o.tint) &&
         target == o.target && hasClip == o.hasClip && (!hasClip || SameRect(clip, o.clip)) &&
         deviceW == o.deviceW && deviceH == o.deviceH;
}

float PixelsPerLocalUnit(const RenderView& view, const Matrix4x4& localToWorld, unsigned version, QuadMemo& memo) {
  Retarget(memo, view, version);
  if (!memo.scaleKept) {
    memo.pxPerLocal = PixelsPerLocalUnit(view, localToWorld);
    memo.scaleKept = view.id != 0;
  }
  return memo.pxPerLocal;
}

void DrawQuad(const RenderView& view, const Matrix4x4& localToWorld, unsigned version, Texture2D& tex, const Rect& src,
              const Rect& local, bool flipX, bool flipY, const Color& tint, QuadMemo& memo) {
  RenderDevice& d = Device();
  DrawList& draws = d.draws;
  QuadInputs now;
  now.tex = &tex;
  now.gpu = TextureAccess::Gpu(tex);  // uploads changed pixels first, as the calls would
  // Read after Gpu, whose upload works this rect out anew from the changed pixels.
  now.opaque = TextureAccess::OpaqueRect(tex);
  now.src = src;
  now.local = local;
  now.flipX = flipX;
  now.flipY = flipY;
  now.tint = tint;
  now.target = draws.target();
  now.hasClip = draws.clip(now.clip);
  now.deviceW = d.width;
  now.deviceH = d.height;
  Retarget(memo, view, version);
  if (!draws.recording()) {
    // Outside a recorded frame the calls are not kept: nothing to replay.
    memo.callsKept = false;
    DrawQuad(view, localToWorld, tex, src, local, flipX, flipY, tint);
    return;
  }
  if (memo.callsKept && memo.inputs.Same(now)) {
    draws.Replay(memo.ops);
    return;
  }
  // Marks where this quad's calls begin: with 40 recorded before and 42 after, only the last 2 are
  // kept.
  const size_t before = draws.recordedCount();
  DrawQuad(view, localToWorld, tex, src, local, flipX, flipY, tint);
  memo.inputs = now;
  // RecordedSince appends, so the old calls must go first.
  memo.ops.clear();
  draws.RecordedSince(before, memo.ops);
  memo.callsKept = view.id != 0;
}

}  // namespace engine::detail
