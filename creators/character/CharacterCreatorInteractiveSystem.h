#pragma once
// The scene root of the character creator ("CharacterCreator"). It holds no
// room: it shows two slot lists (50 human and 50 pet slots), each slot one
// saved custom character with its picture, and opens the editor on a slot's
// mannequin or on a new one for an empty slot. Saving writes the slot file
// "CustomCharacters/SLOT_<n>" (pets "CustomPets/"), the character's record in
// "CharacterPalette.json" and the picture "<folder>Screenshots/SLOT_<n>.png".
// New-born-only mode (from the delivery room) makes one new-born in a fresh
// "NewBornCustomCharacters/" slot and hands its id back in "NewBornGuid".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/CharacterType.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace Game::inline Creators {

class CharacterCreator;
class CharacterCreatorType;
class CharacterSlotCell;
class IMannequin;
class RecyclableCharacterSlotDataSource;
class RecyclingList;

class CharacterCreatorInteractiveSystem : public Core::InteractiveSystem {
  ENGINE_COMPONENT(CharacterCreatorInteractiveSystem)
 public:
  static constexpr const char* kSceneName = "CharacterCreator";
  static constexpr const char* CustomCharacterPath = "CustomCharacters/";
  static constexpr const char* CustomPetPath = "CustomPets/";
  static constexpr const char* CustomNewBornPath = "NewBornCustomCharacters/";
  static constexpr const char* CustomCharacterScreenShotPath = "CustomCharacters/Screenshots/";
  static constexpr const char* CustomPetScreenShotPath = "CustomPets/Screenshots/";
  static constexpr const char* CustomBodyWearPath = "BodyWear/";
  static constexpr const char* CharacterDataFile = "CharacterPalette.json";
  static constexpr const char* kNewBornGuidKey = "NewBornGuid";
  static constexpr int totalCharacterSlots = 50;
  static constexpr float characterDisplayScale = 1;
  // A slot picture larger than this is not read.
  static constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;

  // --- authored ---
  engine::Ref<engine::RectTransform> canvasTransform;
  engine::Ref<engine::RectTransform> creatorPanel;
  engine::Ref<engine::SpriteRenderer> floorBg;
  engine::Ref<engine::Transform> bgItemTransform;
  engine::Ref<engine::SceneObject> adultBg, babyBg, newBornBg, petBg;
  std::vector<std::shared_ptr<engine::Sprite>> charSilhouetteSpriteList;
  engine::Ref<engine::ParticleSystem> poofEffect;
  std::shared_ptr<engine::Sprite> slotPlusSprite;
  engine::Ref<CharacterCreator> characterCreator;
  engine::Ref<RecyclingList> characterScrollRect, petScrollRect;
  engine::Ref<CharacterCreatorType> humanButton, petButton;
  engine::Ref<engine::Transform> mannequinCache, characterCache;
  // The photo shoot: four photo images (each inside a frame shown when its
  // photo is taken), the view holding them, the click effect and the poses.
  std::vector<engine::Ref<engine::Image>> screenshotList;
  engine::Ref<engine::SceneObject> photoView;
  engine::Ref<engine::ParticleSystem> cameraClickVfx;
  std::vector<std::string> characterPose = {"CC_Pose1", "CC_Pose2", "CC_Pose3", "CC_Pose4"};
  static constexpr const char* kCameraClickSound = "sfx_camera click";
  static constexpr float kSelfieWait = 2.5f, kPoseWait = 0.6f;
  // Canvas widths of the editor's columns (the layout's inputs).
  float colorListWidth = 110, categoryListWidth = 130;

