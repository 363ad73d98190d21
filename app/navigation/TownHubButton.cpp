/*
 * Forwards a tap to the TownHandler, either to the character creator or to the town index set in
 * the scene; the tap is consumed even without a hub.
 */
#include "app/navigation/TownHubButton.h"

#include "app/navigation/TownHandler.h"
#include "engine/scene/Fields.h"

namespace Game::inline App {

bool TownHubButton::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (TownHandler* hub = townHandler.get()) {
    if (town == kCharacterCreator) hub->LoadCc();
    else hub->LoadTown(town);
  }
  return true;
}

void TownHubButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("townHandler", townHandler);
  f("town", town);
}

}  // namespace Game::App
