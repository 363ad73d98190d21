#pragma once
// Start-up and the main loop. Two backends: a window (SDL2 renderer, vsync,
// mouse and touch as pointers) and headless (software surface, silent audio,
// fixed 1/60 s frames).
#include <cstdint>
#include <string>

namespace engine {

struct EngineOptions {
  bool headless = true;
  int width = 1280;
  int height = 720;
  std::string dataDir;     // writable per-app folder; default $XDG_DATA_HOME/pelk-hospital
  std::string contentDir;  // packaged content; default PELK_CONTENT_DIR or ./content
  std::string logFile;
  uint32_t seed = 0;
  bool seedSet = false;
  std::string windowTitle = "Pelk Hospital";
};

namespace Engine {
// Initialises every engine module and the chosen backend. False (with a log
// line) when the window backend cannot start; callers may fall back to headless.
bool Init(const EngineOptions& opt);
void Shutdown();
bool IsInitialized();
bool IsHeadless();
const EngineOptions& Options();
// Runs one frame (headless: fixed 1/60 s; window: polls events, real time).
void Frame();
// Window loop until quit is requested, paced at the display's refresh.
int Run();
void RequestQuit();
bool QuitRequested();
// Module start-up hooks: each engine module registers its components and
// asset loaders here (called once by Init).
void RegisterEngineComponents();
}  // namespace Engine

}  // namespace engine
