// The real game headless at 1280x720, as the driver runs it: start-up to the
// town map, a town map frame, the play zoom, a steady Clinic frame, a Clinic
// frame while a character is dragged, the character creator opened from the
// Clinic's palette and one slot picture, steady and drag frames of other
// rooms, a whole Jukebar frame against a plain blend of as many pixels, and
// the load of a 1,000-item room and a frame of a 5,000-item one. Run them in
// one process, in this order; the counters give the memory held (MB): "rssMB"
// the resident set now, "peakMB" its high-water mark.
//   targets: steady room frames under 1 ms on average, none over 4 ms
//   ("maxMs"); drag frames under 4 ms; the 5,000-item room under 3 ms; the
//   whole Jukebar frame within 5 times the plain blend ("plainBlendRatio").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "BenchGame.h"
#include "foundation/GameManager.h"
#include "services/rateus/VuzozaRazAraz.h"
#include "app/GameRegistration.h"
#include "core/IInputSystem.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "creators/character/CharacterCreator.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"

// The game's own namespace, apart from this file's Game driver.
namespace creator = ::Game;

namespace {

using nlohmann::json;

double StatusMB(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string k = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(k, 0) == 0) return std::stod(line.substr(k.size())) / 1024.0;  // kB
  return 0;
}

void Counters(benchmark::State& state) {
  state.counters["rssMB"] = StatusMB("VmRSS");
  state.counters["peakMB"] = StatusMB("VmHWM");
  const json dump = engine::ScriptRunner::Dump();
  if (dump.contains("rasterCacheBytes"))
    state.counters["rasterCacheMB"] = dump["rasterCacheBytes"].get<double>() / (1024.0 * 1024.0);
}

struct Game {
  std::string dataDir;
  bool started = false;

  bool Run(const json& steps) {
    engine::ScriptRunner runner;
    std::string error;
    if (runner.Run(steps, error)) return true;
    std::fprintf(stderr, "bench script failed: %s\n", error.c_str());
    return false;
  }
  // Boots the game to the town map (zoomed out, as on first arrival).
  bool Start() {
    if (started) return true;
    engine::Log::SetConsole(getenv("PELK_BENCH_LOG") != nullptr);
    dataDir = (std::filesystem::temp_directory_path() / "pelk-bench-game").string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::EngineOptions opt;
    opt.headless = true;
    opt.width = 1280;
    opt.height = 720;
    opt.dataDir = dataDir;
    opt.seed = 1;  // the same room every run
    opt.seedSet = true;
    if (!engine::Engine::Init(opt)) return false;
    game::RegisterGameComponents();
    // A family that rated the game already: no rating question comes up
    // minutes into the runs to stand between a tap and what it opens.
    ::Game::VuzozaRazAraz::SetRated(true);
    engine::SceneManager::LoadSceneAsync("SplashScene", engine::LoadSceneMode::Single);
    started = Run(json::parse(R"([{"wait_scene": "LevelSelectionScene", "timeout": 30}, {"seconds": 1}])"));
    return started;
  }
  bool PressPlay() { return Run(json::parse(R"([{"tap_object": "PlayButton"}])")); }
  bool Back() { return Run(json::parse(R"([{"key": "back"}])")); }
  bool OpenClinic() {
    // The first zoom in may greet with the new-content popup over the town.
    if (engine::ScriptRunner::FindActive("CloseNewContent") &&
        !Run(json::parse(R"([{"tap_object": "CloseNewContent"}, {"seconds": 1}])")))
      return false;
    return Run(json::parse(R"([{"tap_object": "Clinic"}, {"wait_scene": "Clinic", "timeout": 120}])"));
  }
  // From start-up into the Clinic, played 4 s before and left 3 s to settle.
  bool OpenClinicSettled() {
    return Start() && PressPlay() && Run(json::parse(R"([{"seconds": 4}])")) && OpenClinic() &&
           Run(json::parse(R"([{"seconds": 3}])"));
  }
  // A shipped room opened as the town map opens it, left 3 s to settle.
  bool OpenRoom(const std::string& scene) {
    if (!Start()) return false;
    ::Game::GameManager::LoadScene(scene, {{"sceneId", "premade_rooms/" + scene},
                                         {"slotID", "premade_rooms/"},
                                         {"playMode", true},
                                         {"townName", "Hospital"},
                                         {"worldName", scene},
                                         {"nextSceneType", "GAME_SCENE"}});
    return Run(json{{{"wait_scene", scene}, {"timeout", 120}}, {{"seconds", 3}}});
  }
  // Back to the town map. A popup that came up meanwhile takes the first
  // press, so the child presses again.
  bool LeaveToTown() {
    for (int press = 0; press < 3; ++press) {
      engine::ScriptRunner runner;
      std::string error;
      if (runner.Run(json::parse(R"([{"key": "back"}, {"wait_scene": "LevelSelectionScene", "timeout": 20}])"), error))
        return Run(json::parse(R"([{"seconds": 2}])"));
    }
    std::fprintf(stderr, "bench: three presses of back did not reach the town map\n");
    return false;
  }
};

