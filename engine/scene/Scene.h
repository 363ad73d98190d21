#pragma once
// Scenes: named sets of root objects loaded from content/scenes/<name>.json.
// Loads are additive and asynchronous (objects are built over a few frames);
// the persistent scene holds objects that survive loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  bool isLoaded() const { return loaded_; }
  int handle() const { return handle_; }
  std::vector<SceneObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

  // Engine internals.
  void AddRoot(SceneObject* o);
  void RemoveRoot(SceneObject* o);
  void SetLoaded(bool l) { loaded_ = l; }
  void SetPath(std::string p) { path_ = std::move(p); }
  void SetHandle(int h) { handle_ = h; }
  std::vector<SceneObject*>& roots() { return roots_; }

 private:
  std::string name_;
  std::string path_;
  bool loaded_ = false;
  int handle_ = 0;
  std::vector<SceneObject*> roots_;
};

// Progress of an asynchronous load or unload.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool failed = false;
  // When false, a load stops at progress 0.9 until set to true.
  bool allowSceneActivation = true;
  std::vector<std::function<void()>> completed;
};
using AsyncOp = std::shared_ptr<AsyncOperation>;

enum class LoadSceneMode { Single, Additive };

namespace SceneManager {
// The scene new objects go to; created empty ("Untitled") on first use.
Scene* GetActiveScene();
bool SetActiveScene(Scene* s);
Scene* GetSceneByName(const std::string& name);
int sceneCount();
Scene* GetSceneAt(int i);
// The scene that keeps objects across loads.
Scene* PersistentScene();
// Creates an empty loaded scene (for tests and generated content).
Scene* CreateScene(const std::string& name);

// A scene is "in the build" when content/scenes/<name>.json exists.
bool IsSceneInBuild(const std::string& name);
// Starts building the scene over the next frames. A scene that is not in the
// build fails with a log line (the operation ends with failed = true).
AsyncOp LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
// Builds it at once (tests, first scene).
Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
AsyncOp UnloadSceneAsync(Scene* s);
bool IsLoading();

// Events.
int AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn);
int AddSceneUnloaded(std::function<void(Scene*)> fn);
int AddActiveSceneChanged(std::function<void(Scene*, Scene*)> fn);
void RemoveListener(int id);

// Engine internals.
void Reset();
}  // namespace SceneManager

}  // namespace engine
