/*
 * Starts the engine, steps the world once a frame and takes it down again, all through one
 * file-wide state. Init sets the log, folders, random seed and screen size before it registers the
 * modules and opens the display. Run then calls Frame until the quit flag is set and sends the
 * world its last pause and quit. Shutdown does nothing unless an Init got to its end.
 */
#include "engine/app/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/FramePacer.h"
#include "engine/core/BezierPath.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/app/DemoDrag.h"
#include "engine/app/DemoTapCounter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

// Each module installs its components, asset loaders and frame hooks.
void RegisterTweenModule();
void RegisterPhysicsModule();
void RegisterRenderModule();
void RegisterUIModule();
void RegisterPlatformModule();
void RegisterAudioModule();
void RegisterAnimModule();
void RegisterInputModule();
namespace Audio {
bool Init(bool silent);
void Shutdown();
}  // namespace Audio

namespace {
struct EngineState {
  bool initialized = false;
  bool quit = false;
  EngineOptions options;
  std::chrono::steady_clock::time_point last;
  bool registered = false;
} g;

void RegisterSceneModule() {
  Assets::RegisterLoader<Prefab>([](const std::string& key) -> std::shared_ptr<Prefab> {
    auto j = SceneLoader::ReadContentJson(key);
    if (!j.is_object()) return nullptr;
    return std::make_shared<Prefab>(std::move(j));
  });
}
}  // namespace

void Engine::RegisterEngineComponents() {
  // The flag is never cleared, not even by Shutdown, so an Init after a Shutdown doesn't register
  // everything a second time.
  if (g.registered) return;
  g.registered = true;
  RegisterPlatformModule();
  RegisterSceneModule();
  RegisterTweenModule();
  RegisterPhysicsModule();
  RegisterRenderModule();
  RegisterInputModule();
  RegisterUIModule();
  RegisterAudioModule();
  RegisterAnimModule();
  ComponentRegistry::Register<BezierPath>();
  ComponentRegistry::Register<DemoDrag>();
  ComponentRegistry::Register<DemoTapCounter>();
}

bool Engine::Init(const EngineOptions& opt) {
  g.options = opt;
  g.quit = false;
  if (!opt.logFile.empty()) Log::SetFile(opt.logFile);
  Paths::SetDataDir(opt.dataDir);
  Paths::SetContentDir(opt.contentDir);
  // Unless the caller sets a seed, each Init starts from the same one, so random draws can be
  // repeated from run to run.
  Random::InitState(opt.seedSet ? opt.seed : 12345u);
  Screen::SetSize(opt.width, opt.height);
  RegisterEngineComponents();
  if (!Display::Open(opt.headless, opt.width, opt.height, opt.windowTitle)) {
    Log::Error("The window could not be opened");
    return false;
  }
  Display::SetPauseCallback([](bool paused) { World::Get().SendApplicationPause(paused); });
  // The result is dropped on purpose: a missing sound device doesn't stop the start.
  Audio::Init(opt.headless);
  g.initialized = true;
  // Taken after the slow start-up work, so the first frame's time step leaves that work out.
  g.last = std::chrono::steady_clock::now();
  return true;
}

void Engine::Shutdown() {
  if (!g.initialized) return;
  // Saves preferences and joins the HTTP worker before the objects go.
  ShutdownPlatformModule();
  World::Get().Reset();
  Audio::Shutdown();
  Display::Close();
  g.initialized = false;
}

bool Engine::IsInitialized() { return g.initialized; }
bool Engine::IsHeadless() { return g.options.headless; }
const EngineOptions& Engine::Options() { return g.options; }

void Engine::Frame() {
  if (g.options.headless) {
    World::Get().Step(1.0f / 60.0f);
    return;
  }
  Display::PollEvents();
  auto now = std::chrono::steady_clock::now();
  float dt = std::chrono::duration<float>(now - g.last).count();
  // Stores the real time, not the clamped step, so time over the limit is dropped: after a 2 s
  // stall the world moves on 0.1 s and the next frame is normal again.
  g.last = now;
  // A stall (debugger, drag of the window) must not throw objects across the room.
  dt = std::clamp(dt, 0.0f, 0.1f);
  World::Get().Step(dt);
}

int Engine::Run() {
  // Sleep out the rest of each frame: vsync alone does not hold every window.
  FramePacer pacer(Display::RefreshRate());
  while (!g.quit) {
    Frame();
    // Asked after the frame's work, so only the rest of the beat is slept: at 60 Hz, once the beat
    // runs, 10 ms of work leaves about 6.7 ms.
    const auto wait = pacer.Wait(std::chrono::steady_clock::now());
    if (wait > std::chrono::steady_clock::duration::zero()) std::this_thread::sleep_for(wait);
  }
  // A closed window is the app going away: a pause first, as a phone sends.
  World::Get().SendApplicationPause(true);
  World::Get().SendApplicationQuit();
  return 0;
}

void Engine::RequestQuit() { g.quit = true; }
bool Engine::QuitRequested() { return g.quit; }

}  // namespace engine