Game& TheGame() {
  static Game g;
  return g;
}

void BM_GameStartToTownMap(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!TheGame().Start()) {
      state.SkipWithError("the game did not reach the town map");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  Counters(state);
}
BENCHMARK(BM_GameStartToTownMap)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TownMapFrame(benchmark::State& state) {
  if (!TheGame().Start()) {
    state.SkipWithError("no game");
    return;
  }
  for (auto _ : state) engine::Engine::Frame();
  Counters(state);
}
BENCHMARK(BM_TownMapFrame)->Unit(benchmark::kMillisecond);

// The play button's zoom into the town: 90 frames from the tap.
void BM_TownZoom(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.Start()) {
    state.SkipWithError("no game");
    return;
  }
  for (auto _ : state) {
    g.PressPlay();
    for (int i = 0; i < 90; ++i) engine::Engine::Frame();
    state.PauseTiming();
    g.Back();  // zooms out again
    g.Run(json::parse(R"([{"seconds": 2}])"));
    state.ResumeTiming();
  }
  Counters(state);
}
BENCHMARK(BM_TownZoom)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ClinicFrame(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.OpenClinicSettled()) {
    state.SkipWithError("the Clinic did not open");
    return;
  }
  for (auto _ : state) engine::Engine::Frame();
  Counters(state);
  g.LeaveToTown();
}
BENCHMARK(BM_ClinicFrame)->Unit(benchmark::kMillisecond);

// Where an adult standing in the Clinic is on screen (pixels from the bottom
// left, at the feet): one of the room's own, not a palette's, nor one seated
// or in bed. `name` is set to the first found, then only that one is looked for.
bool StandingAdultOnScreen(std::string& name, engine::Vector2& out) {
  const json dump = engine::ScriptRunner::Dump();
  for (const json& top : dump["objects"]) {
    if (top.value("name", "") != "Clinic" || !top.contains("children")) continue;
    for (const json& n : top["children"]) {
      const std::string it = n.value("name", "");
      if ((name.empty() ? it == "Boy" || it == "Girl" || it == "Pregnant" : it == name) && n.value("active", false) &&
          n.contains("screen")) {
        name = it;
        out = {n["screen"][0].get<float>(), n["screen"][1].get<float>()};
        return true;
      }
    }
  }
  return false;
}

