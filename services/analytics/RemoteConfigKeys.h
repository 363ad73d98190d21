#pragma once
// Remote-configuration keys and the defaults the service starts with.
namespace Game::inline Services {

struct RemoteConfigKeys {
  // bool: the country takes the mediation ad path.
  static constexpr const char* CountryRussia = "CountryWiseAd";
  // string: the town's coming-soon badges.
  static constexpr const char* UnderConstruction = "UnderConstruction";
  // Never a remote value: the scene-creator palette uses it as a preference
  // key and always gets its default.
  static constexpr const char* themeCategory = "";

  static constexpr bool CountryRussiaDefault = false;
  static constexpr const char* UnderConstructionDefault = "PzU,IcU,HsD21,PsD30,CsD10,CcD8,SsD30";
};

}  // namespace Game::Services