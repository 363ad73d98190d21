#pragma once
// The UI module: registers the canvas and control components, the input
// module (pointer events), and the canvas drawing at FramePhase::Render
// order 100 (after the cameras, before the frame is shown). Idempotent.
namespace engine {
void RegisterUIModule();
}  // namespace engine