// A Clinic frame while the child drags an adult back and forth: what moves is
// drawn again, the rest of the screen stands. "redrawnShare" is the part of
// the screen drawn a frame, on average.
void BM_ClinicDragFrame(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.OpenClinicSettled()) {
    state.SkipWithError("the Clinic did not open");
    return;
  }
  std::string adult;
  engine::Vector2 feet;
  if (!StandingAdultOnScreen(adult, feet)) {
    state.SkipWithError("no one stands in the Clinic");
    return;
  }
  const engine::Vector2 grip = feet + engine::Vector2(0, 56);  // the chest
  engine::Input::PointerDown(0, grip);
  for (int i = 0; i < 30; ++i) engine::Engine::Frame();
  engine::Input::PointerMove(0, grip + engine::Vector2(100, 0));
  for (int i = 0; i < 10; ++i) engine::Engine::Frame();
  engine::Vector2 held;
  if (!StandingAdultOnScreen(adult, held) || held.x - feet.x < 50) {
    engine::Input::PointerUp(0, grip);
    state.SkipWithError("the adult was not picked up");
    return;
  }
  double redrawn = 0;
  int frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++ % 120) / 120.0f;
    const float dx = 300.0f * (t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t);
    engine::Input::PointerMove(0, grip + engine::Vector2(dx, 40.0f * t));
    engine::Engine::Frame();
    redrawn += static_cast<double>(engine::Display::lastFrameRedrawnArea());
  }
  engine::Input::PointerUp(0, grip);
  state.counters["redrawnShare"] = redrawn / std::max(1, frame) / (1280.0 * 720.0);
  Counters(state);
  g.Run(json::parse(R"([{"seconds": 1}])"));
  g.LeaveToTown();
}
BENCHMARK(BM_ClinicDragFrame)->Unit(benchmark::kMillisecond);

// The character creator from the Clinic: the Clinic's load from the town map
// (counter "clinicLoadMs"), then wall time from the tap on the palette's
// silhouette until the creator's slot lists take taps.
creator::CharacterCreatorInteractiveSystem* CreatorOnScreen() {
  engine::Scene* s = engine::SceneManager::GetActiveScene();
  if (!s) return nullptr;
  for (engine::SceneObject* root : s->GetRootGameObjects())
    if (auto* c = root->GetComponentInChildren<creator::CharacterCreatorInteractiveSystem>(true)) return c;
  return nullptr;
}

void BM_CreatorOpenFromSilhouette(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.Start()) {
    state.SkipWithError("no game");
    return;
  }
  double clinicMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // After the Clinic benchmarks the game stands in the Clinic; run alone it
    // is on the town map, not yet zoomed in.
    if (bench::SceneReady("Clinic")) g.LeaveToTown();
    else if (!g.PressPlay() || !g.Run(json::parse(R"([{"seconds": 4}])"))) state.SkipWithError("no play zoom");
    const auto c0 = std::chrono::steady_clock::now();
    if (!g.OpenClinic()) {
      state.SkipWithError("the Clinic did not open");
      return;
    }
    clinicMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - c0).count();
    if (!g.Run(json::parse(R"([{"seconds": 1}, {"tap_object": "ToggleButton"}, {"seconds": 1},
                              {"tap_object": "Category_creator"}, {"seconds": 0.5}])"))) {
      state.SkipWithError("the palette's creator tab did not open");
      return;
    }
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    if (!g.Run(json::parse(R"([{"tap_object": "CreatorSilhouette"}, {"wait_scene": "CharacterCreator", "timeout": 60}])")) ||
        !bench::RunUntil([] { return CreatorOnScreen() && CreatorOnScreen()->isReady; }, 3600)) {
      state.SkipWithError("the creator did not open");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["clinicLoadMs"] = clinicMs;
  Counters(state);
}
BENCHMARK(BM_CreatorOpenFromSilhouette)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One slot picture: the character camera rendered off screen, read back,
// encoded as PNG and written, with the editor open on a new slot.
void BM_CreatorSlotPicture(benchmark::State& state) {
  Game& g = TheGame();
  creator::CharacterCreatorInteractiveSystem* creator = CreatorOnScreen();
  if (!creator || !g.Run(json::parse(R"([{"seconds": 1}, {"tap_object": "SlotCell_0"}, {"seconds": 1.5}])")) || !creator->isCreatorOpen) {
    state.SkipWithError("no creator editor open");
    return;
  }
  creator::CharacterCreator* editor = creator->characterCreator.get();
  for (auto _ : state) {
    auto picture = editor->TakeScreenShot();
    benchmark::DoNotOptimize(picture);
  }
  Counters(state);
  // Back to the town map for the benchmarks after.
  g.Run(json::parse(R"([{"key": "back"}, {"seconds": 1}, {"key": "back"}, {"wait_scene": "Clinic", "timeout": 60}])"));
  g.LeaveToTown();
}
BENCHMARK(BM_CreatorSlotPicture)->Iterations(20)->Unit(benchmark::kMillisecond);
// Times frames one by one: the worst, the median, the share of the screen
// drawn again and the screens of pixels written, on average.
struct FrameStats {
  double worstMs = 0, redrawn = 0, written = 0;
  int frames = 0;
  std::vector<double> ms;  // each frame's time, for the median
  void Frame() {
    const auto t0 = std::chrono::steady_clock::now();
    engine::Engine::Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    worstMs = std::max(worstMs, ms.back());
    redrawn += static_cast<double>(engine::Display::lastFrameRedrawnArea());
    written += static_cast<double>(engine::Display::lastFramePixelsWritten());
    ++frames;
  }
  void Report(benchmark::State& state) const {
    const double screen = 1280.0 * 720.0, n = std::max(1, frames);
    state.counters["maxMs"] = worstMs;
    // On a shared machine the mean takes in other work's bursts; the median
    // is the frame's own cost.
    std::vector<double> sorted = ms;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    if (!sorted.empty()) state.counters["medianMs"] = sorted[sorted.size() / 2];
    state.counters["redrawnShare"] = redrawn / n / screen;
    state.counters["screensWritten"] = written / n / screen;
  }
};

