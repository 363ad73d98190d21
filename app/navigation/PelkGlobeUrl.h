#pragma once
// A cross-promotion building on the town map: a tap opens a sibling app's
// store page. It never takes the pointer, so drags scroll the map.
#include <string>

#include "app/navigation/TapOnlyObject.h"

namespace Game::inline App {

class PelkGlobeUrl : public TapOnlyObject {
  ENGINE_COMPONENT(PelkGlobeUrl)
 public:
  static constexpr const char* kReferrer = "&referrer=utm_source%3Dpelk-havlo-selectionscreen";

  bool disableInPlayMode = false;
  bool disableInBuildMode = false;
  std::string androidAppUrl;
  std::string url;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App