#pragma once
// The broad phase: every enabled collider of an active object has a proxy in a
// b2DynamicTree keyed by its world bounds. Proxies are brought up to date at
// the start of each query (Sync), and only for colliders whose transform or
// shape changed since, so a query among thousands of still colliders costs a
// pass over version numbers plus a tree walk.
#include <vector>

#include <box2d/b2_dynamic_tree.h>

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace engine::detail {

class ColliderTree {
 public:
  static ColliderTree& Get();

  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void MarkDirty(Collider2D* c);
  // Refresh every stale proxy.
  void Sync();
  // Forget every collider (world reset); colliders still alive are told.
  void Clear();

  // Colliders whose proxy touches `box` (after Sync). `fn(Collider2D*)`.
  template <class F>
  void Query(const b2AABB& box, F&& fn) const {
    TreeQuery<F> cb{this, fn};
    tree_.Query(&cb, box);
  }
  // Colliders whose proxy the segment p1->p2 crosses (after Sync).
  template <class F>
  void RayCast(b2Vec2 p1, b2Vec2 p2, F&& fn) const {
    TreeRay<F> cb{this, fn};
    b2RayCastInput in{p1, p2, 1.0f};
    tree_.RayCast(&cb, in);
  }
  // Union of every proxy's bounds; false when there are none.
  bool TotalBounds(b2AABB& out);
  int size() const { return static_cast<int>(slots_.size()); }

 private:
  ColliderTree() = default;
  bool anyDirty_ = true;
  unsigned syncedWorldVersion_ = 0;
  struct Slot {
    Transform* transform;
    Collider2D* collider;
    unsigned seenVersion;
    int proxy;
    bool dirty;
  };
  template <class F>
  struct TreeQuery {
    const ColliderTree* self;
    F& fn;
    bool QueryCallback(int proxyId) {  // NOLINT: Box2D's callback name
      fn(static_cast<Collider2D*>(self->tree_.GetUserData(proxyId)));
      return true;
    }
  };
  template <class F>
  struct TreeRay {
    const ColliderTree* self;
    F& fn;
    float RayCastCallback(const b2RayCastInput& in, int proxyId) {  // NOLINT
      fn(static_cast<Collider2D*>(self->tree_.GetUserData(proxyId)));
      return in.maxFraction;  // keep the whole segment: we want every crossing
    }
  };
  void Refresh(Slot& s);

  std::vector<Slot> slots_;
  b2DynamicTree tree_;
  bool boundsDirty_ = true;
  b2AABB bounds_{};
};

}  // namespace engine::detail