// A steady frame of a shipped room: its characters idle, nothing touched.
void BM_RoomFrame(benchmark::State& state, const char* scene) {
  Game& g = TheGame();
  if (!g.OpenRoom(scene)) {
    state.SkipWithError("the room did not open");
    return;
  }
  FrameStats stats;
  for (auto _ : state) stats.Frame();
  stats.Report(state);
  Counters(state);
  g.LeaveToTown();
}
BENCHMARK_CAPTURE(BM_RoomFrame, Clinic, "Clinic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, ModernHome01, "ModernHome01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, Jukebar, "Jukebar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, GroundFloor, "GroundFloor")->Unit(benchmark::kMillisecond);

// Where a character of the room's own (a direct child of its root, not a
// palette's) stands on screen, at the feet; `name` as for StandingAdultOnScreen.
bool RoomCharacterOnScreen(const std::string& scene, std::string& name, engine::Vector2& out) {
  const json dump = engine::ScriptRunner::Dump();
  for (const json& top : dump["objects"]) {
    if (top.value("name", "") != scene || !top.contains("children")) continue;
    for (const json& n : top["children"]) {
      const std::string it = n.value("name", "");
      if (!n.value("active", false) || !n.contains("screen") || (!name.empty() && it != name)) continue;
      const json& comps = n["components"];
      if (std::find(comps.begin(), comps.end(), "CharacterBehaviour") == comps.end()) continue;
      const engine::Vector2 p{n["screen"][0].get<float>(), n["screen"][1].get<float>()};
      if (p.x < 40 || p.x > 1200 || p.y < 0 || p.y > 560) continue;  // clear of the buttons at the edges
      name = it;
      out = p;
      return true;
    }
  }
  return false;
}

// A frame of a shipped room while the child drags one of its characters back
// and forth towards the middle of the screen, as BM_ClinicDragFrame.
void BM_RoomDragFrame(benchmark::State& state, const char* scene) {
  Game& g = TheGame();
  if (!g.OpenRoom(scene)) {
    state.SkipWithError("the room did not open");
    return;
  }
  std::string who;
  engine::Vector2 feet;
  if (!RoomCharacterOnScreen(scene, who, feet)) {
    state.SkipWithError("no character of the room's own on screen");
    g.LeaveToTown();
    return;
  }
  // Grip the character where nothing stands in front of it (a lamp, a cupboard).
  engine::Vector2 grip = feet + engine::Vector2(0, 56);
  if (auto* sys = Core::InteractiveSystem::Current()) {
    for (float up : {56.0f, 80.0f, 100.0f, 30.0f, 120.0f}) {
      const auto under = sys->Input().OverlappingListeners(sys->Input().ToWorld(feet + engine::Vector2(0, up)));
      if (!under.empty() && under.front()->GetName() == who) {
        grip = feet + engine::Vector2(0, up);
        break;
      }
    }
  }
  const float way = feet.x > 640 ? -1.0f : 1.0f;
  engine::Input::PointerDown(0, grip);
  for (int i = 0; i < 30; ++i) engine::Engine::Frame();
  engine::Input::PointerMove(0, grip + engine::Vector2(100 * way, 0));
  for (int i = 0; i < 10; ++i) engine::Engine::Frame();
  engine::Vector2 held;
  if (!RoomCharacterOnScreen(scene, who, held) || (held.x - feet.x) * way < 50) {
    engine::Input::PointerUp(0, grip);
    state.SkipWithError(("the character was not picked up: " + who + " at " + std::to_string(int(feet.x)) + "," +
                         std::to_string(int(feet.y))).c_str());
    g.LeaveToTown();
    return;
  }
  FrameStats stats;
  int frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++ % 120) / 120.0f;
    const float dx = 300.0f * (t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t);
    engine::Input::PointerMove(0, grip + engine::Vector2(dx * way, 40.0f * t));
    stats.Frame();
  }
  // Put the character down where it was, so the next run finds it as this one did.
  engine::Input::PointerMove(0, grip);
  for (int i = 0; i < 10; ++i) engine::Engine::Frame();
  engine::Input::PointerUp(0, grip);
  stats.Report(state);
  state.SetLabel(who);
  Counters(state);
  g.Run(json::parse(R"([{"seconds": 1}])"));
  g.LeaveToTown();
}
BENCHMARK_CAPTURE(BM_RoomDragFrame, ModernHome01, "ModernHome01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomDragFrame, Jukebar, "Jukebar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomDragFrame, GroundFloor, "GroundFloor")->Unit(benchmark::kMillisecond);

