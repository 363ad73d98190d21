/*
 * Fills the creator's list cells with slots, assets, kinds and categories, and passes their taps
 * on to the creator or the interactive system. Configuring a cell stores its entry, names its
 * object by index or category number and sets its pictures, and it can be repeated when a cell is
 * reused. The owner pointer has to be set first, because without it a tap skips the owner's call.
 * The size animations use the rect as their tween target, so a new one can kill the one before it.
 */
#include "creators/character/CreatorCells.h"

#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CharacterCreator.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "creators/character/IMannequin.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::inline Creators {

// The size the rect has at the call is the size it grows to, so the final size must be set first.
// Only the width is tweened and the height follows in proportion: for 200 by 100, a width of 50
// gives k = 0.25 and a height of 25.
void GrowIn(engine::RectTransform* rt, float delay, float duration, bool outQuad) {
  if (!rt) return;
  engine::Tweens::Kill(rt);
  const engine::Vector2 size = rt->sizeDelta();
  // Shrunk at once, after the size was read, because the tween may wait for its delay and the cell
  // would show at full size until then.
  rt->SetSizeDelta({0, 0});
  auto tween = engine::DOFloat([rt] { return rt->sizeDelta().x; },
                               [rt, size](float v) {
                                 // A rect of zero width has no ratio to follow, so k is 1 and the
                                 // full height is used, which avoids a division by zero.
                                 const float k = size.x != 0 ? v / size.x : 1;
                                 rt->SetSizeDelta({v, size.y * k});
                               },
                               size.x, duration);
  // The target is what lets the Kill call above find this tween when the same rect is animated
  // again.
  tween->SetTarget(rt);
  tween->SetDelay(delay);
  if (outQuad) tween->SetEase(engine::Ease::OutQuad);
}

// The flag is set only once a Button is found, so a call that comes too early can be repeated.
// Binding clears the listeners already on the button, so other code must add its own afterwards.
void CellButton::BindButton() {
  if (bound_) return;
  if (auto* b = gameObject()->GetComponent<engine::Button>()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this] { OnButtonClick(); });
    bound_ = true;
  }
}

// --- slots ---

void CharacterSlotCell::InitCell(CharacterCreatorInteractiveSystem* system) {
  iSystem = system;
  // Keeps the texture the image has now as the empty-slot picture. This must run before
  // ConfigureCell, which puts that texture back, and before a character's picture is shown, or
  // that picture would be taken as the empty one.
  if (characterImage) emptySlotImage = characterImage->texture();
  BindButton();
}

// Puts the slot back to its empty look first, so nothing of an earlier character stays, and then
// fills it if there is a mannequin. A mannequin without a picture still gets its name, but keeps
// the empty picture and the sign.
void CharacterSlotCell::ConfigureCell(IMannequin* m, std::shared_ptr<engine::Texture2D> picture, int index) {
  gameObject()->SetName((isPetCharacter ? "PetSlotCell_" : "SlotCell_") + std::to_string(index));
  if (characterImage) {
    characterImage->rectTransform()->SetSizeDelta(isPetCharacter ? engine::Vector2{300, 300} : engine::Vector2{300, 512});
    characterImage->SetTexture(emptySlotImage);
  }
  if (signImage) {
    signImage->gameObject()->SetActive(true);
    if (iSystem && iSystem->slotPlusSprite) signImage->SetSprite(iSystem->slotPlusSprite);
  }
  currentMannequin = nullptr;
  currentIndex = index;
  if (characterNameText) characterNameText->SetText(kCreateText);
  if (!m) return;
  if (picture) UpdateCharacterImage(picture);
  if (characterNameText) characterNameText->SetText(m->CharacterName());
  currentMannequin = m;
}

// An empty name leaves the present text as it is.
void CharacterSlotCell::SetCharacterNameDisplay(const std::string& name) {
  if (!name.empty() && characterNameText) characterNameText->SetText(name);
}

