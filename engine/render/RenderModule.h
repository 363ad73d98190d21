#pragma once
// Start-up of engine/render: component types, sprite and texture loaders, and
// the frame's render hooks (cameras at order 0, the UI canvas at 100, Present
// at 1000).
namespace engine {

// Safe to call more than once.
void RegisterRenderModule();

namespace RenderModule {
// Draw every enabled camera now (render-texture cameras first, then by
// depth); a frame without a camera is cleared to black.
void RenderCameras();
}  // namespace RenderModule

}  // namespace engine