// What the machine does per pixel at best: a source-over blend of straight
// alpha pixels, four at a time in 16-bit lanes.
void PlainBlend(const uint32_t* src, uint32_t* dst, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
  auto blend2 = [&](__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i], a = s >> 24, na = 255 - a;
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
      const uint32_t x = ((s >> c) & 255) * a + ((d >> c) & 255) * na;
      out |= ((x + 1 + (x >> 8)) >> 8) << c;
    }
    dst[i] = out;
  }
}

// The same count of pixels, blended in screen-sized passes.
double PlainBlendMs(double pixels) {
  const size_t screen = 1280u * 720u;
  static std::vector<uint32_t> src(screen), dst(screen);
  for (size_t i = 0; i < screen; ++i) src[i] = static_cast<uint32_t>(i * 2654435761u);
  const auto t0 = std::chrono::steady_clock::now();
  for (double left = pixels; left > 0; left -= static_cast<double>(screen))
    PlainBlend(src.data(), dst.data(), std::min(screen, static_cast<size_t>(left)));
  benchmark::DoNotOptimize(dst.data());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double g_jukebarWholePixels = 0;  // pixels of a whole Jukebar frame, once measured

// The Jukebar's frame drawn whole, every call again, against a plain blend of
// the pixels it writes, timed in the same run: "plainBlendRatio" is the figure
// to bring down.
void BM_JukebarWholeFrame(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.OpenRoom("Jukebar")) {
    state.SkipWithError("the room did not open");
    return;
  }
  engine::Display::SetRedrawWhole(true);
  FrameStats stats;
  double ms = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    stats.Frame();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  engine::Display::SetRedrawWhole(false);
  stats.Report(state);
  g_jukebarWholePixels = stats.written / std::max(1, stats.frames);
  double blend = 1e30;
  for (int i = 0; i < 20; ++i) blend = std::min(blend, PlainBlendMs(g_jukebarWholePixels));
  state.counters["plainBlendMs"] = blend;
  state.counters["plainBlendRatio"] = ms / std::max(1, stats.frames) / blend;
  Counters(state);
  g.LeaveToTown();
}
BENCHMARK(BM_JukebarWholeFrame)->Unit(benchmark::kMillisecond);

