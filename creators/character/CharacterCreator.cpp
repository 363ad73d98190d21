/*
 * Runs the character creator's screen: clicks on categories, items, colours and buttons become
 * changes to one mannequin and to the panels around it. Init comes first, since it creates the
 * data sources the lists read from. Picking a character type installs its asset manager, which
 * supplies the category column, the item and colour lists and the picture size. A category, and
 * then perhaps a sub-category, fills the item list, and an item click passes the asset with both
 * current types to the mannequin. SaveData hands the mannequin to storage; TakeScreenShot renders
 * its picture off screen.
 */
#include "creators/character/CharacterCreator.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "foundation/assets/CustomAssetManager.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "creators/character/CreatorAnalytics.h"
#include "creators/character/CreatorCells.h"
#include "creators/character/CreatorDataSources.h"
#include "creators/character/IMannequin.h"
#include "creators/character/RecyclingList.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ParameterName.h"

namespace Game::inline Creators {

namespace {

void SlideX(engine::RectTransform* rt, float x, float duration) { SlideAnchoredX(rt, x, duration); }

// Accepts null, so a scene can leave out panels it does not use.
void Show(engine::RectTransform* rt, bool on) {
  if (rt) rt->gameObject()->SetActive(on);
}

}  // namespace

// Defined here because the unique_ptr members need complete types when they are destroyed, and the
// headers of those types are included above.
CharacterCreator::CharacterCreator() = default;
CharacterCreator::~CharacterCreator() = default;

// The camera's local position, one height per figure. The depth is -50 throughout; the pet has the
// lowest camera at 2.35, and types without a case share the default.
engine::Vector3 CharacterCreator::CameraPositionFor(CharacterType type) {
  switch (type) {
    case CharacterType::Toddler: return {-0.08f, 2.6f, -50};
    case CharacterType::Pet: return {0, 2.35f, -50};
    case CharacterType::NewBorn:
    case CharacterType::AnimalNewBorn: return {0, 3.28f, -50};
    default: return {0, 3.24f, -50};
  }
}

void CharacterCreator::PlaceCamera(CharacterType type) {
  if (characterCamera) characterCamera->transform()->SetLocalPosition(CameraPositionFor(type));
}

// The flag makes a second call harmless. Init calls this itself, and without the flag another
// Start would put the managers into the list twice. A key that does not load is logged and the
// rest still load.
void CharacterCreator::Start() {
  if (started_) return;
  started_ = true;
  for (const std::string& key : assetManagerKeys) {
    if (auto m = engine::Assets::Load<CharacterAssetManager>(key)) characterAssetManagerList.push_back(m);
    else engine::Log::Warning("CharacterCreator: the asset manager " + key + " did not load");
  }
}

// The order matters: Start fills the manager list before the type list is initialised on it, and
// the data sources exist before the scroll lists receive their raw pointers. The creator keeps
// ownership of the sources. It is built to run once, as another call would register the name
// listeners again.
void CharacterCreator::Init(CharacterCreatorInteractiveSystem* system) {
  Start();
  iSystem = system;
  if (iSystem && iSystem->newBornOnly && characterTypeButton) characterTypeButton->SetActive(false);
  recyclableWearableAssetData = std::make_unique<RecyclableWearableAssetDataSource>(this);
  recyclableColorAssetData = std::make_unique<RecyclableWearableAssetDataSource>(this);
  recyclableCharacterTypeDataSource =
      std::make_unique<RecyclableCharacterTypeDataSource>(this, &characterAssetManagerList);
  if (categoryDataSource) categoryDataSource->Init(this);
  if (itemScrollRect) itemScrollRect->Initialize(recyclableWearableAssetData.get());
  if (colorScrollRect) colorScrollRect->Initialize(recyclableColorAssetData.get());
  if (characterTypeList) characterTypeList->Initialize(recyclableCharacterTypeDataSource.get());
  // These calls return references to shared settings, so the assignments set the sprites for other
  // users of them too. Without an authored transparent sprite the one from CustomizableAsset
  // serves.
  TransparentSprite() = transparentSprite ? transparentSprite : CustomizableAsset::TransparentSprite();
  EmptyItemSprite() = emptyItemSprite;
  // The picture shows the mannequins alone.
  if (characterCamera) {
    characterCamera->SetCullingMask(engine::Layers::Mask("Character"));
    // Kept off because TakeScreenShot calls Render itself when a picture is wanted.
    characterCamera->SetEnabled(false);
  }
  if (selectedCharacterParentTransform) selectedCharacterParentTransform->gameObject()->SetActive(false);
  if (buttonTransform) buttonTransform->SetActive(false);
  if (characterTypePanel) characterTypePanel->SetActive(false);
  if (dressWingPanel) dressWingPanel->SetActive(false);
  if (characterNameDisplay) {
    // Typed letters name the character at once, so that leaving the field
    // by the back key keeps them.
    characterNameDisplay->onValueChanged.AddListener([this](const std::string& t) { SetCharacterName(t); });
    characterNameDisplay->onEndEdit.AddListener([this](const std::string& t) { SetCharacterName(t); });
  }
  ResetAllSubCategory();
}

// Switches the screen to another manager; null empties the category column and stops there,
// leaving the camera alone.
void CharacterCreator::UpdateCategoryData(const std::shared_ptr<CCAssetManagerBase>& manager) {
  currentAssetManager_ = manager;
  // currCcItemCategory points into liveCategories, so it is cleared before the vector is replaced
  // and the pointer would dangle.
  currCcItemCategory = nullptr;
  currCcItemCategoryType = ItemCategoryType::None;
  // A copy, because lastLoadedSubCategory is changed in it as the player moves about. The
  // manager's own list stays as authored, and installing a manager again starts from its authored
  // sub-categories.
  liveCategories = manager ? manager->GetCCItemCategories() : std::vector<ItemCategory>{};
  if (categoryDataSource) categoryDataSource->ReloadCategory(liveCategories);
  if (!manager) return;
  if (characterCamera) {
    characterCamera->SetOrthographicSize(manager->orthographicSize);
    target_ = std::make_unique<engine::RenderTexture>(manager->width, manager->height);
    characterCamera->SetTargetTexture(target_.get());
    characterCamera->SetEnabled(false);
  }
}

// The first match wins; null when no loaded manager serves the type.
std::shared_ptr<CCAssetManagerBase> CharacterCreator::GetAssetManager(CharacterType type) const {
  for (const auto& m : characterAssetManagerList)
    if (m && m->characterType == type) return m;
  return nullptr;
}

// A type without a manager passes null on, which empties the column.
void CharacterCreator::UpdateCategoryData(CharacterType type) {
  UpdateCategoryData(GetAssetManager(type));
  if (categoryDataSource) categoryDataSource->SelectFirstCategory();
}

// Unlike UpdateCategoryData by type, this keeps the present manager when none matches and does not
// select a category.
void CharacterCreator::SetAssetManager(CharacterType type) {
  for (const auto& m : characterAssetManagerList)
    if (m && m->characterType == type) UpdateCategoryData(m);
}

// Puts a mannequin on display. The size is split over two transforms: the holder carries the
// character's height and the mannequin the fixed display scale, so the size tweens elsewhere can
// work on the holder alone. With a height of 0.8 the holder gets (0.8, 0.8, 1).
void CharacterCreator::SetCharacter(IMannequin* m) {
  if (!m) return;
  UpdateCharacterNameDisplay(m->CharacterName());
  engine::Transform* holder = selectedCharacterParentTransform.get();
  if (holder && iSystem) {
    holder->SetLocalPosition(iSystem->characterDisplayPos);
    holder->gameObject()->SetActive(true);
  }
  if (buttonTransform) buttonTransform->SetActive(true);
  if (holder) {
    // Parented without keeping the world position, since the local position and scale are set
    // afresh right after.
    m->transform()->SetParent(holder, false);
    m->transform()->SetLocalPosition(
        m->PositionAfterSettingOffset({0, 0, 0}, CharacterCreatorInteractiveSystem::characterDisplayScale));
    const float h = m->characterHeight;
    holder->SetLocalScale({h, h, 1});
  }
  const float s = CharacterCreatorInteractiveSystem::characterDisplayScale;
  m->transform()->SetLocalScale({s, s, s});
  m->gameObject()->SetActive(true);
  PlaceCamera(m->characterType);
  character = m;
}

void CharacterCreator::UpdateCharacterNameDisplay(const std::string& name) {
  // Set without notice, because the listeners from Init would pass the text on to
  // SetCharacterName. SetCharacter calls this while character is still the previous mannequin,
  // which would then take the new one's name.
  if (characterNameDisplay) characterNameDisplay->SetTextWithoutNotify(name);
}

// Empty until a manager is installed.
std::string CharacterCreator::GetMannequinGuid() const {
  return currentAssetManager_ ? currentAssetManager_->mannequinGuid : std::string();
}

// The system's sound manager goes first, then the global instance; with neither, the sound is
// skipped.
void CharacterCreator::PlayAudio(const std::string& id, float volume) {
  SoundManager* sm = iSystem ? iSystem->Audio() : nullptr;
  if (!sm) sm = SoundManager::Instance();
  if (sm) sm->PlayOneShot(id, volume);
}

// Both panels move in the same time, so they change places as one. Only positions change here: the
// colour list has to be loaded by the caller.
void CharacterCreator::SlidePanels(bool showColors) {
  SlideX(colorPanel.get(), showColors ? colorPanelShowX : colorPanelHideX, kPanelSlide);
  SlideX(categoryPanel.get(), showColors ? categoryShowX : categoryHideX, kPanelSlide);
}

void CharacterCreator::OnCharacterTypeCategorySelected() {
  if (itemPanel) itemPanel->gameObject()->SetActive(false);
  if (characterTypePanel) characterTypePanel->SetActive(true);
  ResetAllSubCategory();
  SlidePanels(false);
  // Replacing the current category here matters for the way back: otherwise choosing the category
  // left before would count as a repeat in OnCategorySelected, and the type panel would stay open.
  currCcItemCategoryType = ItemCategoryType::CharacterType;
  PlayAudio(categoryClickAudio);
  if (recyclableCharacterTypeDataSource) recyclableCharacterTypeDataSource->ResetData();
  if (characterTypeList) characterTypeList->ReloadData();
  if (lastCharacterTypeButton) ToggleSelectUnselectItemUI(lastCharacterTypeButton);
}

// Clicking the type already in use does not fetch a mannequin, so the figure being edited
// survives; only the background and the camera are set again.
void CharacterCreator::OnCharacterTypeItemClick(CharacterType type) {
  if (!(currentAssetManager_ && currentAssetManager_->characterType == type)) {
    if (auto m = GetAssetManager(type)) {
      // The manager changes before the system is asked for a mannequin, so GetMannequinGuid
      // already answers for the new type by then.
      UpdateCategoryData(m);
      if (iSystem) character = iSystem->GetNewMannequinFromCache();
      if (poofEffect) poofEffect->Play();
      PlayAudio(itemClickAudio);
    }
  }
  if (iSystem) iSystem->SetBgForCharacter(type);
  PlaceCamera(type);
}

void CharacterCreator::OnCharacterTypeItemClick(CharacterTypeItemCell* cell) {
  if (!cell) return;
  OnCharacterTypeItemClick(cell->characterType);
  ToggleSelectUnselectItemUI(cell);
  if (engine::Transform* holder = selectedCharacterParentTransform.get()) {
    // A running scale tween is ended first, or two of them would pull at the holder at once.
    // OutBack overshoots a little before it settles at 1.
    engine::Tweens::Kill(holder);
    engine::DOScale(holder, engine::Vector3{1, 1, 1}, 0.6f)->SetEase(engine::Ease::OutBack);
  }
}

// The button may be the one already selected, as when the type list opens again: it is first
// painted unselected, then selected, and so ends up highlighted. A null button, or one without a
// background image, leaves nothing selected.
void CharacterCreator::ToggleSelectUnselectItemUI(CharacterTypeItemCell* button) {
  if (lastCharacterTypeButton && lastCharacterTypeButton->bgImage) {
    lastCharacterTypeButton->bgImage->SetColor(unselectItemColor);
    lastCharacterTypeButton->bgImage->SetSprite(unselectItemSprite);
  }
  lastCharacterTypeButton = nullptr;
  if (button && button->bgImage) {
    button->bgImage->SetColor(selectItemColor);
    button->bgImage->SetSprite(selectItemSprite);
    lastCharacterTypeButton = button;
  }
}

// The cell prototype and the asset list are both set before ReloadData, so the reload sees the new
// pair. A template name that matches nothing keeps the previous prototype.
void CharacterCreator::ShowItems(ItemCategoryType type, const std::string& cellTemplate) {
  if (itemScrollRect) {
    for (auto& t : itemTemplates)
      if (t && t->GetName() == cellTemplate) itemScrollRect->SetPrototype(t.get());
  }
  if (currentAssetManager_ && recyclableWearableAssetData)
    recyclableWearableAssetData->UpdateWearableAssetList(currentAssetManager_->GetAllWearableAssetsList(type));
  if (itemScrollRect) itemScrollRect->ReloadData();
  PlayAudio(categoryClickAudio);
}

// A repeated click on the open category returns early and keeps the list and the sub-category as
// they are. Otherwise the category either opens on a sub-category, which then loads its own items
// and colours, or shows its items directly.
void CharacterCreator::OnCategorySelected(const ItemCategory& category) {
  if (itemPanel) itemPanel->gameObject()->SetActive(true);
  if (category.categoryType == currCcItemCategoryType) return;
  if (characterTypePanel) characterTypePanel->SetActive(false);
  // Pointed at the entry in liveCategories rather than at the argument, so that the sub-category
  // remembered later is stored in the creator's own list.
  currCcItemCategory = nullptr;
  for (ItemCategory& c : liveCategories)
    if (c.categoryType == category.categoryType) currCcItemCategory = &c;
  currCcItemCategoryType = category.categoryType;
  const std::vector<ItemCategory>* subs =
      currentAssetManager_ ? currentAssetManager_->GetCcItemSubCategory(category) : nullptr;
  // This also sets the current sub-category to None. Without that, OnSubCategorySelected would
  // take a sub-category of the same type for a repeat and load nothing.
  ResetAllSubCategory();
  if (subs && !subs->empty() && currCcItemCategory) {
    LoadSubCategory(*currCcItemCategory, *subs);
    return;
  }
  ShowItems(category.categoryType, category.cellTemplate);
  // The colour list is filled before the panel slides in, so the colours of the previous category
  // are not the ones shown.
  if (category.canEditColor && currentAssetManager_ && recyclableColorAssetData) {
    recyclableColorAssetData->UpdateWearableAssetList(currentAssetManager_->GetAllColorAssetsList(category.categoryType));
    if (colorScrollRect) colorScrollRect->ReloadData();
    SlidePanels(true);
  } else {
    SlidePanels(false);
  }
}

void CharacterCreator::ResetAllSubCategory() {
  currCcItemSubCategoryType = ItemCategoryType::None;
  for (auto* p : {clothesPanel.get(), babyClothesPanel.get(), facePanel.get(), babyFacePanel.get(), petFacePanel.get(),
                  hairPanel.get(), bodyPanel.get()})
    Show(p, false);
}

// The list must not be empty, as front() is the fallback; OnCategorySelected checks this before
// the call.
void CharacterCreator::LoadSubCategory(ItemCategory& category, const std::vector<ItemCategory>& subCategories) {
  // The remembered one; a category naming none of its own (a data fault)
  // opens on its first sub-category.
  const ItemCategory* remembered = nullptr;
  for (const ItemCategory& s : subCategories)
    if (s.categoryType == category.lastLoadedSubCategory) remembered = &s;
  if (!remembered) {
    engine::Log::Warning("CharacterCreator: category " + std::to_string(static_cast<int>(category.categoryType)) +
                         " does not hold its last sub-category; the first opens");
    remembered = &subCategories.front();
  }
  const CharacterType type = currentAssetManager_ ? currentAssetManager_->characterType : CharacterType::None;
  engine::RectTransform* panel = nullptr;
  engine::RectTransform* content = nullptr;
  std::unique_ptr<SubCategoryDataSource>* source = nullptr;
  using T = ItemCategoryType;
  // Picks the panel, the place for its cells and the slot of its data source. For Face, types
  // other than Pet and Adult share the baby panel. Dress has panels for Toddler and Adult only,
  // and another type returns here before anything opens.
  switch (category.categoryType) {
    case T::Face:
      if (type == CharacterType::Pet) {
        panel = petFacePanel.get(), content = petFaceSubCategoryScrollRect.get(), source = &petFaceSubCategoryDataSource;
      } else if (type == CharacterType::Adult) {
        panel = facePanel.get(), content = faceSubCategoryScrollRect.get(), source = &faceSubCategoryDataSource;
      } else {
        panel = babyFacePanel.get(), content = babyFaceSubCategoryScrollRect.get(),
        source = &babyFaceSubCategoryDataSource;
      }
      break;
    case T::Hair: panel = hairPanel.get(), content = hairSubCategoryScrollRect.get(), source = &hairSubCategoryDataSource; break;
    case T::Dress:
      if (type == CharacterType::Toddler) {
        panel = babyClothesPanel.get(), content = babyClothSubCategoryScrollRect.get(),
        source = &babyClothesSubCategoryDataSource;
      } else if (type == CharacterType::Adult) {
        panel = clothesPanel.get(), content = clothSubCategoryScrollRect.get(), source = &clothesSubCategoryDataSource;
      } else {
        return;
      }
      break;
    // A panel alone: with no data source, no sub-category cells are built for it.
    case T::AdultBody: panel = bodyPanel.get(); break;
    default: return;
  }
  // The cells are built at the first opening and reused afterwards.
  if (source && !*source) {
    *source = std::make_unique<SubCategoryDataSource>(this, subCategories);
    (*source)->LoadSubCategory(subCatTemplateCell.get(), content, remembered);
  }
  Show(panel, true);
  // Loads the remembered sub-category's items just as a click on its cell would.
  OnSubCategorySelected(*remembered);
}

// Sets the height at once or eases it over 0.3 seconds. An earlier tween is ended in both cases,
// or it would go on overwriting the new height.
void CharacterCreator::SetClothesPanelHeight(float h, bool animate) {
  engine::RectTransform* rt = clothesPanel.get();
  if (!rt) return;
  engine::Tweens::Kill(rt);
  if (!animate) {
    rt->SetSizeDelta({rt->sizeDelta().x, h});
    return;
  }
  // The width is read again at each step, so a width change during the tween is kept.
  auto t = engine::DOFloat([rt] { return rt->sizeDelta().y; },
                           [rt](float v) { rt->SetSizeDelta({rt->sizeDelta().x, v}); }, h, 0.3f);
  // A tween built from a getter and a setter does not know its object; naming the target lets the
  // Kill above find it next time.
  t->SetTarget(rt);
  t->SetEase(engine::Ease::OutQuad);
}

void CharacterCreator::OnSubCategorySelected(const ItemCategory& sub) {
  if (sub.categoryType == currCcItemSubCategoryType) return;
  currCcItemSubCategoryType = sub.categoryType;
  // Remembered in the creator's copy, so coming back to this category reopens the same
  // sub-category.
  if (currCcItemCategory) currCcItemCategory->lastLoadedSubCategory = sub.categoryType;
  ShowItems(sub.categoryType, sub.cellTemplate);
  // The sleeve choice belongs to the two sleeve types alone; they open its panel and make the
  // clothes panel taller, and any other sub-category closes both again.
  const bool wing = sub.categoryType == ItemCategoryType::ShirtSleeve || sub.categoryType == ItemCategoryType::PantSleeve;
  if (dressWingPanel) dressWingPanel->SetActive(wing);
  SetClothesPanelHeight(wing ? openWingPanelHeight : closedWingPanelHeight, true);
  if (sub.canEditColor && currentAssetManager_ && recyclableColorAssetData) {
    recyclableColorAssetData->UpdateWearableAssetList(currentAssetManager_->GetAllColorAssetsList(sub.categoryType));
    if (colorScrollRect) colorScrollRect->ReloadData();
    SlidePanels(true);
  } else {
    SlidePanels(false);
  }
}

// The mannequin gets both types and sorts the asset by them: for Face with Eyes, BabyMannequin
// goes on by the sub-category. Without sub-categories the second type is None.
void CharacterCreator::OnCCItemClick(const std::shared_ptr<WearableAsset>& asset) {
  if (character) character->ApplyWearableAsset(asset, currCcItemCategoryType, currCcItemSubCategoryType);
  auto* colourable = dynamic_cast<IColorable*>(asset.get());
  // The item decides about the colours, not its category: one that is not colourable, or a null
  // asset, slides the colour panel away. The colours loaded with the category stay in the list, so
  // they need no reload when a colourable item follows.
  SlidePanels(colourable && colourable->CanEditColor());
  PlayAudio(itemClickAudio);
}

void CharacterCreator::OnColorItemClick(const std::shared_ptr<WearableAsset>& asset) {
  if (character) character->ApplyColorAsset(asset, currCcItemCategoryType, currCcItemSubCategoryType);
  PlayAudio(itemClickAudio);
  // Comes after the mannequin has taken the colour, so the item cells are brought into line last.
  if (recyclableWearableAssetData) recyclableWearableAssetData->UpdateCellColors();
}

void CharacterCreator::ToggleSleeveWing(int index) {
  // The index comes from a message text and is forced into the three choices: -1 becomes 0 and 7
  // becomes 2.
  if (character) character->ApplySleeveWing(currCcItemSubCategoryType, static_cast<SleeveWing>(std::clamp(index, 0, 2)));
}

// Sizes are for adults, so another type is switched to Adult first. This has to come before the
// rest, because the switch can replace the mannequin that is to receive the height.
void CharacterCreator::ToggleCharacterSize(int index) {
  if (!currentAssetManager_ || currentAssetManager_->characterType != CharacterType::Adult)
    OnCharacterTypeItemClick(CharacterType::Adult);
  const float size = characterSize[std::clamp(index, 0, 2)];
  if (engine::Transform* holder = selectedCharacterParentTransform.get()) {
    engine::Tweens::Kill(holder);
    // The tween shows the new size on the holder; the mannequin is then given the same value, so
    // that it belongs to the character and not just to the display.
    engine::DOScale(holder, engine::Vector3{size, size, 1}, 0.6f)->SetEase(engine::Ease::OutBack);
  }
  if (character) character->SetCharacterHeight(size);
}

// Empty text is ignored, so clearing the field keeps the last name that was typed.
void CharacterCreator::SetCharacterName(const std::string& name) {
  if (!name.empty() && character) character->SetCharacterName(name);
}

void CharacterCreator::UpdateItemContentCellSize(int columns, float cellWidth, float cellHeight, float spacingX,
                                                 float spacingY) {
  // A shared setting that reaches the cells without going through the list, so it is set even when
  // there is no item list.
  CreatorCellLook::displayCellSize = cellWidth;
  if (!itemScrollRect) return;
  itemScrollRect->columns = columns;
  itemScrollRect->cellSize = {cellWidth, cellHeight};
  itemScrollRect->spacing = {spacingX, spacingY};
  // The side padding equals the gap between columns, which gives even spacing across a row.
  itemScrollRect->paddingLeft = itemScrollRect->paddingRight = spacingX;
}

// Does nothing without a mannequin. The pointer is taken once, so each step works on the same one.
void CharacterCreator::SaveData() {
  IMannequin* m = character.get();
  if (!m) return;
  PlayAudio(characterSaveAudio);
  if (iSystem && iSystem->newBornOnly) {
    // In the new-born mode the guid also goes into the preferences, written out at once so that it
    // outlasts the session.
    engine::PlayerPrefs::SetString(CharacterCreatorInteractiveSystem::kNewBornGuidKey, m->CustomizedGuid());
    engine::PlayerPrefs::Save();
  }
  CustomAssetManager::SaveCustomizable(m);
  if (iSystem) {
    // The state is handed over before the cache is reset.
    iSystem->SaveCharacterState(m);
    iSystem->ResetCharacterCache();
  }
  m->SendAnalyticsEvents();
}

// Saves and then lets the system lead the character away. UIScreenCallBack saves in the same way
// but leaves through the game's back step.
void CharacterCreator::GreenButtonClicked() {
  SaveData();
  if (iSystem && character) iSystem->ReverseTransition(character.get());
}

void CharacterCreator::UIScreenCallBack() {
  SaveData();
  if (GameManager* gm = GameManager::GetOrCreate()) gm->OnBack();
}

// The event is sent at the click; the reset itself follows in the routine a moment later.
void CharacterCreator::OnReset() {
  if (!character) return;
  AnalyticsManager::Builder(CreatorAnalytics::kCreatorUIEvent).Add(ParameterName::CategoryName, "ResetButton").Send();
  StartCoroutine(ResetRoutine());
}

engine::Routine CharacterCreator::ResetRoutine() {
  if (poofEffect) poofEffect->Play();
  // The effect gets a tenth of a second before the figure is swapped.
  co_await engine::Wait::Seconds(0.1);
  // Tested again after the wait, because the system or the character can be gone by then. Without
  // a replacement the present mannequin stays in use.
  if (!iSystem || !character) co_return;
  IMannequin* fresh = iSystem->ResetCustomCharacter(character.get());
  if (!fresh) co_return;
  character = fresh;
  const float s = CharacterCreatorInteractiveSystem::characterDisplayScale;
  // The replacement gets the position and scale that SetCharacter would give it. The holder's own
  // scale is not touched here, so the size on display stays.
  fresh->transform()->SetLocalPosition(fresh->PositionAfterSettingOffset({0, 0, 0}, s));
  fresh->transform()->SetLocalScale({s, s, s});
  UpdateCharacterNameDisplay(fresh->CharacterName());
}

// The random picks come from the current manager, so they fit the type on screen. Without a
// mannequin or a manager nothing changes, though the button press is still counted.
void CharacterCreator::ApplyRandomAssets() {
  if (poofEffect) poofEffect->Play();
  if (character && currentAssetManager_) character->ApplyRandomAssets(*currentAssetManager_);
  AnalyticsManager::Builder(CreatorAnalytics::kCreatorUIEvent).Add(ParameterName::CategoryName, "RandomButton").Send();
}

void CharacterCreator::HideButtons() {
  if (buttonTransform) buttonTransform->SetActive(false);
}

void CharacterCreator::ReverseTransition() {
  if (engine::Transform* holder = selectedCharacterParentTransform.get()) {
    // Ends a scale tween still running on the holder before it is hidden.
    engine::Tweens::Kill(holder);
    holder->gameObject()->SetActive(false);
  }
  HideButtons();
}

void CharacterCreator::PlaySoundOnButtonPress(const std::string& clip) { PlayAudio(clip, 0.4f); }

// Renders one picture, stores it and returns it. The result is null without a camera; a picture
// that cannot be stored is still returned.
std::shared_ptr<engine::Texture2D> CharacterCreator::TakeScreenShot() {
  engine::Camera* cam = characterCamera.get();
  if (!cam) return nullptr;
  // Only needed when no manager has set up a target yet. The fallback of 300 by 512 equals the
  // manager's default size.
  if (!cam->targetTexture()) {
    const int w = currentAssetManager_ ? currentAssetManager_->width : 300;
    const int h = currentAssetManager_ ? currentAssetManager_->height : 512;
    target_ = std::make_unique<engine::RenderTexture>(w, h);
    cam->SetTargetTexture(target_.get());
  }
  // The active render texture is global state: it is noted here and put back after the read, so
  // that other drawing finds its own target again.
  engine::RenderTexture* previous = engine::RenderTexture::active();
  cam->Render();
  engine::RenderTexture::SetActive(cam->targetTexture());
  std::shared_ptr<engine::Texture2D> texture = cam->targetTexture()->ReadBack();
  engine::RenderTexture::SetActive(previous);
  SaveScreenShot(texture);
  return texture;
}

// Pets go under their own path and other types share the character path; the file is named by the
// mannequin's preferred guid. A failed write is logged and otherwise ignored.
void CharacterCreator::SaveScreenShot(const std::shared_ptr<engine::Texture2D>& texture) {
  if (!texture || !character) return;
  const bool pet = currentAssetManager_ && currentAssetManager_->characterType == CharacterType::Pet;
  const std::string path = CharacterCreatorInteractiveSystem::PicturePath(
      pet ? CharacterCreatorInteractiveSystem::CustomPetScreenShotPath
          : CharacterCreatorInteractiveSystem::CustomCharacterScreenShotPath,
      character->PreferredGuid());
  if (!StorageManager::Write(path, texture->EncodeToPNG()))
    engine::Log::Warning("CharacterCreator: the picture " + path + " was not written");
}

// The same seven panels as in ResetAllSubCategory. A new sub-category panel has to go into both
// lists, or it would stay open or cover the items. Each panel's own flag is tested, whatever its
// parents' state.
engine::RectTransform* CharacterCreator::VisibleSubPanel() const {
  for (auto* p : {clothesPanel.get(), babyClothesPanel.get(), facePanel.get(), babyFacePanel.get(), petFacePanel.get(),
                  hairPanel.get(), bodyPanel.get()})
    if (p && p->gameObject()->activeSelf()) return p;
  return nullptr;
}

// The item grid starts below the sub-category panel on show (and follows the
// clothes panel while it grows for the sleeve choice).
void CharacterCreator::LateUpdate() {
  if (!itemScrollRect || !itemScrollRect->scrollRect) return;
  engine::RectTransform* view = itemScrollRect->scrollRect->viewport();
  if (!view) return;
  engine::RectTransform* sub = VisibleSubPanel();
  // The height is read each frame because the clothes panel's tween changes it over time; with no
  // panel open the grid starts at the top.
  const float top = sub ? sub->sizeDelta().y : 0;
  // A panel 120 high puts the view's upper edge at -120. It is written only when it differs, which
  // spares a layout change on frames where nothing moved.
  if (view->offsetMax().y != -top) view->SetOffsetMax({view->offsetMax().x, -top});
}

// Buttons reach the creator by method name. A name that is not in the chain returns false, so the
// caller can tell that it was not handled.
bool CharacterCreator::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  // Text that is not a number gives 0, the first choice; methods without an index ignore it.
  const int index = std::atoi(arg.stringParameter.c_str());
  if (method == "GreenButtonClicked") GreenButtonClicked();
  else if (method == "UIScreenCallBack") UIScreenCallBack();
  else if (method == "OnReset") OnReset();
  else if (method == "ApplyRandomAssets") ApplyRandomAssets();
  else if (method == "ToggleCharacterSize") ToggleCharacterSize(index);
  else if (method == "ToggleSleeveWing") ToggleSleeveWing(index);
  else if (method == "OnCharacterTypeCategorySelected") OnCharacterTypeCategorySelected();
  else return false;
  return true;
}

