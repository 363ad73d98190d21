/*
 * Tracks colliders in a flat slot array and gives those with a non-empty shape a proxy in the
 * Box2D tree. Add and MarkDirty only flag work; Sync does it, so it must run before the tree is
 * queried. Each collider's state holds its slot index, which has to follow every move within the
 * array.
 */
#include "engine/physics/detail/ColliderTree.h"

#include <cfloat>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/ColliderState.h"

namespace engine::detail {

ColliderTree& ColliderTree::Get() {
  // Never destroyed: colliders may outlive static destruction order.
  static ColliderTree* tree = new ColliderTree();
  return *tree;
}

void ColliderTree::Add(Collider2D* c) {
  ColliderState& st = *c->state_;
  if (st.slot >= 0) return;
  st.slot = static_cast<int>(slots_.size());
  // No proxy yet: the dirty flag makes the next Sync build the shape and create one.
  slots_.push_back(Slot{c->transform(), c, 0, -1, true});
  anyDirty_ = true;
}

void ColliderTree::Remove(Collider2D* c) {
  ColliderState& st = *c->state_;
  if (st.slot < 0) return;
  const size_t i = static_cast<size_t>(st.slot);
  if (slots_[i].proxy >= 0) {
    tree_.DestroyProxy(slots_[i].proxy);
    boundsDirty_ = true;
  }
  // Fills the gap with the last slot instead of shifting the rest. Removing A from A, B, C leaves
  // C, B, and C's stored index becomes 0.
  if (i + 1 != slots_.size()) {
    slots_[i] = slots_.back();
    slots_[i].collider->state_->slot = static_cast<int>(i);
  }
  slots_.pop_back();
  st.slot = -1;
}

void ColliderTree::MarkDirty(Collider2D* c) {
  const int i = c->state_->slot;
  if (i >= 0) {
    slots_[static_cast<size_t>(i)].dirty = true;
    anyDirty_ = true;
  }
}

void ColliderTree::Refresh(Slot& s) {
  s.seenVersion = s.transform->changeVersion();
  s.dirty = false;
  const WorldShape& shape = s.collider->worldShape();
  boundsDirty_ = true;
  // An empty shape keeps its slot but loses its proxy, so queries cannot find it until it has a
  // shape again.
  if (shape.empty()) {
    if (s.proxy >= 0) tree_.DestroyProxy(s.proxy);
    s.proxy = -1;
    return;
  }
  if (s.proxy < 0) s.proxy = tree_.CreateProxy(shape.aabb, s.collider);
  else tree_.MoveProxy(s.proxy, shape.aabb, b2Vec2(0, 0));
}

void ColliderTree::Sync() {
  // Nothing moved and no collider changed since the last pass: every proxy is current.
  const unsigned world = Transform::globalChangeVersion();
  // anyDirty_ covers new slots and shape edits, which the transform counter need not show.
  if (!anyDirty_ && world == syncedWorldVersion_) return;
  for (Slot& s : slots_)
    if (s.dirty || s.seenVersion != s.transform->changeVersion()) Refresh(s);
  anyDirty_ = false;
  syncedWorldVersion_ = world;
}

void ColliderTree::Clear() {
  for (Slot& s : slots_) {
    if (s.proxy >= 0) tree_.DestroyProxy(s.proxy);
    // Lets a surviving collider be added again and turns a later Remove into a no-op.
    s.collider->state_->slot = -1;
  }
  slots_.clear();
  boundsDirty_ = true;
  anyDirty_ = true;
}

bool ColliderTree::TotalBounds(b2AABB& out) {
  if (boundsDirty_) {
    // Starts inside out so that the first Combine takes over the proxy's box. With no proxies it
    // stays inverted, which the return value reports as false.
    bounds_.lowerBound.Set(FLT_MAX, FLT_MAX);
    bounds_.upperBound.Set(-FLT_MAX, -FLT_MAX);
    for (const Slot& s : slots_)
      if (s.proxy >= 0) bounds_.Combine(tree_.GetFatAABB(s.proxy));
    boundsDirty_ = false;
  }
  out = bounds_;
  return bounds_.lowerBound.x <= bounds_.upperBound.x;
}

}  // namespace engine::detail
