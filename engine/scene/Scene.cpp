/*
 * Keeps the list of scenes and loads or unloads them through one job queue held in a
 * function-local State. LoadSceneAsync and UnloadSceneAsync push a Job and hand back its AsyncOp.
 * Pump, hooked into the Update phase by EnsureHook, works on the front job, and LoadScene calls it
 * in a loop for a blocking load. The persistent scene lives outside the scene list, so sceneCount,
 * GetSceneAt and single-mode loads pass it by.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/detail/BuildScope.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
  // The result is a copy, so RemoveScene can destroy objects while walking it even if roots_
  // changes underneath.
  std::vector<SceneObject*> out;
  for (SceneObject* o : roots_)
    if (o->IsAlive() && !o->IsDestroying()) out.push_back(o);
  return out;
}

void Scene::AddRoot(SceneObject* o) {
  if (std::find(roots_.begin(), roots_.end(), o) == roots_.end()) roots_.push_back(o);
}

void Scene::RemoveRoot(SceneObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

namespace {

struct Job {
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Additive;
  Scene* scene = nullptr;
  AsyncOp op;
  // Used by loads: 0 reads the file, 1 creates the Scene, 2 waits for allowSceneActivation and
  // builds the objects.
  int stage = 0;
  nlohmann::json data;
};

struct State {
  std::vector<std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::deque<Job> jobs;
  int nextHandle = 1;
  // One counter serves all three listener maps, so an id is unique across them and RemoveListener
  // can erase it from each without knowing its kind.
  int nextListener = 1;
  std::map<int, std::function<void(Scene*, LoadSceneMode)>> loaded;
  std::map<int, std::function<void(Scene*)>> unloaded;
  std::map<int, std::function<void(Scene*, Scene*)>> activeChanged;
  bool hooked = false;
};

State& S() {
  static State s;
  return s;
}

Scene* NewScene(const std::string& name) {
  auto sc = std::make_unique<Scene>(name);
  sc->SetHandle(S().nextHandle++);
  Scene* raw = sc.get();
  S().scenes.push_back(std::move(sc));
  return raw;
}

void Complete(AsyncOp& op, bool failed) {
  op->progress = 1.0f;
  op->isDone = true;
  op->failed = failed;
  // Walk a copy, because a callback may add to op->completed and invalidate the iterators; one
  // added that way is not run.
  auto cbs = op->completed;
  for (auto& f : cbs) f();
}

void RemoveScene(Scene* s) {
  auto& v = S().scenes;
  for (SceneObject* r : s->GetRootGameObjects()) World::Get().DestroyNow(r);
  s->SetLoaded(false);
  // Listeners get a scene that is already marked unloaded and whose roots have been destroyed, but
  // whose name and path can still be read.
  auto listeners = S().unloaded;
  for (auto& [id, f] : listeners) f(s);
  if (S().active == s) {
    S().active = nullptr;
    for (auto& o : v)
      if (o.get() != s && o->isLoaded()) { S().active = o.get(); break; }
  }
  // Keep the Scene object alive until the end of the frame would be nicer;
  // callers only hold it for the length of the event above.
  v.erase(std::remove_if(v.begin(), v.end(), [s](auto& p) { return p.get() == s; }), v.end());
}

// One stage of the front job per frame, so loads take a few frames.
void Pump() {
  if (S().jobs.empty()) return;
  Job& j = S().jobs.front();
  if (j.kind == Job::Kind::Unload) {
    if (j.scene) RemoveScene(j.scene);
    // Copy the operation and pop the job before Complete, since j dangles after pop_front and a
    // callback may queue new jobs.
    AsyncOp op = j.op;
    S().jobs.pop_front();
    Complete(op, false);
    return;
  }
  switch (j.stage) {
    case 0: {
      j.data = SceneLoader::ReadContentJson("scenes/" + j.name + ".json");
      if (!j.data.is_object()) {
        Log::Error("Scene '" + j.name + "' could not be read");
        AsyncOp op = j.op;
        S().jobs.pop_front();
        Complete(op, true);
        return;
      }
      j.op->progress = 0.3f;
      j.stage = 1;
      return;
    }
    case 1: {
      j.scene = NewScene(j.data.value("name", j.name));
      j.scene->SetPath("scenes/" + j.name + ".json");
      j.op->progress = 0.9f;
      j.stage = 2;
      // Creating and building share one Pump call, so a load that isn't held back takes two:
      // progress is 0.3 after the first and 1 after the second.
      [[fallthrough]];
    }
    case 2: {
      // While this holds, the job stays at the front and the jobs behind it wait too. The scene is
      // already in the list but not marked loaded.
      if (!j.op->allowSceneActivation) return;
      const auto objs = j.data.contains("objects") ? j.data["objects"] : nlohmann::json::array();
      j.scene->SetLoaded(true);
      SceneLoader::Build(objs, j.scene, nullptr);
      Scene* scene = j.scene;
      LoadSceneMode mode = j.mode;
      AsyncOp op = j.op;
      S().jobs.pop_front();
      if (mode == LoadSceneMode::Single) {
        // RemoveScene erases from S().scenes, so collect the others first. They go after the new
        // scene is built, which leaves a loaded scene in the list throughout.
        std::vector<Scene*> others;
        for (auto& o : S().scenes)
          if (o.get() != scene) others.push_back(o.get());
        for (Scene* o : others) RemoveScene(o);
        SceneManager::SetActiveScene(scene);
      }
      auto listeners = S().loaded;
      for (auto& [id, f] : listeners) f(scene, mode);
      Complete(op, false);
      return;
    }
  }
}

void EnsureHook() {
  if (S().hooked) return;
  S().hooked = true;
  World::Get().AddHook(FramePhase::Update, Pump, -100);
}

}  // namespace

namespace SceneManager {

Scene* GetActiveScene() {
  EnsureHook();
  if (!S().active || !S().active->isLoaded()) {
    for (auto& s : S().scenes)
      if (s->isLoaded()) { S().active = s.get(); return S().active; }
    Scene* s = NewScene("Untitled");
    s->SetLoaded(true);
    S().active = s;
  }
  return S().active;
}

bool SetActiveScene(Scene* s) {
  if (!s || !s->isLoaded() || s == S().persistent.get()) return false;
  Scene* old = S().active;
  S().active = s;
  if (old != s) {
    // Copied so a listener may add or remove listeners during the call. Setting the scene that is
    // already active returns true without an event.
    auto ls = S().activeChanged;
    for (auto& [id, f] : ls) f(old, s);
  }
  return true;
}

Scene* GetSceneByName(const std::string& name) {
  for (auto& s : S().scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

int sceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* GetSceneAt(int i) {
  return (i >= 0 && i < sceneCount()) ? S().scenes[static_cast<size_t>(i)].get() : nullptr;
}

Scene* PersistentScene() {
  if (!S().persistent) {
    S().persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // Handles from NewScene start at 1, so -1 can't clash with them.
    S().persistent->SetHandle(-1);
    S().persistent->SetLoaded(true);
  }
  return S().persistent.get();
}

Scene* CreateScene(const std::string& name) {
  EnsureHook();
  Scene* s = NewScene(name);
  s->SetLoaded(true);
  return s;
}

bool IsSceneInBuild(const std::string& name) {
  // The name must be a plain file name: "menu/main" and "../main" are refused before the disk is
  // touched.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(Paths::contentDir() + "/scenes/" + name + ".json", ec);
}

AsyncOp LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  EnsureHook();
  auto op = std::make_shared<AsyncOperation>();
  if (!IsSceneInBuild(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build");
    op->failed = true;
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  Job j;
  j.kind = Job::Kind::Load;
  j.name = name;
  j.mode = mode;
  j.op = op;
  S().jobs.push_back(std::move(j));
  return op;
}

Scene* LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = LoadSceneAsync(name, mode);
  // Run the queued jobs at once, this one last.
  while (!op->isDone && !S().jobs.empty()) Pump();
  return op->failed ? nullptr : GetSceneByName(name);
}

AsyncOp UnloadSceneAsync(Scene* s) {
  EnsureHook();
  auto op = std::make_shared<AsyncOperation>();
  bool known = false;
  // Compares addresses without reading through s, so null, the persistent scene or a scene already
  // removed ends in the warning. The name is read further down, after a match.
  for (auto& o : S().scenes)
    if (o.get() == s) known = true;
  if (!known) {
    Log::Warning("UnloadSceneAsync: scene is not loaded");
    op->failed = op->isDone = true;
    return op;
  }
  Job j;
  j.kind = Job::Kind::Unload;
  j.name = s->name();
  j.scene = s;
  j.op = op;
  S().jobs.push_back(std::move(j));
  return op;
}

bool IsLoading() {
  for (auto& j : S().jobs)
    if (j.kind == Job::Kind::Load) return true;
  return false;
}

int AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn) {
  int id = S().nextListener++;
  S().loaded[id] = std::move(fn);
  return id;
}
int AddSceneUnloaded(std::function<void(Scene*)> fn) {
  int id = S().nextListener++;
  S().unloaded[id] = std::move(fn);
  return id;
}
int AddActiveSceneChanged(std::function<void(Scene*, Scene*)> fn) {
  int id = S().nextListener++;
  S().activeChanged[id] = std::move(fn);
  return id;
}
void RemoveListener(int id) {
  S().loaded.erase(id);
  S().unloaded.erase(id);
  S().activeChanged.erase(id);
}

// The counters are left running, so handles and listener ids given out earlier are not reused.
void Reset() {
  // Objects are already gone (World::Reset); forget the scenes.
  S().jobs.clear();
  S().scenes.clear();
  S().active = nullptr;
  S().persistent.reset();
  S().loaded.clear();
  S().unloaded.clear();
  S().activeChanged.clear();
}

}  // namespace SceneManager
}  // namespace engine
