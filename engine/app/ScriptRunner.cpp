/*
 * Plays a JSON list of steps against the running engine: RunFile parses the text, Run walks the
 * array, and Step looks up a handler in the table inside Steps. Handlers feed pointer and key
 * events to Input and then run whole frames, so the world reacts before the next step starts.
 * Objects are found by name or path among the active ones and turned into screen points for taps
 * and drags. The inspectors and the loading probe are shared by all runners, while the output
 * folder and the quit flag belong to one.
 */
#include "engine/app/ScriptRunner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/app/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using nlohmann::json;

namespace {
std::function<void(SceneObject*, json&)> g_objectInspector;
std::function<void(json&)> g_stateInspector;
std::function<bool()> g_loadingProbe;

// Must match the fixed step that Engine::Frame uses when headless, as seconds in a script are
// turned into frame counts with it. In a window, frames follow the real clock, so such waits are
// only approximate.
constexpr float kFrame = 1.0f / 60.0f;

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Frame();
}

// Walks up to the root and puts each parent in front, giving "Root/Panel/Button". FindActive takes
// paths in this same form.
std::string PathOf(const SceneObject* o) {
  std::string p = o->GetName();
  for (const SceneObject* q = o->ParentObject(); q; q = q->ParentObject()) p = q->GetName() + "/" + p;
  return p;
}

bool ReadPoint(const json& j, Vector2& out) {
  if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

// Loaded scenes come first and the persistent scene last. FindActive takes the first match in this
// order, so it decides which of two objects with the same name is used.
std::vector<SceneObject*> AllRoots() {
  std::vector<SceneObject*> roots;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (SceneObject* r : SceneManager::GetSceneAt(i)->GetRootGameObjects()) roots.push_back(r);
  for (SceneObject* r : SceneManager::PersistentScene()->GetRootGameObjects()) roots.push_back(r);
  return roots;
}

// Depth first, with a parent tested before its children. An inactive object ends the search of its
// whole branch, since nothing below it can be active in the hierarchy.
SceneObject* FindIn(SceneObject* o, const std::string& name) {
  if (!o->activeInHierarchy()) return nullptr;
  if (o->GetName() == name) return o;
  for (int i = 0; i < o->ChildCount(); ++i)
    if (SceneObject* f = FindIn(o->ChildAt(i), name)) return f;
  return nullptr;
}

json DumpObject(SceneObject* o) {
  json j;
  j["name"] = o->GetName();
  j["path"] = PathOf(o);
  j["active"] = o->activeInHierarchy();
  j["layer"] = o->layerName();
  Vector3 p = o->transform()->position();
  j["position"] = {p.x, p.y, p.z};
  if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) {
    // UI: the canvas tree's world space is screen pixels once laid out.
    Vector3 pivot = rt->localToWorldMatrix().MultiplyPoint({0, 0, 0});
    Rect r = rt->worldRect();
    j["screen"] = {pivot.x, pivot.y};
    j["screenRect"] = {r.x, r.y, r.width, r.height};
  } else if (Camera* cam = Camera::main()) {
    // Without a main camera this branch isn't taken, and the object has no "screen" key at all.
    Vector3 s = cam->WorldToScreenPoint(p);
    j["screen"] = {s.x, s.y};
  }
  json comps = json::array();
  for (auto& c : o->components())
    if (c->IsAlive() && !c->IsDestroying()) comps.push_back(c->TypeName());
  j["components"] = comps;
  // Runs before the children are added, so the hook can change the keys above, but a "children"
  // key it sets would be overwritten below.
  if (g_objectInspector) g_objectInspector(o, j);
  json kids = json::array();
  for (int i = 0; i < o->ChildCount(); ++i) kids.push_back(DumpObject(o->ChildAt(i)));
  j["children"] = kids;
  return j;
}

bool IsLoading() { return SceneManager::IsLoading() || (g_loadingProbe && g_loadingProbe()); }
}  // namespace

void ScriptRunner::SetObjectInspector(std::function<void(SceneObject*, json&)> fn) {
  g_objectInspector = std::move(fn);
}
std::function<void(SceneObject*, json&)> ScriptRunner::ObjectInspector() { return g_objectInspector; }
void ScriptRunner::SetStateInspector(std::function<void(json&)> fn) { g_stateInspector = std::move(fn); }
void ScriptRunner::SetLoadingProbe(std::function<bool()> fn) { g_loadingProbe = std::move(fn); }