void CharacterSlotCell::UpdateCharacterImage(std::shared_ptr<engine::Texture2D> texture) {
  if (!characterImage || !texture) return;
  characterImage->SetTexture(texture);
  // The rect takes the texture's own pixel size in place of the one ConfigureCell set, so a 256 by
  // 400 picture makes a rect of 256 by 400.
  characterImage->rectTransform()->SetSizeDelta(
      {static_cast<float>(texture->width()), static_cast<float>(texture->height())});
  if (signImage) signImage->gameObject()->SetActive(false);
}

void CharacterSlotCell::OnButtonClick() {
  if (iSystem) iSystem->OnCharacterSlotSelected(this);
}

// Only the authored fields pass through here. The mannequin, index and empty picture are filled at
// run time by InitCell and ConfigureCell.
void CharacterSlotCell::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("characterImage", characterImage);
  f.ref("signImage", signImage);
  f.ref("characterNameText", characterNameText);
  f("isPetCharacter", isPetCharacter);
}

// --- items and colours ---

engine::RectTransform* CCItemCell::rectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

// Each entry of displayImages gives one pointer, unset ones included, so the positions match the
// authored list.
CellImages CCItemCell::Images() const {
  CellImages out;
  for (const auto& r : displayImages) out.push_back(r.get());
  return out;
}

void CCItemCell::AnimateCell(float delay) { GrowIn(rectTransform(), delay, 0.225f, false); }

void CCItemCell::ConfigureCell(std::shared_ptr<WearableAsset> asset, int index) {
  wearableAsset = std::move(asset);
  CellIndex = index;
  gameObject()->SetName((isColorCell ? "ColorCell_" : "ItemCell_") + std::to_string(index));
  BindButton();
  // A reused item cell starts plain: no tint or empty mark is left from
  // before. A colour cell keeps its swatch and only takes a new tint.
  if (!isColorCell)
    for (auto& img : displayImages)
      if (img) {
        img->SetColor(engine::Color::white());
        img->SetSprite(CreatorCellLook::transparentSprite);
      }
  // Comes last because the reset above would wipe what the asset draws. With a null asset an item
  // cell stays blank.
  if (wearableAsset) wearableAsset->ConfigureItemDisplay(Images());
}

void CCItemCell::ApplyAsset() {
  // Without a creator nothing is applied, yet OnButtonClick still sends its signal afterwards.
  if (!characterCreator) return;
  if (isColorCell) characterCreator->OnColorItemClick(wearableAsset);
  else characterCreator->OnCCItemClick(wearableAsset);
}

void CCItemCell::UpdateDisplayColor() {
  if (wearableAsset) wearableAsset->UpdateDisplayColor(Images());
}

void CCItemCell::OnButtonClick() {
  ApplyAsset();
  buttonClickAction.Invoke(this);
}

void CCItemCell::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("bgImage", bgImage);
  f.refs("displayImages", displayImages);
  f("isColorCell", isColorCell);
}

// --- kinds ---

void CharacterTypeItemCell::AnimateCell(float delay) {
  GrowIn(dynamic_cast<engine::RectTransform*>(transform()), delay, 0.225f, false);
}

void CharacterTypeItemCell::ConfigureCell(const CCAssetManagerBase& manager, int index) {
  BindButton();
  characterType = manager.characterType;
  gameObject()->SetName("KindCell_" + std::to_string(index));
  if (icon && !manager.characterDisplayIcon.empty())
    icon->SetSprite(engine::Assets::Load<engine::Sprite>(manager.characterDisplayIcon));
  // The cell for the kind being edited sends its signal by itself, so listeners react as to a tap,
  // but OnCharacterTypeItemClick is not called. Listeners must therefore be attached before this
  // method runs.
  if (characterCreator && characterCreator->character && characterCreator->character->characterType == characterType)
    buttonClickAction.Invoke(this);
}

void CharacterTypeItemCell::OnButtonClick() {
  if (characterCreator) characterCreator->OnCharacterTypeItemClick(this);
  buttonClickAction.Invoke(this);
}

void CharacterTypeItemCell::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("bgImage", bgImage);
  f.ref("icon", icon);
}

// --- categories ---

