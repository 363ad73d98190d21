#include "engine/render/detail/QuadMemo.h"

#include <cstring>

#include "engine/render/detail/RenderDevice.h"

namespace engine::detail {

namespace {
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// Bit for bit: a value that only compares equal (0 and -0) is taken as new.
bool Same(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof(Rect)) == 0; }
bool Same(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }

bool SameView(const QuadMemo& memo, const RenderView& view, const void* owner, unsigned version) {
  return view.id != 0 && memo.view == view.id && memo.owner == owner && memo.version == version;
}
}  // namespace

float PixelsPerLocalUnit(const RenderView& view, const Matrix4x4& localToWorld, const void* owner, unsigned version,
                         QuadMemo& memo) {
  if (memo.scaleKept && SameView(memo, view, owner, version)) return memo.pxPerLocal;
  if (!SameView(memo, view, owner, version)) memo.callsKept = false;
  memo.view = view.id;
  memo.owner = owner;
  memo.version = version;
  memo.pxPerLocal = PixelsPerLocalUnit(view, localToWorld);
  memo.scaleKept = true;
  return memo.pxPerLocal;
}

void DrawQuad(const RenderView& view, const Matrix4x4& localToWorld, const void* owner, unsigned version,
              Texture2D& tex, const Rect& src, const Rect& local, bool flipX, bool flipY, const Color& tint,
              QuadMemo& memo) {
  RenderDevice& d = Device();
  DrawList& draws = d.draws;
  // Uploads changed pixels first, as the calls would.
  SDL_Texture* gpu = TextureAccess::Gpu(tex);
  const SDL_Rect opaque = TextureAccess::OpaqueRect(tex);
  SDL_Rect clip{0, 0, 0, 0};
  const bool hasClip = draws.clip(clip);
  const size_t before = draws.recordedCount();
  if (before == 0 && !draws.recording()) {
    // Outside a recorded frame the calls are not kept: nothing to replay.
    memo.callsKept = false;
    DrawQuad(view, localToWorld, tex, src, local, flipX, flipY, tint);
    return;
  }
  if (memo.callsKept && SameView(memo, view, owner, version) && memo.tex == &tex && memo.gpu == gpu &&
      Same(memo.opaque, opaque) && Same(memo.src, src) && Same(memo.local, local) && memo.flipX == flipX &&
      memo.flipY == flipY && Same(memo.tint, tint) && memo.target == draws.target() && memo.hasClip == hasClip &&
      (!hasClip || Same(memo.clip, clip)) && memo.deviceW == d.width && memo.deviceH == d.height) {
    draws.Replay(memo.ops);
    return;
  }
  if (!SameView(memo, view, owner, version)) memo.scaleKept = false;
  memo.view = view.id;
  memo.owner = owner;
  memo.version = version;
  memo.tex = &tex;
  memo.gpu = gpu;
  memo.opaque = opaque;
  memo.src = src;
  memo.local = local;
  memo.flipX = flipX;
  memo.flipY = flipY;
  memo.tint = tint;
  memo.target = draws.target();
  memo.hasClip = hasClip;
  memo.clip = clip;
  memo.deviceW = d.width;
  memo.deviceH = d.height;
  memo.ops.clear();
  DrawQuad(view, localToWorld, tex, src, local, flipX, flipY, tint);
  draws.RecordedSince(before, memo.ops);
  memo.callsKept = view.id != 0;
}

}  // namespace engine::detail
