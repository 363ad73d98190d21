/*
 * Stores local poses and derives world values from the parent chain. The local setters call
 * MarkDirty, which flags the subtree and raises the version counters, and localToWorldMatrix later
 * rebuilds just the dirty part of the chain. World setters convert into the parent's space and
 * then use the local ones. SetParent keeps child lists, scene roots, scene pointers and active
 * state in step, so a new parent must be set through it and not by writing parent_.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/detail/BuildScope.h"
#include "engine/core/detail/HierarchyVersion.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform::~Transform() = default;

namespace {
unsigned g_globalVersion = 0;
unsigned g_hierarchyVersion = 0;
}  // namespace

unsigned Transform::globalChangeVersion() { return g_globalVersion; }
unsigned detail::HierarchyVersion() { return g_hierarchyVersion; }

void Transform::MarkDirty() {
  ++g_globalVersion;
  // Children share the cached state, so walk the subtree. Below a transform
  // that is dirty already everything is dirty too (a world matrix is only
  // ever computed together with those above it), so that part is skipped.
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // The starting transform is exempt, so a second change before the matrix is read still raises
    // its version_.
    if (t != this && t->dirty_) continue;
    t->dirty_ = true;
    ++t->version_;
    for (Transform* c : t->children_) stack.push_back(c);
  }
}

namespace {
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// One bad value would spread to every child and into the saved room.
bool Refuse(const Transform* t, const char* what) {
  Log::Warning(std::string("Ignored a non-finite ") + what + " for " + t->GetName());
  // The result is always true, so in "!IsFinite(p) && Refuse(...)" the warning is logged only for
  // a bad value and the branch is then taken.
  return true;
}
}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
  if (!IsFinite(p) && Refuse(this, "position")) return;
  // An equal value returns early, which spares the subtree walk and keeps caches that watch the
  // versions valid.
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
  if (!IsFinite(q) && Refuse(this, "rotation")) return;
  localRotation_ = q.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  if (!IsFinite(s) && Refuse(this, "scale")) return;
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (!dirty_) return world_;
  // The dirty part of the chain, nearest first; walked without recursion so
  // a very deep hierarchy cannot exhaust the stack.
  std::vector<const Transform*> chain;
  // Stops at the first clean ancestor, whose world_ is current. With A clean above dirty B and C,
  // a call on C collects C, B and then rebuilds B from A and C from B.
  for (const Transform* t = this; t && t->dirty_; t = t->parent_) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = *it;
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_);
    t->world_ = t->parent_ ? t->parent_->world_ * local : local;
    t->dirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::SetPosition(Vector3 p) {
  // For a parent at (10, 0, 0) with scale 2 and no rotation, the world point (14, 0, 0) is stored
  // as (2, 0, 0).
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  // The shallow case gives the same product as the loop below without allocating a vector.
  if (!parent_->parent_) return (parent_->localRotation_ * localRotation_).normalized();
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
  Quaternion r = chain.back()->localRotation_;
  // Goes from the root down, as quaternion products depend on order, and normalizes at each step
  // so rounding errors do not build up in a deep chain.
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) r = (r * (*it)->localRotation_).normalized();
  return r;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // A product per axis that ignores rotation: 2 under a parent of 3 gives 6. With rotated parents
  // of uneven scale it is only an approximation.
  for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

static void SetSceneOfSubtree(Transform* top, Scene* s) {
  std::vector<Transform*> stack{top};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->SetSceneInternal(s);
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  // IsChildOf is true for the transform itself, so parenting to itself is refused too. A loop
  // would make the upward walks, such as root(), endless.
  if (p && p->IsChildOf(this)) {
    Log::Error("SetParent: " + GetName() + " cannot become a child of its own descendant " + p->GetName());
    return;
  }
  // Taken before parent_ changes, since all three are derived from the old chain.
  const Vector3 wp = position();
  const Quaternion wr = rotation();
  const Vector3 ws = lossyScale();

  SceneObject* self = gameObject();
  Scene* oldScene = self->scene();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else if (oldScene) {
    oldScene->RemoveRoot(self);
  }
  parent_ = p;
  ++g_hierarchyVersion;
  if (p) {
    p->children_.push_back(this);
    Scene* ns = p->gameObject()->scene();
    if (ns != oldScene) SetSceneOfSubtree(this, ns);
  } else if (oldScene) {
    // A detached transform stays in its old scene and becomes a root there.
    oldScene->AddRoot(self);
  }
  if (worldPositionStays) {
    // The fields are written directly, so the single MarkDirty below covers all three.
    localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
    localRotation_ = p ? (Quaternion::Inverse(p->rotation()) * wr).normalized() : wr;
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    // A zero parent scale cannot be divided out, so that axis takes the world value as its local
    // one.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  // Needed even when the local values are kept, because a new parent alone changes the world
  // matrix.
  MarkDirty();
  // A tree being built wakes up as a whole once its fields are read.
  if (detail::IsBuilding()) return;
  const bool parentActive = p ? p->gameObject()->activeInHierarchy() : true;
  // Comes last, because handlers run here and must find the links, scene and pose complete.
  self->RefreshActiveInHierarchy(parentActive, true);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
  }
  if (Scene* s = gameObject()->scene()) {
    // A root has no parent list to look in, so its place in the scene's root list counts.
    auto& r = s->roots();
    return static_cast<int>(std::find(r.begin(), r.end(), gameObject()) - r.begin());
  }
  return 0;
}

template <class V, class T>
static void MoveInVector(V& v, T item, int index) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it == v.end()) return;
  v.erase(it);
  // The index counts places after the removal: moving A in {A, B, C} to 2 leaves {B, C}, then
  // gives {B, C, A}. Clamping after the erase makes size() the last valid place.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, item);
}

void Transform::SetSiblingIndex(int i) {
  if (parent_) MoveInVector(parent_->children_, this, i);
  else if (Scene* s = gameObject()->scene()) MoveInVector(s->roots(), gameObject(), i);
}

// MoveInVector clamps to the end, so an index larger than the list is enough.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  // The <= lets a trailing slash produce one last empty segment: "A/" looks below A for a child
  // with an empty name and gives null when there is none.
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    // The first match wins with no way back: if two children are called A, "A/B" is searched under
    // the first one only.
    for (Transform* c : cur->children_)
      if (c->GetName() == seg) { next = c; break; }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
  // SetParent edits children_, so the loop walks a copy.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::SerializeFields(Fields& f) {
  Vector3 p = localPosition_, s = localScale_;
  Quaternion r = localRotation_;
  f("position", p);
  f("scale", s);
  // Reading prefers "euler" when it is present; writing uses "rotation" only.
  if (f.reading() && f.has("euler")) {
    Vector3 e;
    f("euler", e);
    r = Quaternion::Euler(e);
  } else {
    f("rotation", r);
  }
  if (f.reading()) {
    // A bad value read here becomes the default, while the setters keep the value they had.
    if (!IsFinite(p) && Refuse(this, "position")) p = Vector3::zero();
    if (!IsFinite(s) && Refuse(this, "scale")) s = Vector3::one();
    if (!IsFinite(r) && Refuse(this, "rotation")) r = Quaternion::identity();
    localPosition_ = p;
    localScale_ = s;
    localRotation_ = r.normalized();
    MarkDirty();
  }
}

}  // namespace engine
