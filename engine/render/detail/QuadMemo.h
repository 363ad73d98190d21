#pragma once
// What a renderer's quad turned into last time it was drawn: its pixel scale
// and the draw calls it made. While the view, the transform and every input
// of the quad are the same, the calls are recorded again as they were rather
// than worked out once more (a room of thousands of still things then costs
// little more than walking them). Private to engine/render.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/RenderView.h"

namespace engine {
class Texture2D;
}

namespace engine::detail {

struct QuadMemo {
  // Whose transform, at which change version, under which view.
  uint64_t view = 0;
  const void* owner = nullptr;
  unsigned version = 0;
  bool scaleKept = false;
  float pxPerLocal = 0;
  // The quad's inputs and the state the calls were made in.
  bool callsKept = false;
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
  std::vector<DrawOp> ops;
};

// PixelsPerLocalUnit, kept in `memo` while the view and the transform
// (`owner` at change `version`) stay the same.
float PixelsPerLocalUnit(const RenderView& view, const Matrix4x4& localToWorld, const void* owner, unsigned version,
                         QuadMemo& memo);
// DrawQuad; when nothing it reads changed since the call that filled `memo`,
// the calls that one made are recorded again.
void DrawQuad(const RenderView& view, const Matrix4x4& localToWorld, const void* owner, unsigned version,
              Texture2D& tex, const Rect& src, const Rect& local, bool flipX, bool flipY, const Color& tint,
              QuadMemo& memo);

}  // namespace engine::detail
