/*
 * Holds the event names as compile-time text, so callers share one spelling and need no object of
 * the struct. A constant goes to AnalyticsManager::Builder, whose constructor already runs it
 * through CleanName, so name() shows the cleaned form even before Send. No two texts here clean to
 * the same name, which keeps their events apart; a new "Palette_Open" would merge with "Palette
 * Open".
 */
#pragma once
// Analytics event names. The builder turns blanks into "_" when it sends, so
// "Time Played" goes out as Time_Played.
namespace Game::inline Services {

struct EventName {
  static constexpr const char* Obstruction = "Obstruction";
  static constexpr const char* Interaction = "Interaction";
  static constexpr const char* ObjectSelected = "Object_Selected";
  static constexpr const char* Tapped = "Tapped";
  static constexpr const char* SceneOpened = "Scene_Opened";
  static constexpr const char* SceneClosed = "Scene_Closed";
  // The text differs from the constant's name. The text is what gets sent, so search recorded
  // events for Placed_On_Character.
  static constexpr const char* PlacedInCharacterHand = "Placed_On_Character";
  static constexpr const char* AnimationSelectTriggered = "Animation_selector_triggered";
  static constexpr const char* AnimationSelected = "Animation_selected";
  static constexpr const char* ParentalGate = "Parental_Gate";
  static constexpr const char* RateUs = "RateUs";
  static constexpr const char* ScreenShot = "Screenshot";
  static constexpr const char* Spawned = "Spawned";
  static constexpr const char* PaletteOpen = "Palette Open";
  static constexpr const char* PaletteClose = "Palette Close";
  // A different event from ObjectDeleted, PR_ObjectDeleted and CR_ObjectDeleted below; counting
  // every deletion means adding them up.
  static constexpr const char* Delete = "Delete";
  static constexpr const char* PaletteCategory = "Palette Category";
  // Only the blank changes, giving Palette_SubCategory; the inner capital stays.
  static constexpr const char* PaletteSubCategory = "Palette SubCategory";
  static constexpr const char* Wallpaper = "Wallpaper";
  static constexpr const char* Drawer = "Drawer";
  static constexpr const char* Door = "Door";
  static constexpr const char* CharacterCreator = "Character Creator";
  // Goes out as Character_Creator_Buttons, separate from the Character_Creator event above.
  static constexpr const char* CharacterCreatorUI = "Character Creator Buttons";
  static constexpr const char* SceneCreatorUI = "Scene Creator Buttons";
  // The prefix is part of the sent name, so PR_Interaction, CR_Interaction and plain Interaction
  // are three separate events.
  static constexpr const char* PR_Interaction = "PR_Interaction";
  static constexpr const char* CR_Interaction = "CR_Interaction";
  static constexpr const char* PR_ObjectSpawned = "PR_ObjectSpawned";
  static constexpr const char* CR_ObjectSpawned = "CR_ObjectSpawned";
  static constexpr const char* PR_ObjectDeleted = "PR_ObjectDeleted";
  static constexpr const char* CR_ObjectDeleted = "CR_ObjectDeleted";
  static constexpr const char* TimePlayed = "Time Played";
  static constexpr const char* CreatedCharacter = "Created Character";
  static constexpr const char* CharacterPalette_On = "CharacterPalette_On";
  static constexpr const char* CharacterPalette_Off = "CharacterPalette_Off";
  static constexpr const char* CC_Opened = "CC_Opened";
  static constexpr const char* BuildingDeleted = "BuildingDeleted";
  static constexpr const char* BuildingReset = "BuildingReset";
  static constexpr const char* SlotUsed = "SlotUsed";
  static constexpr const char* TutorialSkipped = "Tutorial_Skipped";
  static constexpr const char* TutorialCompleted = "Tutorial_Completed";
  static constexpr const char* TutorialReplayed = "Tutorial_Replayed";
  static constexpr const char* RandomSceneOpenedFromHomeScene = "RandomSceneOpenedFromHomeScene";
  // Sent by AnalyticsManager::SetRemoteConfigData after the remote values are read, with
  // Category_01 set to "Russia" or "Other". Runs that end in ApplyDefaults do not send it.
  static constexpr const char* Country = "Country";
  static constexpr const char* CharacterSelected = "Character_Selected";
  static constexpr const char* Corvel = "Corvel";
  static constexpr const char* ComingSoon = "ComingSoon";
  static constexpr const char* AssetLoader = "AssetLoader";
  static constexpr const char* UpdateNow = "UpdateNow";
  static constexpr const char* PizzaFeature = "PizzaFeature";
  static constexpr const char* InAppUpdate = "InAppUpdate";
  static constexpr const char* ObjectCreator = "ObjectCreator";
  static constexpr const char* SecretCompartment = "secret_compartment";
  // Cleaning never alters letter case, so this goes out in lower case exactly as written.
  static constexpr const char* AdImpression = "ad_impression";

  // Sent by the build palette's trash in rooms outside either town.
  static constexpr const char* ObjectDeleted = "ObjectDeleted";
};

}  // namespace Game::Services
