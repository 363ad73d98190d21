/*
 * Works the soil under the tool while it is held there. OnHoverEnter accepts the two kinds of
 * field by id, then OnHover digs an IOHarvestField or prepares an IGrowingField, and OnHoverExit
 * returns to the idle animation and resets the bed.
 */
#include "props/farm/IOShovel.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "props/farm/IGrowingField.h"
#include "props/farm/IOHarvestField.h"

namespace Game::inline Props {

void IOShovel::Init() {
  IOSimple::Init();
  TargetKinds({Core::ID::HARVESTFIELD, Core::ID::LADLE_STAND, Core::ID::GROWABLEFIELD});
  id = Core::ID::SHOVEL;
}

void IOShovel::Play(const char* state) {
  if (engine::Animator* a = animator.get()) a->Play(state, -1, 0);
}

void IOShovel::OnSelected() {
  SetNewInteracteeCollider();
  IOSimple::OnSelected();
}

void IOShovel::OnReleased() {
  Play("anim0");
  SetDefaultInteracteeCollider();
  IOSimple::OnReleased();
}

bool IOShovel::OnHoverEnter(Core::IEntity* interactor) {
  if (interactor && (interactor->id == Core::ID::HARVESTFIELD || interactor->id == Core::ID::GROWABLEFIELD)) {
    engine::Log::Info("shovel on hover enter");
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool IOShovel::OnHover(Core::IEntity* interactor) {
  if (auto* bed = dynamic_cast<IOHarvestField*>(interactor)) {
    // The callback holds a Ref rather than `this`, so a dig that reports after the shovel is
    // destroyed plays nothing.
    bed->HarvestField([self = engine::Ref<IOShovel>(this)] {
      if (IOShovel* s = self.get()) s->Play("anim1");
    });
    return true;
  }
  if (auto* field = dynamic_cast<IGrowingField*>(interactor)) {
    // PrepareField's result decides the animation only; the hover is kept either way.
    if (field->PrepareField()) Play("anim1");
    return true;
  }
  return IOSimple::OnHover(interactor);
}

void IOShovel::OnHoverExit(Core::IEntity* interactor) {
  engine::Log::Info("shovel on hover exit");
  IOSimple::OnHoverExit(interactor);
  Play("anim0");
  // Leaving resets a harvest bed; other fields are left as they are.
  if (auto* bed = dynamic_cast<IOHarvestField*>(interactor)) bed->ResetHarvestField();
}

void IOShovel::SerializeFields(engine::Fields& f) {
  IOGardenTool::SerializeFields(f);
  f.ref("animator", animator);
  f("digSound", digSound);
}

}  // namespace Game::Props
