/*
 * Pours while selected and waters the fields gathered in `sprinkler`. OnHoverEnter adds a field
 * whose plant is not complete, OnHover waters the whole list, and OnHoverExit or OnReleased takes
 * fields out again.
 */
#include "props/farm/WateringCan.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "props/farm/IGrowingField.h"

namespace Game::inline Props {

void WateringCan::Init() {
  IOSimple::Init();
  TargetKinds({Core::ID::GROWABLEFIELD});
  if (engine::ParticleSystem* p = sprinkleEffect.get()) p->Stop(true);
  sprinkler = Sprinkler();
}

void WateringCan::OnSelected() {
  StartPouring(sprinkleEffect.get(), angle);
  IOSimple::OnSelected();
}

void WateringCan::OnReleased() {
  StopPouring(sprinkleEffect.get());
  // Emptied on release so that no field is still listed the next time the can is picked up.
  sprinkler.ClearFieldList();
  IOSimple::OnReleased();
}

bool WateringCan::OnHoverEnter(Core::IEntity* interactor) {
  if (auto* field = dynamic_cast<IGrowingField*>(interactor); field && !field->IsPlantReady()) {
    sprinkler.AddField(field);
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool WateringCan::OnHover(Core::IEntity* interactor) {
  // Watering goes through the list rather than `interactor`, so a hover over something never added
  // still waters the fields that were.
  sprinkler.Watering();
  return IOSimple::OnHover(interactor);
}

void WateringCan::OnHoverExit(Core::IEntity* interactor) {
  if (auto* field = dynamic_cast<IGrowingField*>(interactor)) sprinkler.RemoveField(field);
  IOSimple::OnHoverExit(interactor);
}

void WateringCan::SerializeFields(engine::Fields& f) {
  IOGardenTool::SerializeFields(f);
  f.ref("sprinkleEffect", sprinkleEffect);
  f("waterSound", waterSound);
  f("angle", angle);
}

}  // namespace Game::Props
