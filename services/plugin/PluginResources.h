#pragma once
// The plug-in's packaged texts, set on the game manager's object in the
// scene: the localisation tables (tilde-separated) and the age-gate template.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace Game::inline Services {

class PluginResources : public engine::Component {
  ENGINE_COMPONENT(PluginResources)
 public:
  std::string Localization;             // path of the main text table
  std::string landingPageLocalization;  // path of the landing-page table
  std::string parentalGateAge;          // path of the age-gate template

  void SerializeFields(engine::Fields& f) override {
    engine::Component::SerializeFields(f);
    f("Localization", Localization);
    f("landingPageLocalization", landingPageLocalization);
    f("parentalGateAge", parentalGateAge);
  }
};

}  // namespace Game::Services