// A name without a slash is searched for at any depth; a path must start at a root.
// "Menu/Panel/Ok" needs an active root named "Menu", whose Find then gets "Panel/Ok". If that root
// has no active match, the loop goes on, as another root may bear the same name.
SceneObject* ScriptRunner::FindActive(const std::string& nameOrPath) {
  const bool isPath = nameOrPath.find('/') != std::string::npos;
  for (SceneObject* r : AllRoots()) {
    if (isPath) {
      const auto slash = nameOrPath.find('/');
      if (r->GetName() != nameOrPath.substr(0, slash) || !r->activeInHierarchy()) continue;
      SceneObject* o = r->Find(nameOrPath.substr(slash + 1));
      if (o && o->activeInHierarchy()) return o;
    } else if (SceneObject* o = FindIn(r, nameOrPath)) {
      return o;
    }
  }
  return nullptr;
}

bool ScriptRunner::ScreenPointOf(const std::string& nameOrPath, float& x, float& y) {
  SceneObject* o = FindActive(nameOrPath);
  if (!o) return false;
  // UI: an overlay canvas lays its rects out in screen pixels.
  if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) {
    // Brings the layout up to date first, so the centre doesn't come from a rect that is older
    // than the last change.
    Canvas::ForceUpdateCanvases();
    Vector2 c = rt->worldRect().center();
    x = c.x;
    y = c.y;
    return true;
  }
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 world = o->transform()->position();
  for (Collider2D* c : o->GetComponents<Collider2D>())
    if (c->isActiveAndEnabled()) {
      Vector3 center = c->bounds().center;
      // Only x and y come from the collider; z stays the object's own. The first enabled collider
      // wins, and with none the object's position is used.
      world = {center.x, center.y, world.z};
      break;
    }
  Vector3 s = cam->WorldToScreenPoint(world);
  x = s.x;
  y = s.y;
  return true;
}

json ScriptRunner::Dump() {
  json d;
  Scene* active = SceneManager::GetActiveScene();
  d["scene"] = active ? active->name() : "";
  d["loading"] = IsLoading();
  // Starts as an empty array so that the key is there even when no state inspector fills it.
  d["history"] = json::array();
  d["frame"] = Time::frameCount();
  d["time"] = Time::time();
  json objs = json::array();
  // Done once before the walk, because DumpObject reads UI rects without updating the layout
  // itself.
  Canvas::ForceUpdateCanvases();
  for (SceneObject* r : AllRoots()) objs.push_back(DumpObject(r));
  d["objects"] = objs;
  d["rasterCacheBytes"] = RasterCache::bytes();
  // Comes last, so the hook sees the finished dump and can replace any key in it.
  if (g_stateInspector) g_stateInspector(d);
  return d;
}

std::string ScriptRunner::Resolve(const std::string& path) const {
  // With the output folder "out", "a.png" becomes "out/a.png", while an absolute path stays as it
  // is.
  if (outDir_.empty() || std::filesystem::path(path).is_absolute()) return path;
  return outDir_ + "/" + path;
}

bool ScriptRunner::RunFile(const std::string& path, std::string& error) {
  auto text = FileUtil::ReadFile(path);
  if (!text) {
    error = "script " + path + " could not be read";
    return false;
  }
  std::string why;
  auto steps = JsonFile::Parse(*text, &why);
  if (!steps) {
    error = "script " + path + " is not valid JSON: " + why;
    return false;
  }
  return Run(*steps, error);
}

bool ScriptRunner::Run(const json& steps, std::string& error) {
  if (!steps.is_array()) {
    error = "a script must be a JSON array of steps";
    return false;
  }
  // Stops at the first failing step, or after a quit step, which counts as success even if more
  // steps follow. The quit flag is not reset here, so a later Run on the same runner executes
  // nothing.
  for (size_t i = 0; i < steps.size() && !quit_; ++i) {
    std::string why;
    if (!Step(steps[i], why)) {
      // Steps are counted from 1 in messages: a failure in steps[0] is reported as "step 1".
      error = "step " + std::to_string(i + 1) + " " + steps[i].dump() + ": " + why;
      return false;
    }
  }
  return true;
}

// One handler per main key. A handler gets the step, the key that picked it
// and the pointer id, and fills `error` when it fails.
struct ScriptRunner::Steps {
  struct Call {
    ScriptRunner& runner;
    const json& step;
    const char* key;
    int id;
    std::string& error;
  };
  using Handler = bool (*)(Call&);
  struct Entry {
    const char* key;
    Handler run;
    // Beside one of these the key is that step's option, not a step ("seconds" of a drag).
    std::array<const char*, 2> optionOf{};
  };

