#pragma once
// The World owns every scene object and runs the frame loop:
//
//   Time advances; BeginFrame hooks (input is dispatched here);
//   Start for new components; fixed steps (FixedUpdate, Fixed hooks: physics);
//   Update; routines resume; Update hooks (tweens, scene loading, audio);
//   LateUpdate; LateUpdate hooks; Render hooks; end-of-frame routines and
//   EndOfFrame hooks; then pending destroys take effect.
//
// Engine modules plug into the loop through hooks, so the loop itself never
// needs to know about physics, rendering or input.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class SceneObject;
class Object;
class Scene;

enum class FramePhase { BeginFrame, Fixed, Update, LateUpdate, Render, EndOfFrame };

class World {
 public:
  static World& Get();

  // Run one frame of `dt` unscaled seconds.
  void Step(float dt);
  // Send OnApplicationPause / OnApplicationQuit to every live component.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // Hooks run in ascending `order` within a phase. Returns an id for removal.
  int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(int id);
  // Whether Step runs the Render hooks (drawing); off lets a benchmark time the game's own frame.
  void SetRenderEnabled(bool on) { renderEnabled_ = on; }

  // Destroy everything (scenes, objects, routines) and reset time: a fresh
  // world for the next test. Hooks added by modules stay registered.
  void Reset();
  // Hooks run by Reset, so modules can clear their own state.
  void AddResetHook(std::function<void()> fn);

  // Object bookkeeping used by SceneObject, Component and Destroy.
  SceneObject* AdoptObject(std::unique_ptr<SceneObject> obj);
  void ScheduleDestroy(Object* obj, float delay);
  void DestroyNow(Object* obj);
  void RegisterComponent(Component* c);
  void QueueStart(Component* c);
  int liveObjectCount() const;
  bool inFrame() const { return inFrame_; }

  // Every live root-level and child object (in creation order).
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

 private:
  World();
  void RunStarts();
  void ProcessDestroys(bool all);
  void FreeDeadObjects();
  struct Hook { int id; FramePhase phase; int order; std::function<void()> fn; };
  void RunHooks(FramePhase phase);
  // Calls `hook` on each started, enabled component of `pass`, in order, and
  // drops those that turn out not to override it (`idleBit`).
  void RunPass(std::vector<Component*>& pass, void (Component::*hook)(), uint8_t idleBit);
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // every live component (pause and quit messages)
  // Those that may still have something to do in each per-frame pass.
  std::vector<Component*> updates_, lateUpdates_, fixedUpdates_;
  std::vector<Component*> pendingStart_;
  struct PendingDestroy { Object* obj; std::weak_ptr<bool> life; float at; };
  std::vector<PendingDestroy> destroys_;
  std::vector<Hook> hooks_;
  std::vector<std::function<void()>> resetHooks_;
  int nextHookId_ = 1;
  float fixedAccumulator_ = 0;
  bool inFrame_ = false;
  bool renderEnabled_ = true;
  bool componentsDirty_ = false;
};

}  // namespace engine
