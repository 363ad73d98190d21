/*
 * Opens a store link on tap, after Init has used the room's town mode to decide whether the object
 * shows and has built the link.
 */
#include "app/navigation/PelkGlobeUrl.h"

#include "app/navigation/SelectionScenePlayBtn.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline App {

void PelkGlobeUrl::Init() {
  Core::InteractiveSystem* room = ISystem();
  const std::string mode = room ? room->townMode : std::string();
  // Without a room the mode is empty and matches neither case, so the object is not hidden.
  if ((disableInPlayMode && mode == "PR") || (disableInBuildMode && mode == "CR")) gameObject()->SetActive(false);
  isStatic = true;
  // The referrer starts with "&", so androidAppUrl must already contain a query.
  url = androidAppUrl + kReferrer;
}

bool PelkGlobeUrl::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (IsWebLink(url)) engine::Application::OpenURL(url);
  else engine::Log::Warning("Not a web link, not opened: " + url);
  return true;
}

void PelkGlobeUrl::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("disableInPlayMode", disableInPlayMode);
  f("disableInBuildMode", disableInBuildMode);
  f("androidAppUrl", androidAppUrl);
}

}  // namespace Game::App
