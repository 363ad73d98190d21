/*
 * Plants by hovering: OnHoverEnter starts the Plant routine when the plot is ready and empty, and
 * the routine tips the packet, generates a seedling and sends it flying to the plot. The plot
 * decides on landing, through OnHandleInteractee, whether it takes the seedling. The wait and the
 * flight both outlast the hover call, so the plot is held by Ref and looked up again after each.
 */
#include "props/farm/IOSeedPacket.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/scene/Fields.h"
#include "props/farm/IEGrowableField.h"

namespace Game::inline Props {

void IOSeedPacket::Init() {
  IOSimple::Init();
  id = Core::ID::SEEDPACKET;
  onReleaseFilter.AddInteractors({Core::ID::GROWABLEFIELD});
}

void IOSeedPacket::OnSelected() {
  SetNewInteracteeCollider();
  IOSimple::OnSelected();
}

void IOSeedPacket::OnReleased() {
  SetDefaultInteracteeCollider();
  IOSimple::OnReleased();
}

bool IOSeedPacket::OnHoverEnter(Core::IEntity* interactor) {
  if (auto* plot = dynamic_cast<IEGrowableField*>(interactor); plot && plot->IsFieldReady() && !plot->Plant()) {
    StartCoroutine(Plant(plot));
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

void IOSeedPacket::OnHoverExit(Core::IEntity* interactor) {
  // Leaving levels the packet but does not stop Plant, so a seedling already on its way still
  // comes.
  TiltTo(0);
  IOSimple::OnHoverExit(interactor);
}

engine::Routine IOSeedPacket::Plant(engine::Ref<IEGrowableField> plot) {
  TiltTo(kTipAngle);
  co_await engine::Wait::Seconds(kTipSeconds);
  Core::InteractiveSystem* room = ISystem();
  IEGrowableField* target = plot.get();
  // Checked before anything is generated, because the plot may have been destroyed during the 0.2
  // second wait.
  if (!room || !target || seed.empty()) co_return;
  Core::IObject* seedling = room->GenerateIObject({{"guid", seed}, {"pos", Position() + engine::Vector3{-0.3f, 0.5f, 1.0f}}});
  if (!seedling) co_return;
  seedling->SetISystem(room);
  if (!SeedPuttingSound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(SeedPuttingSound, 1.0f);
  Core::LerpFunction flight = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kFlightStep);
  flight.OnFinish = [plot](Core::IObject* landed) {
    IEGrowableField* p = plot.get();
    // Taken meanwhile (or gone): the seedling takes the ordinary drop.
    if (!p || !p->OnHandleInteractee(landed)) landed->OnReleased();
  };
  seedling->MoveTo(target->transform()->position() + engine::Vector3{0, 0, -1.0f}, flight);
}

void IOSeedPacket::SerializeFields(engine::Fields& f) {
  IOGardenTool::SerializeFields(f);
  f("seed", seed);
  f("SeedPuttingSound", SeedPuttingSound);
}

}  // namespace Game::Props
