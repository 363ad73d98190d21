#pragma once
// One or more closed outlines in local space, each solid (a path inside
// another does not cut a hole). Outlines may be concave, in either winding;
// one that crosses itself is logged and only partly solid.
// Fields: "points" (one path, [[x, y], ...]) or "paths" (a list of them).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  ENGINE_COMPONENT(PolygonCollider2D)
 public:
  // Starts as a 1 x 1 square around the pivot.
  PolygonCollider2D();
  ~PolygonCollider2D() override;

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Grows or shrinks the path list; new paths are empty.
  void SetPathCount(int n);
  // An empty path (and a log line) when i is out of range.
  const std::vector<Vector2>& GetPath(int i) const;
  // Setting a path past the end grows the list to hold it.
  void SetPath(int i, std::vector<Vector2> points);
  // The first path (empty when there is none); setting it makes it the only one.
  const std::vector<Vector2>& points() const;
  void SetPoints(std::vector<Vector2> points);
  int GetTotalPointCount() const;

  void SerializeFields(Fields& f) override;

 protected:
  void BuildShape(const Matrix4x4& localToWorld, detail::WorldShape& out) const override;

 private:
  void PathsChanged();
  std::vector<std::vector<Vector2>> paths_;
  // Convex pieces of every path in local space, split again when paths change.
  std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace engine
