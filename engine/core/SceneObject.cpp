/*
 * Builds scene objects, hands them to the World and decides when their components wake and sleep.
 * The constructor makes the transform, Create and CreateUI pass ownership to the World and place
 * the object in a scene, and Attach adds components that wake at once on an active object. While a
 * BuildScope is alive this waking is held back: flags are only stored, and a later
 * RefreshActiveInHierarchy brings the finished tree to life. Layer names sit in one table shared
 * by the whole process.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/core/detail/BuildScope.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

// Provided by the UI module; plain transforms stand in when it is absent.
std::unique_ptr<Transform> CreateRectTransform() __attribute__((weak));

namespace detail {
// A depth and not a flag, so that the end of an inner scope leaves the outer one still building.
static int g_buildDepth = 0;
BuildScope::BuildScope() { ++g_buildDepth; }
BuildScope::~BuildScope() { --g_buildDepth; }
bool IsBuilding() { return g_buildDepth > 0; }
}  // namespace detail

SceneObject::SceneObject(const std::string& name, bool rect) {
  SetName(name);
  if (rect && CreateRectTransform) transform_ = CreateRectTransform();
  if (!transform_) transform_ = std::make_unique<Transform>();
  transform_->owner_ = this;
  transform_->transform_ = transform_.get();
  // The transform is kept outside components_ and does not pass through Attach, so nothing else
  // would set these flags for it.
  transform_->awoken_ = transform_->started_ = true;
  // An object made during a build starts as inactive, so the later refresh sees a change; if this
  // were true already, RefreshSelf would return early and no component would wake.
  activeInHierarchy_ = !detail::IsBuilding();
}

SceneObject::~SceneObject() {
  // Components go first, newest first, while the object is still whole.
  while (!components_.empty()) components_.pop_back();
}

Component* SceneObject::TransformComponent() const { return transform_.get(); }

bool SceneObject::Usable(const Component* c) { return c && !c->destroyed_; }

SceneObject* SceneObject::Create(const std::string& name, Scene* scene) {
  std::unique_ptr<SceneObject> o(new SceneObject(name, false));
  SceneObject* raw = World::Get().AdoptObject(std::move(o));
  Scene* s = scene ? scene : SceneManager::GetActiveScene();
  raw->scene_ = s;
  if (s) s->AddRoot(raw);
  return raw;
}

SceneObject* SceneObject::CreateUI(const std::string& name, Transform* parent, Scene* scene) {
  std::unique_ptr<SceneObject> o(new SceneObject(name, true));
  SceneObject* raw = World::Get().AdoptObject(std::move(o));
  Scene* s = parent ? parent->gameObject()->scene() : (scene ? scene : SceneManager::GetActiveScene());
  raw->scene_ = s;
  // Listed as a root first, because SetParent takes a parentless object out of its scene's root
  // list before it links it to the parent.
  if (s) s->AddRoot(raw);
  if (parent) raw->transform()->SetParent(parent, false);
  return raw;
}

Scene* SceneObject::scene() const { return scene_; }

int SceneObject::ChildCount() const { return transform_->childCount(); }
// A bad index, negative ones included, throws std::out_of_range from GetChild.
SceneObject* SceneObject::ChildAt(int i) const { return transform_->GetChild(i)->gameObject(); }
SceneObject* SceneObject::ParentObject() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->transform_ = transform_.get();
  components_.push_back(std::move(c));
  World::Get().RegisterComponent(raw);
  if (activeInHierarchy_ && !detail::IsBuilding()) {
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have disabled or destroyed the component or switched the object off, so all three
    // are tested again.
    if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy_) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
    World::Get().QueueStart(raw);
  }
}

Component* SceneObject::AddComponentByName(const std::string& typeName) {
  auto c = ComponentRegistry::Create(typeName);
  if (!c) {
    Log::Warning("Unknown component type '" + typeName + "' on " + GetName() + ": skipped");
    return nullptr;
  }
  Component* raw = c.get();
  Attach(std::move(c));
  return raw;
}

void SceneObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  // The flag alone is kept during a build; events wait until the whole tree is refreshed.
  if (detail::IsBuilding()) return;
  Transform* p = transform_->parent();
  RefreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy_ : true, true);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive, bool sendEvents) {
  // Pre-order over the subtree with an explicit stack: a saved room can nest
  // objects deeper than the call stack would allow.
  struct Visit {
    SceneObject* object;
    const SceneObject* parent;  // null for the first: parentActive holds
  };
  std::vector<Visit> stack{{this, nullptr}};
  while (!stack.empty()) {
    const Visit v = stack.back();
    stack.pop_back();
    SceneObject* o = v.object;
    if (v.parent) {
      // Handlers of an earlier sibling may have moved it elsewhere.
      if (o->transform_->parent() != v.parent->transform_.get()) continue;
      // Read when the entry is popped and not when it was pushed, as a handler may have toggled
      // the parent in between.
      parentActive = v.parent->activeInHierarchy_;
    }
    // No change here means the children's input is unchanged too, so the subtree below is skipped.
    if (!o->RefreshSelf(parentActive, sendEvents)) continue;
    const auto& kids = o->transform_->children();
    // Pushed in reverse, so the first child is popped and handled first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), o});
  }
}

bool SceneObject::RefreshSelf(bool parentActive, bool sendEvents) {
  const bool now = parentActive && activeSelf_ && !IsDestroying();
  if (now == activeInHierarchy_) return false;
  // Stored before any event, so handlers that ask for the state, or call SetActive again, work
  // from the new value.
  activeInHierarchy_ = now;
  if (!sendEvents) return true;
  // Index loop: handlers may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // enabledCalled_ pairs the events: OnEnable is not repeated without an OnDisable between,
      // and OnDisable is sent only after an OnEnable.
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
      // RunStarts drops entries whose component is not enabled at that moment, so each activation
      // queues the component again until it has started. Duplicates do no harm, as started_ is
      // tested there.
      if (!c->started_) World::Get().QueueStart(c);
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Outside the test above, so routines started by a component that is not enabled end as
      // well.
      Routines::StopAllOwnedBy(c);
    }
  }
  return true;
}

void SceneObject::SetLayer(const std::string& name) {
  layerName_ = name;
  layer_ = Layers::Index(name);
}

void SceneObject::SetLayer(int index) {
  layer_ = index;
  layerName_ = Layers::Name(index);
}

void SceneObject::DontDestroyOnLoad() {
  Transform* r = transform_->root();
  SceneObject* root = r->gameObject();
  Scene* p = SceneManager::PersistentScene();
  if (root->scene_ == p) return;
  if (root->scene_) root->scene_->RemoveRoot(root);
  p->AddRoot(root);
  std::vector<Transform*> stack{r};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // Only the root is in a scene's list, but each object stores its own scene pointer, so the
    // whole tree is rewritten.
    t->gameObject()->scene_ = p;
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

bool SceneObject::SendMessage(const std::string& method, const MessageArg& arg) const {
  bool any = false;
  // Indexed because a receiver may add components; one added during the loop gets the message too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_ && c->ReceiveMessage(method, arg)) any = true;
  }
  return any;
}

SceneObject* SceneObject::Find(const std::string& path) const {
  Transform* t = transform_->Find(path);
  return t ? t->gameObject() : nullptr;
}

namespace Layers {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> n{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return n;
}
}  // namespace
int Index(const std::string& name) {
  auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  if (name.empty()) return 0;
  // Mask shifts 1u by the index, so 31 is the last one that fits. Entries are never removed, which
  // keeps an index valid once it is given out.
  if (n.size() >= 32) {
    Log::Error("Too many layers; '" + name + "' uses Default");
    return 0;
  }
  n.push_back(name);
  return static_cast<int>(n.size() - 1);
}
const std::string& Name(int index) {
  static const std::string empty;
  auto& n = Names();
  // The reference points into the table, and registering a new name may move its storage, so
  // callers that keep the name must copy it.
  return (index >= 0 && index < static_cast<int>(n.size())) ? n[static_cast<size_t>(index)] : empty;
}
}  // namespace Layers

void Destroy(Object* obj, float delay) {
  if (!obj || !obj->IsAlive()) return;
  // Scheduling an object twice is fine: ProcessDestroys checks its life token, and the later entry
  // does nothing.
  World::Get().ScheduleDestroy(obj, delay);
}

void DestroyImmediate(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  World::Get().DestroyNow(obj);
}

}  // namespace engine
