/*
 * Gives tools a drop collider that changes place while they are in use. StartPouring moves it to
 * the authored working end, tilts the tool and plays an effect; StopPouring turns all three back.
 * Both go through PlaceDropCollider, and IsOverlapAABB tests the place and shape the collider has
 * at that moment.
 */
#include "props/farm/IOGardenTool.h"

#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Props {

void IOGardenTool::PlaceDropCollider(const engine::Collider2D* like) {
  engine::Collider2D* drop = InteracteeCollider();
  if (!drop || !like || drop == like) return;
  // If the drop collider sits on the tool's own object, moving its transform would move the tool
  // itself, so then only the shape is copied.
  if (drop->gameObject() != gameObject())
    drop->transform()->SetLocalPosition(transform()->InverseTransformPoint(like->transform()->position()));
  Library::Collider2DExtension::CopyFrom(drop, like);
}

void IOGardenTool::SetNewInteracteeCollider() { PlaceDropCollider(newInteracteeCollider.get()); }

void IOGardenTool::SetDefaultInteracteeCollider() { PlaceDropCollider(TouchCollider()); }

bool IOGardenTool::IsOverlapAABB(Core::IEntity* other) {
  engine::Collider2D* drop = InteracteeCollider();
  if (!other || !drop) return false;
  const engine::Bounds b = drop->bounds();
  // Touching edges do not count: with the drop collider spanning x 1 to 3, an entity whose Left is
  // 3 fails, as 3 < 3 is false.
  return other->Left() < b.center.x + b.extents.x && other->Right() > b.center.x - b.extents.x &&
         other->Top() > b.center.y - b.extents.y && other->Bottom() < b.center.y + b.extents.y;
}

void IOGardenTool::TargetKinds(std::initializer_list<int> kinds) {
  onReleaseFilter.RemoveInteractors({Core::ID::DUSTBIN});
  onReleaseFilter.AddInteractors(kinds);
}

void IOGardenTool::TiltTo(float degrees) {
  engine::DOLocalRotate(transform(), {0, 0, degrees}, 0.2f);
}

void IOGardenTool::StartPouring(engine::ParticleSystem* effect, float degrees) {
  SetNewInteracteeCollider();
  TiltTo(degrees);
  if (effect) effect->Play();
}

void IOGardenTool::StopPouring(engine::ParticleSystem* effect) {
  SetDefaultInteracteeCollider();
  TiltTo(0);
  if (effect) effect->Stop();
}

void IOGardenTool::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("newInteracteeCollider", newInteracteeCollider);
}

}  // namespace Game::Props
