#pragma once
// The backend that owns the drawing surface: a resizable window with a vsync
// renderer, or a headless software surface. Both draw through the same calls
// (see Graphics.h), so a headless screenshot shows what the window would.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Texture2D;

namespace Display {
// Opens (or re-opens) the backend at w x h pixels. False with a log line when
// the window cannot be created; callers may fall back to headless.
bool Open(bool headless, int w, int h, const std::string& title);
void Close();
bool IsOpen();
bool IsHeadless();

// Start a frame: drawing goes to the screen, no clip.
void BeginFrame();
// Show what was drawn (a no-op headless apart from flushing).
void Present();

// Frames whose draw calls match the last frame's, with nothing they draw
// from changed, are not drawn or shown again (the last one stays on screen).
// On in a window, off headless unless set.
void SetSkipUnchangedFrames(bool skip);
bool SkipsUnchangedFrames();
// Frames drawn and shown, and frames skipped as unchanged, since Open.
int framesDrawn();
int framesSkipped();
// Pixels drawn in the last frame shown: the screen's area when it was drawn
// whole, less when only what changed was drawn again.
long long lastFrameRedrawnArea();
// Pixels the last frame shown wrote, by its calls' bounds within their clips
// (a pixel drawn twice counts twice).
long long lastFramePixelsWritten();
// Draws every frame whole, never only what changed (for comparisons).
void SetRedrawWhole(bool on);

// The window's display refresh in Hz; 60 when unknown or headless.
int RefreshRate();

// The current screen pixels; nullptr when nothing is open.
std::shared_ptr<Texture2D> CaptureScreen();
bool SaveScreenshot(const std::string& pngPath);

// Window backend: turn pending SDL events into pointer, key, quit, resize
// and pause events. Does nothing headless.
void PollEvents();
// Called with true when the window loses focus or is minimised, false when it
// comes back.
void SetPauseCallback(std::function<void(bool paused)> fn);
}  // namespace Display

}  // namespace engine