  // --- state ---
  // New-born-only mode: set from the configuration's "NewBornOnly" when the
  // scene loads.
  bool newBornOnly = false;
  std::unique_ptr<RecyclableCharacterSlotDataSource> recyclableCharacterSlotDataSource, recyclablePetSlotDataSource;
  std::vector<engine::Ref<IMannequin>> characterMannequinsArray, petMannequinsArray;
  std::vector<std::shared_ptr<engine::Texture2D>> characterScreenshotArray, petScreenshotArray;
  std::map<CharacterType, engine::Ref<IMannequin>> mannequinCacheDictionary;
  CharacterSlotCell* currOpenedCharacterSlot = nullptr;
  engine::Vector3 characterDisplayPos;
  bool isCreatorOpen = false;
  bool isPolaroidOpen = false;
  // The shoot's photos, pose by pose (empty until taken).
  std::vector<std::shared_ptr<engine::Texture2D>> photos;
  nlohmann::json characterStatesData = nlohmann::json::object();
  engine::Ref<IMannequin> mannequin;
  CharacterType currentCharacterType = CharacterType::Adult;
  // True once the slot lists are on screen (or the new-born editor is).
  bool isReady = false;

  CharacterCreatorInteractiveSystem();
  ~CharacterCreatorInteractiveSystem() override;

  // The configuration every opener of the creator builds: "sceneId"
  // "CharacterCreator", "nextSceneType" CHARACTER_CREATOR, "CharacterCreator"
  // true, and "NewBornOnly" true from the new-born delivery.
  static nlohmann::json MakeConfig(bool newBornOnly = false);

  CharacterType CurrentCharacterType() const { return currentCharacterType; }
  std::shared_ptr<engine::Sprite> GetCharacterSilhouetteSprite(int index) const;

  engine::Routine OnSceneLoaded(nlohmann::json configData) override;
  engine::Routine OnSceneUnload() override;
  bool OnBackButton() override;
  void RegisterTouchCollider(engine::Collider2D* touchCollider, Core::IObject* iObject) override;
  void OnApplicationPause(bool paused) override;
  void SerializeFields(engine::Fields& f) override;

  void OnCharacterSlotSelected(CharacterSlotCell* slot);
  void ChangeCharacterType(CharacterCreatorType* toggle);
  IMannequin* GetNewMannequinFromCache();
  IMannequin* ResetCustomCharacter(IMannequin* old);
  void SaveCharacterState(IMannequin* m);
  // Closes the editor onto the slot lists; the slot takes `picture` when
  // given, else a fresh picture of the character.
  void ReverseTransition(IMannequin* m, std::shared_ptr<engine::Texture2D> picture = nullptr);
  // Saves the character, then four poses, a click and a photo each; the
  // photo view then waits for a choice.
  engine::Routine TakePolaroidScreenshots();
  // The chosen photo (0..3) becomes the slot's picture; the view closes.
  void SaveScreenshot(int photo);
  void CloseScreenshot();
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SetBgForCharacter(CharacterType type);
  void ResetCharacterCache();
  // The lowest free slot id of the current kind's folder.
  std::string NewSlotId(const std::string& folder) const;
  IMannequin* GetNewCharacter();
  IMannequin* GetNewBornCharacter();
  IMannequin* GetEmptyCustomCharacter(const std::string& slotId);
  IMannequin* PlaceCharacter(const std::string& slotPath);
  // The slot number of an id ("CustomCharacters/SLOT_3" gives 3), or -1.
  static int SlotNumber(const std::string& slotId);
  // The picture path of a slot id: the list's picture folder, the id from
  // its last "/" on, ".png".
  static std::string PicturePath(const std::string& pictureFolder, const std::string& slotId);

 protected:
  void SetUp() override;
  void FrameStep() override {}

 private:
  engine::Routine LoadSlots(const std::string& folder, const std::string& pictureFolder,
                            std::vector<engine::Ref<IMannequin>>& mannequins,
                            std::vector<std::shared_ptr<engine::Texture2D>>& pictures);
  void OnButtonClick(IMannequin* m);
  void OnOnlyNewBorn();
  void SetCanvasSizeData();
  void AddCharacterToCache(IMannequin* m);
  void StoreInOpenedSlot(IMannequin* m);
  void ShowLists(bool human, bool pet);
  bool SlotIsPet() const;
};

}  // namespace Game::Creators