  static const Entry* Find(const json& s) {
    // In order: a step with more than one main key runs the first listed.
    static constexpr Entry kTable[] = {
        {"frames", &Steps::RunFrames},
        {"seconds", &Steps::RunSeconds, {"drag", "drag_object"}},
        {"wait_scene", &Steps::WaitScene},
        {"wait_object", &Steps::WaitObject},
        {"down", &Steps::Pointer},
        {"move", &Steps::Pointer},
        {"up", &Steps::Pointer},
        {"tap", &Steps::Tap},
        {"tap_object", &Steps::TapObject},
        {"drag", &Steps::Drag},
        {"drag_object", &Steps::Drag},
        {"key", &Steps::Key},
        {"pause", &Steps::Pause},
        {"resume", &Steps::Pause},
        {"quit", &Steps::Quit},
        {"screenshot", &Steps::Screenshot},
        {"dump", &Steps::WriteDump},
    };
    for (const Entry& e : kTable) {
      if (!s.contains(e.key)) continue;
      // For {"drag": ..., "seconds": 1} the "seconds" entry comes up first, but "drag" is present
      // too, so it is passed over and the search goes on to the drag handler.
      const bool option = std::any_of(e.optionOf.begin(), e.optionOf.end(),
                                      [&](const char* other) { return other && s.contains(other); });
      if (!option) return &e;
    }
    return nullptr;
  }

  static bool RunFrames(Call& c) {
    Frames(std::max(0, c.step["frames"].get<int>()));
    return true;
  }

