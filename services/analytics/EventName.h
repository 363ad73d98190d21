#pragma once
// Analytics event names. The builder turns blanks into "_" when it sends, so
// "Time Played" goes out as Time_Played.
namespace Game {

struct EventName {
  static constexpr const char* Interaction = "Interaction";
  static constexpr const char* SceneOpened = "Scene_Opened";
  static constexpr const char* CharacterSelected = "Character_Selected";
  static constexpr const char* RateUs = "RateUs";
  static constexpr const char* ScreenShot = "Screenshot";
  static constexpr const char* PR_Interaction = "PR_Interaction";
  static constexpr const char* CR_Interaction = "CR_Interaction";
  static constexpr const char* TimePlayed = "Time Played";
  static constexpr const char* CC_Opened = "CC_Opened";
  static constexpr const char* BuildingReset = "BuildingReset";
  static constexpr const char* SlotUsed = "SlotUsed";
  static constexpr const char* TutorialReplayed = "Tutorial_Replayed";
  static constexpr const char* RandomSceneOpenedFromHomeScene = "RandomSceneOpenedFromHomeScene";
  static constexpr const char* Corvel = "Corvel";
  static constexpr const char* ComingSoon = "ComingSoon";
  static constexpr const char* AssetLoader = "AssetLoader";
  static constexpr const char* UpdateNow = "UpdateNow";
  static constexpr const char* PizzaFeature = "PizzaFeature";
  static constexpr const char* ObjectDeleted = "ObjectDeleted";
  static constexpr const char* PlacedInCharacterHand = "Placed_On_Character";
};

}  // namespace Game
