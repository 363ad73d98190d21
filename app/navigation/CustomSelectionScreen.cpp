/*
 * Turns a tap into a request to the town handler to open the configured scene; the tap returns
 * true even when no handler is set.
 */
#include "app/navigation/CustomSelectionScreen.h"

#include "app/navigation/TownHandler.h"
#include "engine/scene/Fields.h"

namespace Game::inline App {

bool CustomSelectionScreen::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (TownHandler* hub = townHandler.get()) hub->LoadSceneSelection(openScene);
  return true;
}

void CustomSelectionScreen::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("townHandler", townHandler);
  f("openScene", openScene);
}

}  // namespace Game::App
