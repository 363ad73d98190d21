#include "objects/IOSimple.h"

#include "core/IBuildPalette.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Objects {

namespace {
// Every ordinary prop may go on these. BASKET is there twice because the
// authored list has it twice; the filter keeps one.
constexpr int kReleaseFilter[] = {
    Core::ID::GROUND,         Core::ID::WALL,         Core::ID::OBSTRUCTWALL,    Core::ID::GROUNDSURFACE,
    Core::ID::CHARACTER_HAND, Core::ID::BOUNDARIES,   Core::ID::BASKET,          Core::ID::CHAIR,
    Core::ID::BASKET,         Core::ID::GIFTPACKINGAREA, Core::ID::DUSTBIN,      Core::ID::TRASH,
    Core::ID::OBSTRUCTAREA,   Core::ID::CONVEYORBELT, Core::ID::CHARACTER_HEAD,  Core::ID::TRAMPOLINE,
    Core::ID::OBJECTHOLDER,   Core::ID::PORTAL,       Core::ID::FISHTANK,        Core::ID::PLASTICBAG,
};

// The room's build palette, when it can have one.
Core::IBuildPalette* BuildPalette(const Core::IObject* o) {
  Core::InteractiveSystem* room = o->ISystem();
  if (!room || room->OnlyPlayMode()) return nullptr;
  return dynamic_cast<Core::IBuildPalette*>(room->CreatorHandler()->Palette());
}
}  // namespace

void IOSimple::Init() {
  IObject::Init();
  id = Core::ID::SIMPLE;
  MergeId = mergerID;
  onReleaseFilter.AddInteractors(kReleaseFilter);
  if (nonDumpable) onReleaseFilter.RemoveInteractors({Core::ID::TRASH});
  // Tank decorations go into fish tanks and aquariums.
  if (mergerID == Core::ID::MergeID::AQUARIUMOBJECTS)
    onReleaseFilter.AddInteractors({Core::ID::FISHTANK, Core::ID::AQUARIUM});
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

std::shared_ptr<engine::Sprite> IOSimple::GetSprite() const {
  if (engine::SpriteRenderer* r = spriteRenderer.get()) return r->sprite();
  if (auto* own = GetComponent<engine::SpriteRenderer>()) return own->sprite();
  return nullptr;
}

// --- build palette ------------------------------------------------------------------

void IOSimple::OnMoved(engine::Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  if (!IsSelected()) return;
  Core::IBuildPalette* palette = BuildPalette(this);
  // Over the palette, which lies along the right edge: get it out of the way.
  if (palette && Position().x > CreatorPaletteLeft) palette->MakeRoomForDrag();
}

void IOSimple::OnReleased() {
  IObject::OnReleased();
  if (Core::IBuildPalette* palette = BuildPalette(this)) palette->ReturnAfterDrag();
}

// --- dump ---------------------------------------------------------------------------

bool IOSimple::OnDump(engine::Vector3 dumpPosition) {
  // Worn things are never thrown away.
  if (Core::ID::IsCharacterAsset(id)) return false;
  dumpCoroutine.Stop();
  regenerateCoroutine_.Stop();
  // The flight owns the position from now on.
  moveCoroutine.Stop();
  dumpCoroutine = StartCoroutine(DumpRoutine(dumpPosition));
  return true;
}

engine::Routine IOSimple::DumpRoutine(engine::Vector3 e) {
  // Nothing picks it up or lands on it on its way in.
  ToggleAllColliders(false);
  const engine::Vector3 now = Position();
  // An arc one unit up from where it is, falling into the opening.
  const engine::Vector3 p0{now.x, now.y, e.z};
  const float m = (p0.x + e.x) / 2.0f;
  const engine::Vector3 p1{(p0.x + m) / 2.0f, p0.y + 1.0f, e.z};
  const engine::Vector3 p2{(e.x + m) / 2.0f, p0.y + 1.0f, e.z};
  const engine::Vector3 small{kDumpedScale, kDumpedScale, kDumpedScale};
  for (float d = 0; d <= 1.0f;) {
    d += engine::Time::deltaTime() * kDumpSpeed;
    SetPosition(CubicLerp(p0, p1, p2, e, d));
    SetLocalScale(engine::Vector3::Lerp(VECTORONE, small, engine::Mathf::Clamp01(d)));
    co_await engine::Wait::NextFrame();
  }
  dumpCoroutine = {};
  if (respawnable) regenerateCoroutine_ = StartCoroutine(Regenerate());
  else DestroySceneNode();
}

engine::Routine IOSimple::Regenerate() {
  // Straight to the transform: a position write through the object caps y
  // at 0, which would leave it in view.
  transform()->SetPosition(outOfScenePos);
  co_await engine::Wait::Seconds(kRespawnDelay);
  SetPosition(ModifiedPlacedPosition);
  SetLocalScaleLerped(VECTORONE);
  co_await engine::Wait::Seconds(kSettleDelay);
  ToggleAllColliders(true);
  OnReleased();
}

// --- record -------------------------------------------------------------------------

nlohmann::json IOSimple::ToJSON(nlohmann::json node) {
  const bool dumped = IsDumped();
  node = IObject::ToJSON(std::move(node));
  if (!dumped || !node.is_object()) return node;
  // One on its way out is not kept.
  if (!respawnable) return nullptr;
  // Saved while out of view it would come back out of view for good.
  node["pos"] = ModifiedPlacedPosition;
  if (engine::Transform* parent = transform()->parent())
    node["localPos"] = parent->InverseTransformPoint(ModifiedPlacedPosition);
  else
    node["localPos"] = ModifiedPlacedPosition;
  return node;
}

void IOSimple::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  ModifiedPlacedPosition = Position();
}

void IOSimple::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  // Kinds are authored by name.
  std::string merge = Core::ToString(mergerID), holder = Core::ToString(holderId);
  f("mergerID", merge);
  f("holderId", holder);
  if (f.reading()) {
    mergerID = Core::MergeIDFromName(merge, mergerID);
    holderId = Core::HoverIDFromName(holder, holderId);
  }
  f("respawnable", respawnable);
  f("nonDumpable", nonDumpable);
}

}  // namespace Game::Objects