  static bool RunSeconds(Call& c) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames. A negative time runs none.
    Frames(static_cast<int>(std::lround(c.step["seconds"].get<double>() / kFrame)));
    return true;
  }

  static bool WaitScene(Call& c) {
    const std::string name = c.step["wait_scene"].get<std::string>();
    const double timeout = c.step.value("timeout", 20.0);
    const int maxFrames = static_cast<int>(timeout / kFrame);
    // The test comes before the first frame, so a scene that is already up costs no time. The
    // limit is counted in frames, not by the clock: the default 20 s is roughly 1200 of them.
    for (int f = 0;; ++f) {
      Scene* a = SceneManager::GetActiveScene();
      // The name alone isn't enough: the scene may be active while the scene manager or the game's
      // probe still reports loading.
      if (a && a->name() == name && !IsLoading()) return true;
      if (f >= maxFrames) {
        c.error = "timed out after " + std::to_string(timeout) + " s waiting for scene " + name +
                  " (active: " + (a ? a->name() : std::string("none")) + ")";
        return false;
      }
      Frames(1);
    }
  }

  // Until an active object of that name or path is there (a popup's button).
  static bool WaitObject(Call& c) {
    const std::string name = c.step["wait_object"].get<std::string>();
    const double timeout = c.step.value("timeout", 20.0);
    const int maxFrames = static_cast<int>(timeout / kFrame);
    for (int f = 0;; ++f) {
      // Only active objects count, so one that exists but is hidden keeps the wait going.
      if (FindActive(name)) return true;
      if (f >= maxFrames) {
        c.error = "timed out after " + std::to_string(timeout) + " s waiting for object " + name;
        return false;
      }
      Frames(1);
    }
  }

  // "down", "move" or "up".
  static bool Pointer(Call& c) {
    Vector2 p;
    if (!ReadPoint(c.step[c.key], p)) {
      c.error = "needs a point [x, y]";
      return false;
    }
    const std::string key = c.key;
    if (key == "down") Input::PointerDown(c.id, p);
    else if (key == "move") Input::PointerMove(c.id, p);
    else Input::PointerUp(c.id, p);
    // Each pointer event gets a frame of its own, so the world has dealt with it before the next
    // step sends another.
    Frames(1);
    return true;
  }

  // Runs a frame between press and release, so the pointer is held for one whole frame, and
  // another so the release takes effect before the next step.
  static void TapAt(int id, Vector2 p) {
    Input::PointerDown(id, p);
    Frames(1);
    Input::PointerUp(id, p);
    Frames(1);
  }

  static bool Tap(Call& c) {
    Vector2 p;
    if (!ReadPoint(c.step["tap"], p)) {
      c.error = "needs a point [x, y]";
      return false;
    }
    TapAt(c.id, p);
    return true;
  }

  // A child can only touch what is on the screen: a point outside it would
  // land on whatever the clamped pointer meets instead.
  static bool OnScreen(Call& c, float x, float y) {
    // The far edges are outside: on a screen 1280 wide, x = 1279.5 passes and x = 1280 fails.
    if (x >= 0 && y >= 0 && x < Screen::width() && y < Screen::height()) return true;
    c.error = "object is off screen, at (" + std::to_string(int(std::lround(x))) + ", " +
              std::to_string(int(std::lround(y))) + ")";
    return false;
  }

  static bool TapObject(Call& c) {
    float x, y;
    if (!ScreenPointOf(c.step["tap_object"].get<std::string>(), x, y)) {
      c.error = "object not found";
      return false;
    }
    if (!OnScreen(c, x, y)) return false;
    // The point was worked out once, before the press; an object that moves during the tap is not
    // followed.
    TapAt(c.id, {x, y});
    return true;
  }

  // The two ends of a "drag" or "drag_object" step.
  static bool DragEnds(Call& c, Vector2& a, Vector2& b) {
    const json& s = c.step;
    if (std::string(c.key) == "drag") {
      if (!s["drag"].is_array() || s["drag"].size() != 2 || !ReadPoint(s["drag"][0], a) || !ReadPoint(s["drag"][1], b)) {
        c.error = "needs [[x1, y1], [x2, y2]]";
        return false;
      }
      return true;
    }
    if (!ScreenPointOf(s["drag_object"].get<std::string>(), a.x, a.y)) {
      c.error = "object not found";
      return false;
    }
    if (!OnScreen(c, a.x, a.y)) return false;
    // A missing "to" becomes a null value, which is neither a string nor a point and so ends in
    // the same message as a malformed one. The contains test is needed because indexing a const
    // object with an absent key is undefined.
    const json& to = s.contains("to") ? s["to"] : json();
    if (to.is_string()) {
      if (!ScreenPointOf(to.get<std::string>(), b.x, b.y)) {
        c.error = "target object not found";
        return false;
      }
    } else if (!ReadPoint(to, b)) {
      c.error = "needs \"to\": a name or [x, y]";
      return false;
    }
    return true;
  }

  static bool Drag(Call& c) {
    Vector2 a, b;
    if (!DragEnds(c, a, b)) return false;
    // At least one move is made, which also keeps the division below from being by zero. The
    // default 0.5 s gives 30 moves, or 32 frames with the press and the release.
    const int n = std::max(1, static_cast<int>(std::lround(c.step.value("seconds", 0.5) / kFrame)));
    // The steps between are made from on-screen ends, so none is lost to
    // an end that is far off or no number.
    a = ClampToScreen(a, Input::mousePosition());
    b = ClampToScreen(b, a);
    Input::PointerDown(c.id, a);
    Frames(1);
    // Starts at 1 because the press was already at the start point; at i = n the factor is exactly
    // 1, so the last move lands on the end before the release.
    for (int i = 1; i <= n; ++i) {
      Input::PointerMove(c.id, Vector2::LerpUnclamped(a, b, static_cast<float>(i) / static_cast<float>(n)));
      Frames(1);
    }
    Input::PointerUp(c.id, b);
    Frames(1);
    return true;
  }

  static bool Key(Call& c) {
    const std::string k = c.step["key"].get<std::string>();
    // Both names send the same Escape key; other names are an error.
    if (k != "back" && k != "escape") {
      c.error = "unknown key " + k;
      return false;
    }
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    Input::KeyUp(KeyCode::Escape);
    Frames(1);
    return true;
  }

  // "pause" or "resume".
  static bool Pause(Call& c) {
    World::Get().SendApplicationPause(std::string(c.key) == "pause");
    Frames(1);
    return true;
  }

  // As a closed window: a pause, then the quit.
  static bool Quit(Call& c) {
    World::Get().SendApplicationPause(true);
    World::Get().SendApplicationQuit();
    // Ends the loop in Run once this step returns. Engine's own quit flag isn't touched, so the
    // owner of the runner has to look at quitRequested().
    c.runner.quit_ = true;
    return true;
  }

  static bool Screenshot(Call& c) {
    const std::string path = c.runner.Resolve(c.step["screenshot"].get<std::string>());
    const auto dir = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (!dir.empty()) FileUtil::CreateDirectories(dir.string());
    if (!Display::SaveScreenshot(path)) {
      c.error = "screenshot " + path + " was not written";
      return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
  }

  static bool WriteDump(Call& c) {
    const std::string path = c.runner.Resolve(c.step["dump"].get<std::string>());
    if (!FileUtil::WriteFileAtomic(path, ScriptRunner::Dump().dump(2))) {
      c.error = "dump " + path + " was not written";
      return false;
    }
    return true;
  }
};

bool ScriptRunner::Step(const json& s, std::string& error) {
  if (!s.is_object()) {
    error = "a step must be an object";
    return false;
  }
  // Steps without an "id" share pointer 0. Giving "down" steps different ids holds several
  // pointers at once.
  const int id = s.value("id", 0);
  const Steps::Entry* entry = Steps::Find(s);
  if (!entry) {
    error = "unknown step";
    return false;
  }
  // The call only refers to the step and the error text, so a handler must not keep it after it
  // returns.
  Steps::Call call{*this, s, entry->key, id, error};
  return entry->run(call);
}

}  // namespace engine
