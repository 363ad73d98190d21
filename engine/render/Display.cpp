/*
 * Puts the engine's picture on a screen and feeds window, touch and key events to the input and
 * pause code. Open sets up one of three outputs: a memory surface when headless, a window whose
 * renderer draws through a screen texture, or a window filled from a software-drawn surface. What
 * belongs to the output lives in the shared render device, whose generation rises when textures
 * made earlier are lost. BeginFrame must come before a frame's drawing and Present after it;
 * Present may skip a frame equal to the last. Close undoes whatever part of Open succeeded.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#if defined(__linux__)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine::Display {

namespace {
// Whether this machine's OpenGL is drawn by the CPU (Mesa's llvmpipe,
// softpipe or swrast: no graphics hardware, a virtual display). Asked in a
// short-lived child process, because a GL driver once loaded keeps its
// threads and tens of megabytes for the life of the process. False when
// unsure, or when the user picked a renderer (SDL_RENDER_DRIVER).
bool OpenGlDrawsOnTheCpu() {
#if defined(__linux__)
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
  int fds[2];
  if (pipe(fds) != 0) return false;
  // The child answers through the pipe and leaves by _exit, which runs none of the exit handlers
  // and flushes none of the buffered output it copied from the parent.
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      SDL_GLContext ctx = w ? SDL_GL_CreateContext(w) : nullptr;
      using GetString = const unsigned char* (*)(unsigned int);
      auto getString = ctx ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
      const unsigned char* gl = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
      if (gl) name = reinterpret_cast<const char*>(gl);
    }
    // Capped at 200 bytes, which fits in the pipe, so the write does not wait for a reader; the
    // parent reads only after the child has ended.
    if (!name.empty() && write(fds[1], name.data(), std::min<size_t>(name.size(), 200)) < 0) _exit(3);
    _exit(0);
  }
  // With the parent's write end closed, the read below meets end of file when the child wrote
  // nothing; left open, it would wait for ever.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return false;
  }
  int status = 0;
  bool done = false;
  for (int waited = 0; waited < 5000 && !done; waited += 5) {
    done = waitpid(pid, &status, WNOHANG) == pid;
    if (!done) SDL_Delay(5);
  }
  if (!done) {
    kill(pid, SIGKILL);
    // Waits for the killed child so that no zombie process is left.
    waitpid(pid, &status, 0);
    close(fds[0]);
    Log::Warning("Could not tell what draws OpenGL here: using it");
    return false;
  }
  char buf[256] = {};
  const ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  const std::string gl(buf, n > 0 ? static_cast<size_t>(n) : 0);
  if (gl.empty()) return false;
  Log::Info("OpenGL renderer: " + gl);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (gl.find(soft) != std::string::npos) return true;
#endif
  return false;
}

std::function<void(bool)> g_pause;
bool g_paused = false;
// Set only when Open started SDL's video part, so Close does not quit what a headless display
// never started.
bool g_videoInit = false;
bool g_softwareWindow = false;  // the window is drawn by SDL's software renderer
int g_skip = -1;  // skip unchanged frames: -1 in a window only, else as set
// SDL finger ids to pointer ids 0..9, lowest free slot first.
std::map<SDL_FingerID, int> g_fingers;

// Acts on changes only: minimising a window can bring both a minimise and a focus loss, and the
// callback hears of it once.
void SetPaused(bool p) {
  if (p == g_paused) return;
  g_paused = p;
  if (g_pause) g_pause(p);
}

// Window coordinates (top-left, points) to engine screen pixels (bottom-left).
Vector2 ToScreen(float wx, float wy) {
  auto& d = detail::Device();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(d.window, &ww, &wh);
  // Points and pixels differ on dense displays. In a 400 by 300 window with 800 by 600 pixels,
  // (100, 50) is scaled to (200, 100) and then flipped to (200, 500).
  float sx = ww > 0 ? static_cast<float>(d.width) / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? static_cast<float>(d.height) / static_cast<float>(wh) : 1.0f;
  return {wx * sx, static_cast<float>(d.height) - wy * sy};
}

// Gives a finger the lowest free pointer id and keeps it until the finger lifts: with 0 and 1
// held, lifting 0 makes 0 the next id handed out. A miss returns -2 because -1 is the mouse's id.
int FingerSlot(SDL_FingerID id, bool create) {
  if (auto it = g_fingers.find(id); it != g_fingers.end()) return it->second;
  if (!create) return -2;
  std::array<bool, 10> used{};
  for (auto& [fid, slot] : g_fingers) used[static_cast<size_t>(slot)] = true;
  for (int i = 0; i < 10; ++i)
    if (!used[static_cast<size_t>(i)]) {
      g_fingers[id] = i;
      return i;
    }
  return -2;  // more than ten fingers: ignore the rest
}

// Goes by physical key position, not by the character typed; text arrives on its own through
// SDL_TEXTINPUT. Keys left out become None, which PollEvents drops.
KeyCode MapKey(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK: return KeyCode::Back;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    case SDL_SCANCODE_F1: return KeyCode::F1;
    case SDL_SCANCODE_F12: return KeyCode::F12;
    default: return KeyCode::None;
  }
}

// The software window's screen: a surface of the window surface's size and a
// software renderer on it (made again, with every texture, when the size
// changes). False when either cannot be made.
bool MakeSoftwareScreen() {
  auto& d = detail::Device();
  SDL_Surface* window = SDL_GetWindowSurface(d.window);
  if (!window) return false;
  // The renderer draws into the old surface, so it goes first. Both pointers are overwritten
  // below, so a failure there leaves none pointing to freed memory.
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.surface) SDL_FreeSurface(d.surface);
  d.surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, window->w), std::max(1, window->h), 32,
                                             SDL_PIXELFORMAT_RGBA32);
  d.renderer = d.surface ? SDL_CreateSoftwareRenderer(d.surface) : nullptr;
  if (!d.renderer) return false;
  // Makes Present's blit copy the pixels as they are instead of blending them by alpha over the
  // window's old picture.
  SDL_SetSurfaceBlendMode(d.surface, SDL_BLENDMODE_NONE);
  d.width = d.surface->w;
  d.height = d.surface->h;
  return true;
}

void HandleWindowEvent(const SDL_WindowEvent& w) {
  auto& d = detail::Device();
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (d.surface) {
        // Textures belonged to the renderer made for the old size.
        d.draws.MarkChanged();
        const bool made = MakeSoftwareScreen();
        // Raised even when remaking failed, because the old renderer and its textures may already
        // be gone by then.
        ++d.generation;
        if (!made) {
          Log::Error(std::string("Could not make the window's software screen again: ") + SDL_GetError());
          Engine::RequestQuit();
          break;
        }
        // A new renderer starts without blending, so this has to be set again, as Open does.
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
        Screen::SetSize(d.width, d.height);
      } else if (detail::RecreateScreenTexture()) {
        Screen::SetSize(d.width, d.height);
      }
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
      d.draws.MarkChanged();  // the window may have lost what it showed
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
    case SDL_WINDOWEVENT_RESTORED:
      d.draws.MarkChanged();
      SetPaused(false);
      break;
    default: break;
  }
}
}  // namespace

bool Open(bool headless, int w, int h, const std::string& title) {
  // Closing first lets Open be called on an open display, as BeginFrame does. It also resets the
  // device, so nothing may be stored in it before this line.
  Close();
  auto& d = detail::Device();
  w = std::max(1, w);
  h = std::max(1, h);
  d.headless = headless;
  if (headless) {
    d.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    d.renderer = d.surface ? SDL_CreateSoftwareRenderer(d.surface) : nullptr;
    if (!d.renderer) {
      Log::Error(std::string("Headless display failed: ") + SDL_GetError());
      Close();
      return false;
    }
    d.width = w;
    d.height = h;
  } else {
    // One pointer per touch: no mouse events made from touches, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Makes Android's back button arrive as the AC_BACK key that MapKey knows, instead of leaving
    // the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // OpenGL drawn by the CPU costs more than our own software drawing onto
    // the window's shared-memory surface, in time and in memory.
    static const bool softGl = OpenGlDrawsOnTheCpu();
    // The probe runs once and its answer is kept for the life of the process, so reopening a
    // window does not fork again.
    g_softwareWindow = softGl;
    if (g_softwareWindow) {
      Log::Info("OpenGL is drawn by the CPU here: the window is drawn in software");
      // Stops SDL from backing the window surface with an accelerated renderer, which would bring
      // OpenGL in again.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
      return false;
    }
    g_videoInit = true;
    d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!d.window) {
      Log::Error(std::string("Could not open a window: ") + SDL_GetError());
      Close();
      return false;
    }
    if (g_softwareWindow) {
      // Drawn as headless, onto a surface of our own (so our own copies reach
      // it), and copied into the window's surface where it changed.
      if (!MakeSoftwareScreen()) {
        Log::Error(std::string("Could not make the window's software screen: ") + SDL_GetError());
        Close();
        return false;
      }
    } else {
      d.renderer = SDL_CreateRenderer(d.window, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    // The software window already has its renderer here, so this fallback serves only the
    // accelerated path.
    if (!d.renderer) {
      if (!g_softwareWindow) Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "), using software");
      d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!d.renderer) {
      Log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
      Close();
      return false;
    }
    ++d.generation;
    if (!d.surface && !detail::RecreateScreenTexture()) {
      Close();
      return false;
    }
  }
  ++d.generation;
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
  Screen::SetSize(d.width, d.height);
  g_paused = false;
  g_fingers.clear();
  d.target = nullptr;
  detail::BindTarget();
  d.draws.Clear(SDL_Color{0, 0, 0, 255});
  return true;
}

void Close() {
  auto& d = detail::Device();
  if (d.window)
    Log::Info("Window frames: " + std::to_string(d.framesDrawn) + " drawn, " + std::to_string(d.framesSkipped) +
              " unchanged and skipped");
  // Every texture made on this renderer dies with it; the bump tells their owners.
  if (d.screenTex) SDL_DestroyTexture(d.screenTex);
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.window) SDL_DestroyWindow(d.window);
  if (d.surface) SDL_FreeSurface(d.surface);
  // The count outlives the reset. Starting again from 0, a new device could reach the number an
  // old texture was made under, and that texture would pass for a live one.
  const int gen = d.generation + 1;
  d = detail::RenderDevice{};
  d.generation = gen;
  if (g_videoInit) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    g_videoInit = false;
  }
  g_fingers.clear();
}

bool IsOpen() { return detail::DeviceReady(); }
bool IsHeadless() { return detail::Device().headless; }

void BeginFrame() {
  auto& d = detail::Device();
  // Headless, the surface follows Screen::SetSize so what is drawn matches
  // the coordinates cameras and pointers use.
  if (d.renderer && d.headless && (Screen::width() != d.width || Screen::height() != d.height)) {
    // Goes through Close, so textures must be made again and the frame counters restart at 0.
    Open(true, Screen::width(), Screen::height(), "");
    return;
  }
  d.target = nullptr;
  d.draws.Begin();
  detail::BindTarget();
}

void Present() {
  auto& d = detail::Device();
  if (!d.renderer) return;
  if (!d.draws.End(SkipsUnchangedFrames())) {
    ++d.framesSkipped;  // the same as the last frame, which is still showing
    return;
  }
  ++d.framesDrawn;
  if (d.headless) {
    SDL_RenderPresent(d.renderer);
    return;
  }
  // SDL may hold drawing commands back in a batch, so they are flushed before the blit reads the
  // surface.
  if (d.surface) {
    // The software window: our screen into the window's, where it changed.
    SDL_RenderFlush(d.renderer);
    SDL_Surface* window = SDL_GetWindowSurface(d.window);
    if (!window) return;
    const std::vector<SDL_Rect>& regions = d.draws.lastRegions();
    // With no list of regions, or while the window surface's size differs from ours, the whole
    // picture is copied.
    if (regions.empty() || window->w != d.width || window->h != d.height) {
      SDL_BlitSurface(d.surface, nullptr, window, nullptr);
      SDL_UpdateWindowSurface(d.window);
      return;
    }
    for (const SDL_Rect& r : regions) {
      // A copy, because SDL_BlitSurface writes the clipped rectangle back into its destination
      // argument, and the regions are needed unchanged below.
      SDL_Rect at = r;
      SDL_BlitSurface(d.surface, &r, window, &at);
    }
    SDL_UpdateWindowSurfaceRects(d.window, regions.data(), static_cast<int>(regions.size()));
    return;
  }
  // The frame was drawn into the screen texture, which keeps its picture between frames; a
  // window's back buffer need not after a present. The clip is lifted so that the copy covers the
  // whole window, and BindTarget then returns drawing to the device's target.
  SDL_SetRenderTarget(d.renderer, nullptr);
  SDL_RenderSetClipRect(d.renderer, nullptr);
  SDL_RenderCopy(d.renderer, d.screenTex, nullptr, nullptr);
  SDL_RenderPresent(d.renderer);
  detail::BindTarget();
}

void SetSkipUnchangedFrames(bool skip) { g_skip = skip ? 1 : 0; }
bool SkipsUnchangedFrames() { return g_skip < 0 ? !detail::Device().headless : g_skip == 1; }
int framesDrawn() { return detail::Device().framesDrawn; }
int framesSkipped() { return detail::Device().framesSkipped; }
long long lastFrameRedrawnArea() { return detail::Device().draws.redrawnArea(); }
long long lastFramePixelsWritten() { return detail::Device().draws.pixelsWritten(); }
void SetRedrawWhole(bool on) { detail::Device().draws.SetRedrawWhole(on); }

int RefreshRate() {
  auto& d = detail::Device();
  SDL_DisplayMode mode{};
  if (d.headless || !d.window) return 60;
  const int index = SDL_GetWindowDisplayIndex(d.window);
  if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

std::shared_ptr<Texture2D> CaptureScreen() {
  auto& d = detail::Device();
  if (!d.renderer) return nullptr;
  // The capture reads the screen even in the middle of drawing to a render texture, so the current
  // target is put back afterwards, also when the read failed.
  RenderTexture* saved = d.target;
  d.target = nullptr;
  detail::BindTarget();
  std::vector<Color32> rows = detail::ReadTargetPixels(SDL_Rect{0, 0, d.width, d.height});
  d.target = saved;
  detail::BindTarget();
  if (rows.empty()) return nullptr;
  auto tex = std::make_shared<Texture2D>(d.width, d.height);
  detail::TextureAccess::SetTopDown(*tex, rows.data(), d.width, d.height);
  return tex;
}

bool SaveScreenshot(const std::string& pngPath) {
  auto tex = CaptureScreen();
  if (!tex) {
    Log::Error("Screenshot " + pngPath + ": no display is open");
    return false;
  }
  // Screenshots are what the viewer saw: opaque.
  auto px = tex->GetPixels32();
  for (auto& p : px) p.a = 255;
  tex->SetPixels32(px);
  std::vector<uint8_t> png = tex->EncodeToPNG();
  if (png.empty()) return false;
  SDL_RWops* rw = SDL_RWFromFile(pngPath.c_str(), "wb");
  if (!rw) {
    Log::Error("Screenshot " + pngPath + ": " + SDL_GetError());
    return false;
  }
  // With an item size of 1 the result counts bytes, so a write cut short by a full disk shows up
  // here.
  const bool ok = SDL_RWwrite(rw, png.data(), 1, png.size()) == png.size();
  SDL_RWclose(rw);
  if (!ok) Log::Error("Screenshot " + pngPath + ": write failed");
  return ok;
}

void PollEvents() {
  auto& d = detail::Device();
  if (d.headless || !d.window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Engine::RequestQuit(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
      case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
      case SDL_RENDER_TARGETS_RESET:
        d.draws.MarkChanged();  // what was drawn into target textures is gone
        break;
      case SDL_RENDER_DEVICE_RESET:
        // Textures are gone with the device; cached ones re-upload on next use.
        ++d.generation;
        detail::RecreateScreenTexture();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Mouse events SDL made from a touch are dropped, as the finger events below report the
        // same touch; otherwise one finger would count as two pointers.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::PointerDown(-1, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::PointerUp(-1, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::PointerMove(-1, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Only a finger going down may claim a slot. An eleventh finger stays ignored as it moves,
        // even after a slot comes free, so no pointer moves without having gone down.
        const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (slot < 0) break;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(d.window, &ww, &wh);
        // SDL gives finger positions as 0..1 of the window, so they become points first: 0.5 in a
        // window 400 wide is 200.
        Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        if (e.type == SDL_FINGERDOWN) Input::PointerDown(slot, p);
        else if (e.type == SDL_FINGERMOTION) Input::PointerMove(slot, p);
        else {
          Input::PointerUp(slot, p);
          g_fingers.erase(e.tfinger.fingerId);
        }
        break;
      }
      case SDL_KEYDOWN: {
        KeyCode k = MapKey(e.key.keysym.scancode);
        // Held keys repeat only where repeating means something (editing, moving).
        const bool repeats = k == KeyCode::Backspace || k == KeyCode::Left || k == KeyCode::Right ||
                             k == KeyCode::Up || k == KeyCode::Down;
        if (k != KeyCode::None && (!e.key.repeat || repeats)) Input::KeyDown(k);
        break;
      }
      case SDL_KEYUP: {
        KeyCode k = MapKey(e.key.keysym.scancode);
        if (k != KeyCode::None) Input::KeyUp(k);
        break;
      }
      case SDL_TEXTINPUT: Input::TextInput(e.text.text); break;
      default: break;
    }
  }
}

// The callback hears of later changes only; if the display is already paused, it is not called
// now.
void SetPauseCallback(std::function<void(bool)> fn) { g_pause = std::move(fn); }

}  // namespace engine::Display
