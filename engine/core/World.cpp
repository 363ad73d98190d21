/*
 * Owns the scene objects and drives the frame: Step advances time, runs queued Starts, then the
 * fixed steps, Update, LateUpdate, rendering and end-of-frame work, and carries out due destroys
 * last. Destroying takes two stages. DestroyNow sends the closing events and marks objects dead;
 * FreeDeadObjects then drops raw pointers from the lists and releases the memory. Within a frame
 * the second stage waits for the end of Step, so code still running can hold pointers to dead
 * objects until then.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

World::World() = default;

World& World::Get() {
  static World* w = new World();  // never destroyed: objects may outlive main's statics
  return *w;
}

SceneObject* World::AdoptObject(std::unique_ptr<SceneObject> obj) {
  SceneObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  return raw;
}

void World::RegisterComponent(Component* c) {
  components_.push_back(c);
  // Each component joins all three passes at first; RunPass drops it from those whose idle bit it
  // has set.
  updates_.push_back(c);
  lateUpdates_.push_back(c);
  fixedUpdates_.push_back(c);
}

void World::RunPass(std::vector<Component*>& pass, void (Component::*hook)(), uint8_t idleBit) {
  // Components added while the pass runs wait for the next frame; the list
  // is compacted as it goes (indices, as a hook may add to it).
  const size_t n = pass.size();
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    Component* c = pass[i];
    if (!c->destroyed_ && c->started_ && c->enabledCalled_) (c->*hook)();
    // Tested after the hook, so a bit set during the call counts at once. Components that are not
    // ready to run keep their place.
    if (!(c->idlePasses_ & idleBit)) pass[kept++] = c;
  }
  // Only the gap between kept and n goes. With n = 4, kept = 3 and one component added at index 4,
  // slot 3 is erased and the new one moves into it.
  pass.erase(pass.begin() + static_cast<std::ptrdiff_t>(kept), pass.begin() + static_cast<std::ptrdiff_t>(n));
}

void World::QueueStart(Component* c) {
  if (!c->started_) pendingStart_.push_back(c);
}

int World::liveObjectCount() const {
  int n = 0;
  for (auto& o : objects_)
    if (o->IsAlive()) ++n;
  return n;
}

int World::AddHook(FramePhase phase, std::function<void()> fn, int order) {
  const int id = nextHookId_++;
  Hook h{id, phase, order, std::move(fn)};
  // Keeps hooks_ sorted by phase, then order. upper_bound places a new hook after its equals, so
  // ties run in the order they were added.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hooks_.insert(pos, std::move(h));
  return id;
}

void World::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
               hooks_.end());
}

void World::AddResetHook(std::function<void()> fn) { resetHooks_.push_back(std::move(fn)); }

void World::RunHooks(FramePhase phase) {
  // Copy the functions of this phase: a hook may add or remove hooks.
  std::vector<std::function<void()>> run;
  for (auto& h : hooks_)
    if (h.phase == phase) run.push_back(h.fn);
  // A hook removed by an earlier one in this phase still runs this time, and a new one waits for
  // the next run of the phase.
  for (auto& f : run) f();
}

void World::RunStarts() {
  // A Start may add components; repeating until the queue is empty starts those before this
  // frame's Update too. The swap keeps their entries out of the batch being walked.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      if (c->destroyed_ || c->started_ || !c->enabledCalled_) continue;
      // Set before the call, so a second entry for the same component is skipped.
      c->started_ = true;
      c->Start();
    }
  }
}

void World::Step(float dt) {
  inFrame_ = true;
  Time::Advance(dt);
  RunHooks(FramePhase::BeginFrame);
  RunStarts();

  // Fixed steps catch up with scaled time, at most a few per frame.
  fixedAccumulator_ += Time::deltaTime();
  int steps = 0;
  // With a fixed step of 0.02, a delta of 0.05 runs two steps and carries about 0.01 into the next
  // frame.
  while (fixedAccumulator_ >= Time::fixedDeltaTime() && steps < 5) {
    fixedAccumulator_ -= Time::fixedDeltaTime();
    ++steps;
    RunPass(fixedUpdates_, &Component::FixedUpdate, Component::kIdleFixedUpdate);
    Routines::RunFixed();
    RunHooks(FramePhase::Fixed);
  }
  // The backlog is dropped at the limit, so a slow frame cannot cause ever more catch-up work: at
  // 0.02 per step, a 0.5 s frame simulates 0.1 s.
  if (steps == 5) fixedAccumulator_ = 0;

  RunPass(updates_, &Component::Update, Component::kIdleUpdate);
  Routines::RunAfterUpdate();
  RunHooks(FramePhase::Update);
  RunPass(lateUpdates_, &Component::LateUpdate, Component::kIdleLateUpdate);
  RunHooks(FramePhase::LateUpdate);
  if (renderEnabled_) RunHooks(FramePhase::Render);
  Routines::RunEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  ProcessDestroys(false);
  FreeDeadObjects();
  inFrame_ = false;
}

void World::ScheduleDestroy(Object* obj, float delay) {
  // Marked at once, so RefreshSelf cannot make a scene object active again before it is destroyed.
  if (delay <= 0) obj->MarkDestroying();
  // The due time is in scaled seconds, so a delay stands still while the time scale is 0.
  destroys_.push_back({obj, obj->LifeToken(), Time::time() + std::max(0.0f, delay)});
}

void World::ProcessDestroys(bool all) {
  // Handlers may schedule further destroys, which later rounds pick up. The limit ends a chain
  // that keeps feeding itself; what is left waits for the next call.
  for (int guard = 0; guard < 64 && !destroys_.empty(); ++guard) {
    std::vector<PendingDestroy> due, later;
    for (auto& d : destroys_) ((all || d.at <= Time::time()) ? due : later).push_back(d);
    // Put back before any handler runs, so new entries are added to destroys_ and not lost.
    destroys_.swap(later);
    if (due.empty()) break;
    for (auto& d : due) {
      // The token is checked before d.obj is touched, as an earlier destroy may have ended or
      // freed that object.
      auto life = d.life.lock();
      if (life && *life) DestroyNow(d.obj);
    }
  }
}

namespace {
std::vector<Object*> g_freeList;  // destroyed, memory freed at the end of the frame
}

void World::DestroyNow(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* so = dynamic_cast<SceneObject*>(obj)) {
    std::vector<SceneObject*> subtree;
    std::vector<Transform*> stack{so->transform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      subtree.push_back(t->gameObject());
      auto& ch = t->children();
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
    // The whole subtree is marked before the first event, so no handler can switch part of it back
    // on.
    for (SceneObject* o : subtree) o->MarkDestroying();
    // Every OnDisable in the subtree is sent before the first OnDestroy. Indices are used because
    // handlers may add components.
    for (SceneObject* o : subtree) {
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          c->OnDisable();
        }
        Routines::StopAllOwnedBy(c);
      }
      o->activeInHierarchy_ = false;
    }
    for (SceneObject* o : subtree)
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        // A component that never had Awake gets no OnDestroy.
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        // Stopped a second time, since OnDestroy may have started new routines.
        Routines::StopAllOwnedBy(c);
      }
    // Detach the root from its parent or scene.
    Transform* t = so->transform();
    // Only the top is unlinked; links inside the subtree can stay because it all dies together.
    if (Transform* p = t->parent()) {
      auto& sib = p->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
      t->parent_ = nullptr;
    } else if (Scene* s = so->scene()) {
      s->RemoveRoot(so);
    }
    for (SceneObject* o : subtree) {
      for (auto& c : o->components_) {
        c->destroyed_ = true;
        c->MarkDead();
      }
      o->transform_->destroyed_ = true;
      o->transform_->MarkDead();
      o->MarkDead();
      g_freeList.push_back(o);
    }
    componentsDirty_ = true;
    // Outside a frame no end of Step is coming to free the memory, so it is done now.
    if (!inFrame_) FreeDeadObjects();
    return;
  }
  if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c == c->gameObject()->transform()) {
      Log::Error("Can't destroy the Transform of " + c->GetName() + "; destroy the object instead");
      return;
    }
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    Routines::StopAllOwnedBy(c);
    if (c->awoken_) c->OnDestroy();
    Routines::StopAllOwnedBy(c);
    c->destroyed_ = true;
    c->MarkDead();
    g_freeList.push_back(c);
    componentsDirty_ = true;
    if (!inFrame_) FreeDeadObjects();
  }
}

void World::FreeDeadObjects() {
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  // Drop raw pointers while the flags they point at are still valid.
  auto dead = [](Component* c) { return c->destroyed_; };
  for (auto* list : {&components_, &updates_, &lateUpdates_, &fixedUpdates_})
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
  std::vector<Object*> frees;
  frees.swap(g_freeList);
  for (Object* o : frees) {
    if (auto* c = dynamic_cast<Component*>(o)) {
      SceneObject* owner = c->gameObject();
      // This cuts out a component destroyed on its own. When the owner is dead too, its components
      // are released with it below.
      if (owner && owner->IsAlive()) {
        auto& v = owner->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
      }
    }
  }
  // Erased last, because the loop above still reads the owners of dead components.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->IsAlive(); }),
                 objects_.end());
}

void World::SendApplicationPause(bool paused) {
  // Refs are used because a handler may destroy components further down the list; those then read
  // as null.
  std::vector<Ref<Component>> all(components_.begin(), components_.end());
  for (auto& r : all)
    if (Component* c = r.get(); c && c->awoken_ && c->gameObject()->activeInHierarchy()) c->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
  // Unlike the pause message, this one also reaches components on inactive objects.
  std::vector<Ref<Component>> all(components_.begin(), components_.end());
  for (auto& r : all)
    if (Component* c = r.get(); c && c->awoken_) c->OnApplicationQuit();
}

void World::Reset() {
  renderEnabled_ = true;
  const bool was = inFrame_;
  // Poses as a frame, so DestroyNow leaves the memory alone until all roots are done.
  inFrame_ = true;
  destroys_.clear();
  // Roots first; their subtrees follow.
  std::vector<Ref<SceneObject>> roots;
  for (auto& o : objects_)
    if (o->IsAlive() && !o->transform()->parent()) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (r) DestroyNow(r.get());
  // Runs destroys that handlers scheduled just now, whatever their delay.
  ProcessDestroys(true);
  componentsDirty_ = true;
  FreeDeadObjects();
  inFrame_ = was;
  Routines::Clear();
  // The raw pointer lists are emptied before objects_, which owns what they point at.
  components_.clear();
  updates_.clear();
  lateUpdates_.clear();
  fixedUpdates_.clear();
  pendingStart_.clear();
  objects_.clear();
  fixedAccumulator_ = 0;
  Time::Reset();
  SceneManager::Reset();
  // Called last, so these hooks find an empty world and a clock at zero. They stay registered for
  // the next Reset.
  for (auto& h : resetHooks_) h();
}

}  // namespace engine
