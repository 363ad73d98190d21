// pelk-hospital: the game. In a window by default; --headless runs fixed
// 1/60 s frames with no display and silent audio, driven by --script or
// --frames.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/GameRegistration.h"
#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace {

// The scene the game opens with.
constexpr const char* kFirstScene = "SplashScene";

void Usage() {
  std::puts(
      "usage: pelk-hospital [--headless] [--data-dir DIR] [--size WxH] [--seed N] [--log FILE]\n"
      "                     [--script FILE] [--frames N] [--out DIR] [--content-dir DIR] [--scene NAME]");
}

// Both numbers must be read and lie in 1 to 16384: "1280x720" gives 1280 and 720, while "1280"
// yields one number and "0x720" a zero width, so both are refused. A refused text may already have
// changed w or h, so the caller must not go on with them.
bool ParseSize(const char* text, int& w, int& h) {
  return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
  engine::EngineOptions opt;
  opt.headless = false;
  std::string script, outDir, scene = kFirstScene;
  int frames = 600;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the value after the current option and moves i past it, so the loop does not read the
    // value as an option. If the option is the last argument, the process ends with code 2, as for
    // other usage errors.
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs %s\n", a.c_str(), what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--headless") opt.headless = true;
    else if (a == "--data-dir") opt.dataDir = next("a folder");
    else if (a == "--content-dir") opt.contentDir = next("a folder");
    else if (a == "--size") {
      if (!ParseSize(next("WxH"), opt.width, opt.height)) {
        std::fprintf(stderr, "--size needs WxH, for example 1280x720\n");
        return 2;
      }
    } else if (a == "--seed") {
      opt.seed = static_cast<uint32_t>(std::strtoul(next("a number"), nullptr, 10));
      // Tells an explicit seed of 0 apart from no seed at all. Text that is not a number also
      // parses as 0.
      opt.seedSet = true;
    } else if (a == "--log") opt.logFile = next("a file");
    else if (a == "--script") script = next("a file");
    else if (a == "--frames") frames = std::atoi(next("a number"));
    else if (a == "--out") outDir = next("a folder");
    else if (a == "--scene") scene = next("a scene name");
    else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      Usage();
      return 2;
    }
  }

  if (!engine::Engine::Init(opt)) {
    if (opt.headless) return 1;
    engine::Log::Warning("No window could be opened; running headless");
    // Changing the option, not just the retry, matters: the test further down then takes the
    // headless path, so a failed window ends up running the script or the frame count.
    opt.headless = true;
    if (!engine::Engine::Init(opt)) return 1;
  }
  // Must come before the load below, which needs the component types that the scene file names.
  game::RegisterGameComponents();
  engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);

  int rc = 0;
  if (opt.headless) {
    if (!script.empty()) {
      engine::ScriptRunner runner;
      runner.SetOutputDir(outDir);
      std::string error;
      if (!runner.RunFile(script, error)) {
        std::fprintf(stderr, "script failed: %s\n", error.c_str());
        engine::Log::Error("script failed: " + error);
        rc = 1;
      }
    } else {
      // The frame count applies only here; with a script it is ignored. The default of 600 frames
      // at 1/60 s is ten seconds of game time.
      for (int f = 0; f < frames && !engine::Engine::QuitRequested(); ++f) engine::Engine::Frame();
    }
  } else {
    rc = engine::Engine::Run();
  }
  // Reached after a failed script too, so the engine is shut down before the error code is
  // returned.
  engine::Engine::Shutdown();
  return rc;
}
