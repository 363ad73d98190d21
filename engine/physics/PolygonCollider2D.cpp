/*
 * Keeps the outlines as given in paths_ and derives from them the convex pieces_ that physics
 * uses. Setters and loading end in PathsChanged, which splits the outlines again and marks the
 * shape dirty. BuildShape later only carries the stored pieces into world space, so the splitting
 * is not repeated when the object moves.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/detail/Triangulate.h"
#include "engine/physics/detail/WorldShape.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
  paths_ = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  PathsChanged();
}

PolygonCollider2D::~PolygonCollider2D() = default;

void PolygonCollider2D::SetPathCount(int n) {
  if (n < 0) {
    Log::Warning("PolygonCollider2D: pathCount cannot be negative (got " + std::to_string(n) + ")");
    return;
  }
  paths_.resize(static_cast<size_t>(n));
  PathsChanged();
}

namespace {
// Gives points() and GetPath() something to return by reference when there is no such path.
const std::vector<Vector2> kNoPath;
}

const std::vector<Vector2>& PolygonCollider2D::points() const { return paths_.empty() ? kNoPath : paths_[0]; }

const std::vector<Vector2>& PolygonCollider2D::GetPath(int i) const {
  if (i < 0 || i >= pathCount()) {
    Log::Warning("PolygonCollider2D: no path " + std::to_string(i) + " (it has " + std::to_string(pathCount()) + ")");
    return kNoPath;
  }
  return paths_[static_cast<size_t>(i)];
}

void PolygonCollider2D::SetPath(int i, std::vector<Vector2> points) {
  if (i < 0) {
    Log::Warning("PolygonCollider2D: path index cannot be negative (got " + std::to_string(i) + ")");
    return;
  }
  // With one path, SetPath(3, ...) leaves four, and paths 1 and 2 stay empty.
  if (i >= pathCount()) paths_.resize(static_cast<size_t>(i) + 1);
  paths_[static_cast<size_t>(i)] = std::move(points);
  PathsChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  paths_.assign(1, std::move(points));
  PathsChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
  size_t n = 0;
  for (const auto& p : paths_) n += p.size();
  return static_cast<int>(n);
}

// Rebuilds pieces_ from nothing, since pieces do not record which path they came from. Empty paths
// are skipped without a warning because growing the list creates them.
void PolygonCollider2D::PathsChanged() {
  pieces_.clear();
  for (size_t i = 0; i < paths_.size(); ++i) {
    const auto& path = paths_[i];
    if (path.empty()) continue;
    if (path.size() < 3) {
      Log::Warning("PolygonCollider2D '" + GetName() + "': path " + std::to_string(i) +
                   " has fewer than 3 points and encloses nothing");
      continue;
    }
    // A failed split is not fatal: pieces already added stay, and the remaining paths are still
    // processed.
    if (!detail::SplitConvex(path, pieces_))
      Log::Warning("PolygonCollider2D '" + GetName() + "': path " + std::to_string(i) +
                   " crosses itself or has no area; only part of it is solid");
  }
  MarkShapeDirty();
}

void PolygonCollider2D::SerializeFields(Fields& f) {
  Collider2D::SerializeFields(f);
  if (f.writing()) {
    // No paths at all also goes under "paths", because reading "points" always leaves exactly one
    // path.
    if (paths_.size() == 1) f("points", paths_[0]);
    else f("paths", paths_);
    return;
  }
  // "paths" wins when both fields are present; with neither, the current outlines stay.
  if (f.has("paths")) {
    auto paths = paths_;
    f("paths", paths);
    paths_ = std::move(paths);
    PathsChanged();
  } else if (f.has("points")) {
    std::vector<Vector2> pts = paths_.empty() ? std::vector<Vector2>{} : paths_[0];
    f("points", pts);
    SetPoints(std::move(pts));
  }
}

void PolygonCollider2D::BuildShape(const Matrix4x4& m, detail::WorldShape& out) const {
  const auto xf = detail::Affine2D::FromMatrix(m);
  const Vector2 o = offset();
  // Fixed buffer reused for each piece, so no piece may have more than b2_maxPolygonVertices
  // points.
  b2Vec2 pts[b2_maxPolygonVertices];
  for (const auto& piece : pieces_) {
    const int n = static_cast<int>(piece.size());
    // The offset is added before the transform, so it turns and scales with the object.
    for (int k = 0; k < n; ++k) pts[k] = xf.Apply(piece[static_cast<size_t>(k)] + o);
    out.AddConvex(pts, n);
  }
}

}  // namespace engine
