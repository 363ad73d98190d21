// What a held object hovers over, what happens when it is let go, taps, and
// the object's saved record.
#include <array>
#include <cmath>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/MergerSystem.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"
#include "services/analytics/AnalyticsManager.h"

namespace Core {

namespace {
// Prefers the room the object already holds and falls back on the current one, so the result is
// null while it holds none and no room is alive.
InteractiveSystem* RoomOf(const IObject* o) {
  if (auto* s = o->HeldSystem()) return s;
  return InteractiveSystem::Current();
}

float WorldZ(const engine::Collider2D* c) { return c->transform()->position().z; }
}  // namespace

// --- the entities under the object ---------------------------------------------------

void IObject::GetCastedInteractors(const std::function<bool(IEntity*)>& visit) {
  // With no room or no collider of its own the walk shows nothing to `visit`.
  InteractiveSystem* room = RoomOf(this);
  engine::Collider2D* own = InteracteeCollider();
  if (!room || !own) return;
  // The hits land in a member buffer that a nested walk on the same object would overwrite, so
  // they are copied to keys before the first visit. The buffer must stay within
  // kColliderBufferSize, the length of `keys`.
  const int n = engine::Physics2D::OverlapCollider(
      own, contactFilter, std::span<engine::Collider2D*>(colliders.data(), colliders.size()));
  SortColliders(n, colliders);
  // Keys, not pointers: a visit may destroy what it was shown.
  std::array<int, kColliderBufferSize> keys{};
  for (int i = 0; i < n; ++i) keys[static_cast<size_t>(i)] = colliders[static_cast<size_t>(i)]->GetInstanceID();
  for (int i = 0; i < n; ++i) {
    // An id whose entity left the registry during an earlier visit comes back null here and is
    // skipped.
    IEntity* e = room->GetIEntityByInstanceId(keys[static_cast<size_t>(i)]);
    if (!e || e == this) continue;
    // The object's own children (the food on a dragged plate) never count.
    if (e->transform()->IsChildOf(transform())) continue;
    if (visit(e)) return;
  }
}

void IObject::SortColliders(int count, std::vector<engine::Collider2D*>& hits) {
  int runStart = 0;
  for (int i = 1; i < count; ++i) {
    if (WorldZ(hits[static_cast<size_t>(i)]) - WorldZ(hits[static_cast<size_t>(i - 1)]) < kDepthTieBand) continue;
    SortList(hits, runStart, i - 1);
    runStart = i;
  }
  // No later gap closes the last run, so it is sorted here; with no hits there is nothing to sort.
  if (count > 0) SortList(hits, runStart, count - 1);
}

// Both bounds are inclusive. Distances are squared, which keeps the order without a root, and they
// include depth.
void IObject::SortList(std::vector<engine::Collider2D*>& hits, int from, int to) {
  const engine::Vector3 me = Position();
  auto sqr = [&](int i) { return (hits[static_cast<size_t>(i)]->transform()->position() - me).sqrMagnitude(); };
  for (int i = from; i < to; ++i)
    for (int j = i + 1; j <= to; ++j)
      if (sqr(j) < sqr(i)) std::swap(hits[static_cast<size_t>(i)], hits[static_cast<size_t>(j)]);
}

// --- hover ----------------------------------------------------------------------------

engine::Vector3 IObject::OnPositionUpdate(engine::Vector3 newPosition) {
  InteractiveSystem* room = RoomOf(this);
  if (room && room->IsCreateMode() && IsSelected()) {
    engine::Vector3 goal;
    if (IEntity* h = hoverInteractor.get(); h && h->HoverPullPoint(touchPoint, goal)) {
      // Pulled toward the open bin instead of following the finger.
      const engine::Vector3 present = Position();
      // Returns before the height cap and OnMoved, so the hover target is not looked at again
      // while the pull lasts. A frame of 0.02 s covers 0.3 of the remaining way; one of 1/15 s or
      // longer arrives at once.
      return engine::Vector3::Lerp(present, goal, engine::Mathf::Clamp01(engine::Time::deltaTime() * 15.0f));
    }
  }
  if (newPosition.y > 0) newPosition.y = 0;
  const engine::Vector3 present = Position();
  // Runs before the new position is returned, so the hover tests still see the object where it
  // was.
  OnMoved(engine::Vector2{newPosition.x - present.x, newPosition.y - present.y});
  return newPosition;
}

void IObject::OnMoved(engine::Vector2) {
  if (isStatic || !IsSelected()) return;
  // The target is kept while the boxes overlap and OnHover agrees. Otherwise it is told of the
  // exit first, and the same call goes on to look for a new one.
  if (IEntity* h = hoverInteractor.get(); h && (!IsOverlapAABB(h) || !OnHover(h))) {
    OnHoverExit(h);
    hoverInteractor = nullptr;
  }
  if (hoverInteractor) return;
  GetCastedInteractors([this](IEntity* e) {
    if (!onReleaseFilter.IsMatch(e->id) || !OnHoverEnter(e)) return false;
    hoverInteractor = e;
    return true;
  });
}

bool IObject::OnHoverEnter(IEntity* interactor) {
  // Unless a subclass overrides this, only an entity with the TRASH id can become the hover
  // target.
  if (!interactor || interactor->id != ID::TRASH) return false;
  return interactor->OnHoverEnterInteractee(this);
}

bool IObject::OnHover(IEntity*) { return true; }

void IObject::OnHoverExit(IEntity* interactor) {
  if (!interactor || interactor->id != ID::TRASH) return;
  interactor->OnHoverInteracteeExit(this);
}

bool IObject::OnTap(engine::Vector2, int) { return false; }

// The object is asked first and passes the question on, so an override can refuse before the
// entity hears of the drop.
bool IObject::OnHandleInteractor(IEntity* interactor) { return interactor && interactor->OnHandleInteractee(this); }

// --- the drop ---------------------------------------------------------------------------

void IObject::OnReleased() {
  IsGeneratedFromPalette = false;
  if (isStatic) return;
  InteractiveSystem* room = RoomOf(this);
  IEntity* hover = hoverInteractor.get();
  if (hover) OnHoverExit(hover);

  IEntity* handledBy = nullptr;
  IEntity* obstructedBy = nullptr;
  // The hovered entity has first claim, without the release filter. If it takes the object,
  // nothing else under it is asked.
  if (hover && OnHandleInteractor(hover)) {
    handledBy = hover;
  } else {
    // Nearest first; for each: take, else block, else merge.
    GetCastedInteractors([&](IEntity* e) {
      // The filter guards the taking alone: an entity outside it can still block or merge below.
      if (onReleaseFilter.IsMatch(e->id) && OnHandleInteractor(e)) {
        // The object took `e` as its own child (a tray scooping something
        // up): it still needs a place itself.
        if (e->transform()->parent() == transform()) return false;
        handledBy = e;
        return true;
      }
      if (e->OnObstructInteractee(this)) {
        obstructedBy = e;
        return true;
      }
      if (room && room->mergerSystem && room->mergerSystem->OnMergerSystem(this, e)) {
        handledBy = e;
        return true;
      }
      return false;
    });
  }

  if (handledBy) {
    // A loading room releases its objects through this same method, and those drops are not the
    // player's.
    if (!InteractiveSystem::IsSceneLoading()) {
      Game::AnalyticsManager::Builder((room ? room->townMode : std::string("CR")) + "_" + Game::EventName::Interaction)
          .Add(Game::ParameterName::Interaction,
               ChangeObjectName(GetName()) + " interacted with " + GetParentName(handledBy))
          .Send();
    }
    engine::Log::Info(GetName() + " handled By " + handledBy->GetName());
  } else if (obstructedBy) {
    // A blocked object counts as resolved, so it is not passed to the main ground.
    engine::Log::Info(GetName() + " obstructed By " + obstructedBy->GetName());
  } else if (room && room->mainGround) {
    // Never lost outside the room.
    room->mainGround->OnHandleInteractee(this);
  }
  hoverInteractor = nullptr;
}

// --- the record -------------------------------------------------------------------------

namespace {
bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(engine::Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// A value that is no number would be written as null and come back as 0.
template <class V>
V Writable(const IObject* o, const char* key, V v, V fallback) {
  if (Finite(v)) return v;
  engine::Log::Warning(o->GetName() + ": its \"" + key + "\" is not a number; saved as " +
                       nlohmann::json(fallback).dump());
  return fallback;
}
}  // namespace

nlohmann::json IObject::ToJSON(nlohmann::json node) {
  InteractiveSystem* room = RoomOf(this);
  if (!room) return node;
  // Fixed parts of a scene come with the scene.
  if (prefabGuid.empty() && transform()->parent() == room->transform()) return node;
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  node["guid"] = PreferredGuid();
  node["path"] = path;
  // Checked first because the fallback for "pos" is worked out from it: under an unrotated,
  // unscaled parent at (2, 0, 0), a local (1, -3, 0) gives (3, -3, 0).
  const engine::Vector3 local = Writable(this, "localPos", transform()->localPosition(), engine::Vector3::zero());
  const engine::Transform* parent = transform()->parent();
  engine::Vector3 placed = parent ? parent->TransformPoint(local) : local;
  // A parent with a broken transform spoils the derived point too, so the local one stands in.
  if (!Finite(placed)) placed = local;
  node["pos"] = Writable(this, "pos", transform()->position(), placed);
  node["localPos"] = local;
  node["rot"] = Writable(this, "rot", transform()->rotation(), engine::Quaternion::identity());
  return node;
}

// Nothing to read at this level: GenerateIObject applies "pos" and "rot" itself when it creates
// the object.
void IObject::FromJSON(const nlohmann::json&) {}

}  // namespace Core
