/*
 * Connects a standing surface to a set of treatment games and shows the one that fits whoever
 * arrives. Listeners added in Init pass arrivals and departures on. An arrival starts the first
 * machine whose machineThought equals the sick character's current thought and keeps it in
 * _currentMachine, through which a departure later closes it.
 */
#include "hospital/IOSonographyMachine.h"

#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "hospital/IOMachine.h"

namespace Game::inline Hospital {

void IOSonographyMachine::Init() {
  Core::IObject::Init();
  if (Core::IECounterStandingSurface* s = standingSurface.get()) {
    // The surface holds these listeners, so they capture a Ref instead of a bare pointer and do
    // nothing once the cart is gone.
    engine::Ref<IOSonographyMachine> self(this);
    s->OnCharacterAttached.AddListener([self](Core::IObject* o) {
      if (self) self->OnCharacterArrived(o);
    });
    s->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
      if (self) self->OnCharacterLeft(o);
    });
  }
  if (engine::SceneObject* p = allNormalPanel.get()) p->SetActive(false);
  for (auto& m : machines)
    if (IOMachine* machine = m.get()) machine->gameObject()->SetActive(false);
}

void IOSonographyMachine::OnCharacterArrived(Core::IObject* arrived) {
  // Hidden up front, since a match below returns early. The panel comes back for a healthy arrival
  // and also for a sick one whose thought fits no machine.
  if (engine::SceneObject* p = allNormalPanel.get()) p->SetActive(false);
  auto* c = dynamic_cast<CharacterBehaviour*>(arrived);
  ThoughtBehaviour* t = c ? c->thought.get() : nullptr;
  if (c && t && c->IsSick()) {
    for (auto& m : machines) {
      IOMachine* machine = m.get();
      if (!machine || machine->machineThought != t->CurrentThought()) continue;
      // A game still open for someone else closes first.
      if (IOMachine* previous = _currentMachine.get(); previous && previous != machine) {
        previous->ResetGame();
        previous->gameObject()->SetActive(false);
      }
      // The machine is active and has this cart's room before StartGame runs, so the game can use
      // both from its first step.
      machine->gameObject()->SetActive(true);
      machine->SetISystem(ISystem());
      machine->StartGame(c);
      _currentMachine = machine;
      return;
    }
  }
  if (engine::SceneObject* p = allNormalPanel.get()) p->SetActive(true);
}

void IOSonographyMachine::OnCharacterLeft(Core::IObject* left) {
  if (!left) return;
  IOMachine* machine = _currentMachine.get();
  if (!machine) return;
  machine->ResetGame();
  machine->gameObject()->SetActive(false);
  // Cleared so that a further departure finds no game to close.
  _currentMachine = nullptr;
}

void IOSonographyMachine::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.refs("machines", machines);
  f.ref("allNormalPanel", allNormalPanel);
  f.ref("standingSurface", standingSurface);
}

}  // namespace Game::Hospital