void CCCategoryCell::AnimateCell(float delay) {
  if (icon) GrowIn(icon->rectTransform(), delay, 0.3f, true);
}

void CCCategoryCell::ConfigureCell(const ItemCategory& category) {
  BindButton();
  itemCategory = category;
  gameObject()->SetName("Category_" + std::to_string(static_cast<int>(category.categoryType)));
  // A category without an icon path leaves the sprite the cell already shows.
  if (icon && !category.categoryIcon.empty()) icon->SetSprite(engine::Assets::Load<engine::Sprite>(category.categoryIcon));
}

void CCCategoryCell::OnButtonClick() {
  if (characterCreator) characterCreator->OnCategorySelected(itemCategory);
  buttonClickAction.Invoke(bgImage.get());
}

void CCCategoryCell::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("bgImage", bgImage);
  f.ref("icon", icon);
}

// --- sub-categories ---

void SubCategoryCell::Init(CharacterCreator* creator) {
  characterCreator = creator;
  // ConfigureCell does not bind this kind of cell, so Init has to run before taps can arrive.
  BindButton();
}

void SubCategoryCell::ConfigureCell(const ItemCategory& category) {
  subCategory = category;
  gameObject()->SetName("SubCategory_" + std::to_string(static_cast<int>(category.categoryType)));
  if (icon && !category.categoryIcon.empty()) icon->SetSprite(engine::Assets::Load<engine::Sprite>(category.categoryIcon));
}

void SubCategoryCell::OnButtonClick() {
  if (characterCreator) characterCreator->OnSubCategorySelected(subCategory);
  buttonClickAction.Invoke(this);
}

void SubCategoryCell::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("bgImage", bgImage);
  f.ref("icon", icon);
}

// --- human and pet toggles ---

namespace {
// Starts from the present width, so a quick change of selection carries on from where the icon is.
// The height follows the target's ratio: towards 200 by 100, a width of 180 gives a height of 90.
// A target of zero width uses a ratio of 1.
void TweenIconSize(engine::Image* icon, engine::Vector2 to) {
  if (!icon) return;
  engine::RectTransform* rt = icon->rectTransform();
  engine::Tweens::Kill(rt);
  auto tween = engine::DOFloat([rt] { return rt->sizeDelta().x; },
                               [rt, to](float v) { rt->SetSizeDelta({v, v * (to.x != 0 ? to.y / to.x : 1)}); }, to.x,
                               0.5f);
  tween->SetTarget(rt);
  tween->SetEase(engine::Ease::OutQuart);
}
}  // namespace

// Changes only this toggle's flag and look; it neither tells the system nor unselects another
// toggle. Without a selected sprite the icon keeps its picture but still changes size.
void CharacterCreatorType::SelectButton() {
  selected = true;
  if (iconImage && selectedIcon) iconImage->SetSprite(selectedIcon);
  TweenIconSize(iconImage.get(), selectedVector);
}

void CharacterCreatorType::UnSelectButton() {
  selected = false;
  if (iconImage && unselectedIcon) iconImage->SetSprite(unselectedIcon);
  TweenIconSize(iconImage.get(), unSelectedVector);
}

void CharacterCreatorType::Start() {
  BindButton();
  // A system that was set beforehand is kept; the parents are searched only when there is none.
  if (!iSystem) iSystem = gameObject()->GetComponentInParent<CharacterCreatorInteractiveSystem>(true);
}

void CharacterCreatorType::OnButtonClick() {
  if (iSystem) iSystem->ChangeCharacterType(this);
}

void CharacterCreatorType::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  // The enum passes through an int, which is copied back afterwards so that a loaded value reaches
  // the field.
  int t = static_cast<int>(characterType);
  f("characterType", t);
  characterType = static_cast<CharacterType>(t);
  f.ref("iconImage", iconImage);
  f.asset("selectedIcon", selectedIcon);
  f.asset("unselectedIcon", unselectedIcon);
  f("selectedVector", selectedVector);
  f("unSelectedVector", unSelectedVector);
}

}  // namespace Game::Creators
