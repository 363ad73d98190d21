#pragma once
// What a renderer's quad turned into last time it was drawn: its pixel scale
// and the draw calls it made. While the view, the transform and every input
// of the quad are the same, the calls are recorded again as they were rather
// than worked out once more (a room of thousands of still things then costs
// little more than walking them). One memo per renderer. Private to
// engine/render.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/RenderView.h"

namespace engine {
class Texture2D;
}

namespace engine::detail {

// Everything a quad's calls are made from, besides the view and the transform.
struct QuadInputs {
  const Texture2D* tex = nullptr;
  SDL_Texture* gpu = nullptr;
  SDL_Rect opaque{0, 0, 0, 0};
  Rect src, local;
  bool flipX = false, flipY = false;
  Color tint;
  SDL_Texture* target = nullptr;
  bool hasClip = false;
  SDL_Rect clip{0, 0, 0, 0};
  int deviceW = 0, deviceH = 0;
  // Floats bit for bit: a value that only compares equal (0 and -0) is taken as new.
  bool Same(const QuadInputs& o) const;
};

struct QuadMemo {
  // Under which view, with the renderer's transform at which change version.
  uint64_t view = 0;
  unsigned version = 0;
  bool scaleKept = false;
  float pxPerLocal = 0;
  bool callsKept = false;
  QuadInputs inputs;
  std::vector<DrawOp> ops;
};

// PixelsPerLocalUnit, kept in `memo` while the view and the transform (at
// change `version`) stay the same.
float PixelsPerLocalUnit(const RenderView& view, const Matrix4x4& localToWorld, unsigned version, QuadMemo& memo);
// DrawQuad; when nothing it reads changed since the call that filled `memo`,
// the calls that one made are recorded again.
void DrawQuad(const RenderView& view, const Matrix4x4& localToWorld, unsigned version, Texture2D& tex, const Rect& src,
              const Rect& local, bool flipX, bool flipY, const Color& tint, QuadMemo& memo);

}  // namespace engine::detail