// The strings are the keys under which authored scenes store these values, so renaming one cuts it
// off from existing data. References, lists of references, assets and plain values each go through
// their own call.
void CharacterCreator::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("assetManagerKeys", assetManagerKeys);
  f.ref("characterTypeButton", characterTypeButton);
  f.ref("characterTypePanel", characterTypePanel);
  f.ref("characterTypeList", characterTypeList);
  f.ref("itemScrollRect", itemScrollRect);
  f.ref("colorScrollRect", colorScrollRect);
  f.ref("categoryDataSource", categoryDataSource);
  f.ref("colorPanel", colorPanel);
  f.ref("categoryPanel", categoryPanel);
  f.ref("itemPanel", itemPanel);
  f.asset("transparentSprite", transparentSprite);
  f.asset("emptyItemSprite", emptyItemSprite);
  f.ref("poofEffect", poofEffect);
  f.ref("characterCamera", characterCamera);
  f.ref("buttonTransform", buttonTransform);
  f.ref("selectedCharacterParentTransform", selectedCharacterParentTransform);
  f.ref("characterNameDisplay", characterNameDisplay);
  f.ref("clothesPanel", clothesPanel);
  f.ref("babyClothesPanel", babyClothesPanel);
  f.ref("facePanel", facePanel);
  f.ref("babyFacePanel", babyFacePanel);
  f.ref("petFacePanel", petFacePanel);
  f.ref("hairPanel", hairPanel);
  f.ref("bodyPanel", bodyPanel);
  f.ref("clothSubCategoryScrollRect", clothSubCategoryScrollRect);
  f.ref("babyClothSubCategoryScrollRect", babyClothSubCategoryScrollRect);
  f.ref("faceSubCategoryScrollRect", faceSubCategoryScrollRect);
  f.ref("babyFaceSubCategoryScrollRect", babyFaceSubCategoryScrollRect);
  f.ref("petFaceSubCategoryScrollRect", petFaceSubCategoryScrollRect);
  f.ref("hairSubCategoryScrollRect", hairSubCategoryScrollRect);
  f.ref("subCatTemplateCell", subCatTemplateCell);
  f.ref("dressWingPanel", dressWingPanel);
  f("openWingPanelHeight", openWingPanelHeight);
  f("closedWingPanelHeight", closedWingPanelHeight);
  f.refs("itemTemplates", itemTemplates);
  f.asset("selectColorSprite", selectColorSprite);
  f("selectCategoryColor", selectCategoryColor);
  f("unselectCategoryColor", unselectCategoryColor);
  f.asset("selectCategorySprite", selectCategorySprite);
  f.asset("unselectCategorySprite", unselectCategorySprite);
  f("selectSubCategoryColor", selectSubCategoryColor);
  f("unselectSubCategoryColor", unselectSubCategoryColor);
  f.asset("selectSubCategorySprite", selectSubCategorySprite);
  f.asset("unselectSubCategorySprite", unselectSubCategorySprite);
  f("selectItemColor", selectItemColor);
  f("unselectItemColor", unselectItemColor);
  f.asset("selectItemSprite", selectItemSprite);
  f.asset("unselectItemSprite", unselectItemSprite);
  f("categoryClickAudio", categoryClickAudio);
  f("itemClickAudio", itemClickAudio);
  f("characterSaveAudio", characterSaveAudio);
}

}  // namespace Game::Creators
