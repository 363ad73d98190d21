#include "services/moreapps/MoreAppsThumb.h"

#include "engine/platform/Log.h"

namespace Game {

void MoreAppsThumb::DisplayMoreAppsThumb_Scroll(engine::Transform* /*content*/, engine::Component* /*contentCanvas*/) {
  engine::Log::Info("MoreApps: no catalogue, strip left empty");
}

}  // namespace Game
