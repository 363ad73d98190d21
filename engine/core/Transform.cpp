#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/detail/BuildScope.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform::~Transform() = default;

namespace {
unsigned g_globalVersion = 0;
}

unsigned Transform::globalChangeVersion() { return g_globalVersion; }

void Transform::MarkDirty() {
  ++g_globalVersion;
  // Children share the cached state, so walk the subtree.
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->dirty_ = true;
    ++t->version_;
    for (Transform* c : t->children_) stack.push_back(c);
  }
}

void Transform::SetLocalPosition(Vector3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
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

static void SetSceneRecursive(Transform* t, Scene* s) {
  t->gameObject()->SetSceneInternal(s);
  for (Transform* c : t->children()) SetSceneRecursive(c, s);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  if (p && p->IsChildOf(this)) {
    Log::Error("SetParent: " + GetName() + " cannot become a child of its own descendant " + p->GetName());
    return;
  }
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
  if (p) {
    p->children_.push_back(this);
    Scene* ns = p->gameObject()->scene();
    if (ns != oldScene) SetSceneRecursive(this, ns);
  } else if (oldScene) {
    oldScene->AddRoot(self);
  }
  if (worldPositionStays) {
    localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
    localRotation_ = p ? (Quaternion::Inverse(p->rotation()) * wr).normalized() : wr;
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  MarkDirty();
  // A tree being built wakes up as a whole once its fields are read.
  if (detail::IsBuilding()) return;
  const bool parentActive = p ? p->gameObject()->activeInHierarchy() : true;
  self->RefreshActiveInHierarchy(parentActive, true);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
  }
  if (Scene* s = gameObject()->scene()) {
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
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, item);
}

void Transform::SetSiblingIndex(int i) {
  if (parent_) MoveInVector(parent_->children_, this, i);
  else if (Scene* s = gameObject()->scene()) MoveInVector(s->roots(), gameObject(), i);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->GetName() == seg) { next = c; break; }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::SerializeFields(Fields& f) {
  Vector3 p = localPosition_, s = localScale_;
  Quaternion r = localRotation_;
  f("position", p);
  f("scale", s);
  if (f.reading() && f.has("euler")) {
    Vector3 e;
    f("euler", e);
    r = Quaternion::Euler(e);
  } else {
    f("rotation", r);
  }
  if (f.reading()) {
    localPosition_ = p;
    localScale_ = s;
    localRotation_ = r.normalized();
    MarkDirty();
  }
}

}  // namespace engine
