#include "props/aquarium/FishMachineControl.h"

#include "engine/scene/Fields.h"
#include "props/aquarium/FishMachine.h"

namespace Game::inline Props {

void FishMachineControl::Init() {
  IObject::Init();
  isStatic = true;
}

bool FishMachineControl::OnTap(engine::Vector2, int) {
  FishMachine* m = machine.get();
  if (!m) return false;
  if (action == Action::Spin) m->SpinFromEvent();
  else m->InstantiateFish();
  return true;
}

void FishMachineControl::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("machine", machine);
  f("action", action);
}

}  // namespace Game::Props