// The plain blend on its own over the pixels of a whole Jukebar frame (3.75
// screens when that was not measured in this run).
void BM_PlainBlend(benchmark::State& state) {
  const double pixels = g_jukebarWholePixels > 0 ? g_jukebarWholePixels : 3.75 * 1280.0 * 720.0;
  for (auto _ : state) benchmark::DoNotOptimize(PlainBlendMs(pixels));
  state.counters["screens"] = pixels / (1280.0 * 720.0);
}
BENCHMARK(BM_PlainBlend)->Unit(benchmark::kMillisecond);

// A Clinic save with 1,000 medicine bottles, loaded from the town map: wall
// time from the tap until the room is on screen and nothing is loading.
void BM_RoomLoad1000(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.Start()) {
    state.SkipWithError("no game");
    return;
  }
  json items = json::array();
  for (int i = 0; i < 1000; ++i) {
    const float x = -8.0f + static_cast<float>(i % 40) * 0.4f, y = -8.0f + static_cast<float>(i / 40) * 0.3f;
    items.push_back({{"guid", "3f62d90cba03e3634b28ce477de0d1f0"},
                     {"name", "MedicineBottle"},
                     {"path", "prefabs/objects/MedicineBottle.json"},
                     {"pos", {x, y, 7.4}},
                     {"localPos", {x, y, 7.4}},
                     {"rot", {0, 0, 0, 1}}});
  }
  const auto dir = std::filesystem::path(g.dataDir) / "Storage" / "premade_rooms";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Clinic.json") << json{{"items", items}}.dump();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    if (!g.OpenClinic()) {
      state.SkipWithError("the Clinic did not open");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    g.LeaveToTown();
    state.ResumeTiming();
  }
  Counters(state);
}
BENCHMARK(BM_RoomLoad1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A steady frame of the Clinic with 5,000 medicine bottles standing on the
// screen: what sorting and culling cost with many renderers.
void BM_Room5000Frame(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.Start()) {
    state.SkipWithError("no game");
    return;
  }
  json items = json::array();
  for (int i = 0; i < 5000; ++i) {
    const float x = -8.0f + static_cast<float>(i % 100) * 0.16f, y = -8.0f + static_cast<float>(i / 100) * 0.2f;
    items.push_back({{"guid", "3f62d90cba03e3634b28ce477de0d1f0"},
                     {"name", "MedicineBottle"},
                     {"path", "prefabs/objects/MedicineBottle.json"},
                     {"pos", {x, y, 7.4}},
                     {"localPos", {x, y, 7.4}},
                     {"rot", {0, 0, 0, 1}}});
  }
  const auto dir = std::filesystem::path(g.dataDir) / "Storage" / "premade_rooms";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Clinic.json") << json{{"items", items}}.dump();
  if (!g.OpenRoom("Clinic")) {
    state.SkipWithError("the Clinic did not open");
    return;
  }
  FrameStats stats;
  for (auto _ : state) stats.Frame();
  stats.Report(state);
  Counters(state);
  g.LeaveToTown();
  std::filesystem::remove(dir / "Clinic.json");
}
BENCHMARK(BM_Room5000Frame)->Unit(benchmark::kMillisecond);

}  // namespace
