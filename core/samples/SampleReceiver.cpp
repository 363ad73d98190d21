/*
 * Provides the shared placing move and a fixed entity that answers drops from authored flags.
 * Taking a drop hands the object to PlaceOnTop, while blocking just reports the flag and moves
 * nothing.
 */
#include "core/samples/SampleReceiver.h"

#include <stdexcept>

#include "core/IObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Core {

void PlaceOnTop(IEntity* holder, IObject* interactee) {
  interactee->SetParent(holder, nullptr);
  engine::Vector3 target = interactee->PositionAfterSettingBottom(holder->Top());
  // The target is in world space, so z is taken from the holder's world position: a holder at z 2
  // puts the object at 1.95.
  target.z = holder->transform()->position().z - 0.05f;
  interactee->MoveTo(target, LerpFunction::GetGroundHitFunction(), false);
}

void SampleReceiver::Init() {
  // Thrown before the fields are set, so a failed set-up leaves id and MergeId as they were.
  if (failInit) throw std::runtime_error("the sample was told to fail");
  id = kind;
  MergeId = MergeIDFromName(mergeKind);
}

bool SampleReceiver::OnHandleInteractee(IObject* interactee) {
  engine::Log::Info(GetName() + " asked to take " + interactee->GetName());
  if (!takes) return false;
  PlaceOnTop(this, interactee);
  return true;
}

bool SampleReceiver::OnObstructInteractee(IObject* interactee) {
  engine::Log::Info(GetName() + " asked to block " + interactee->GetName());
  return blocks;
}

void SampleReceiver::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("kind", kind);
  f("mergeKind", mergeKind);
  f("takes", takes);
  f("blocks", blocks);
  f("failInit", failInit);
}

}  // namespace Core
