/*
 * Pours for as long as the tool is selected and waters what it hovers over. OnSelected and
 * OnReleased start and stop the spray, while OnHover drives growth on each call: a harvest bed
 * through StartGrowing, a plot through CultivateGrowable, whose true result ends the hover.
 */
#include "props/farm/IOSprinkler.h"

#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "props/farm/IEGrowableField.h"
#include "props/farm/IOHarvestField.h"

namespace Game::inline Props {

void IOSprinkler::Init() {
  IOSimple::Init();
  TargetKinds({Core::ID::HARVESTFIELD, Core::ID::GROWABLEFIELD});
  // The effect is stopped at set-up so that nothing sprays before the first OnSelected.
  if (engine::ParticleSystem* p = sprinkleEffect.get()) p->Stop(true);
}

void IOSprinkler::OnSelected() {
  StartPouring(sprinkleEffect.get(), kTilt);
  IOSimple::OnSelected();
}

void IOSprinkler::OnReleased() {
  StopPouring(sprinkleEffect.get());
  IOSimple::OnReleased();
}

bool IOSprinkler::OnHoverEnter(Core::IEntity* interactor) {
  engine::Log::Info("sprinkler on hover enter");
  if (dynamic_cast<IOHarvestField*>(interactor)) return true;
  // A field whose plant is already complete is not claimed here and falls to the base handling.
  if (auto* field = dynamic_cast<IGrowingField*>(interactor); field && !field->IsPlantReady()) return true;
  return IOSimple::OnHoverEnter(interactor);
}

bool IOSprinkler::OnHover(Core::IEntity* interactor) {
  if (auto* bed = dynamic_cast<IOHarvestField*>(interactor)) {
    bed->StartGrowing();
    return true;
  }
  // Hovering ends once the plant is complete.
  if (auto* plot = dynamic_cast<IEGrowableField*>(interactor)) return !plot->CultivateGrowable();
  return IOSimple::OnHover(interactor);
}

void IOSprinkler::SerializeFields(engine::Fields& f) {
  IOGardenTool::SerializeFields(f);
  f.ref("sprinkleEffect", sprinkleEffect);
  f("waterSound", waterSound);
}

}  // namespace Game::Props
