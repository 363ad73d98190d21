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
// While something opaque covers the whole screen (a loading screen), cameras
// drawing to the screen are skipped: nothing they draw would be seen. UI
// canvases and render-texture cameras still draw. Cleared by a world reset.
void SetScreenCovered(bool covered);
bool screenCovered();
}  // namespace RenderModule

}  // namespace engine
