/*
 * Gives each list of the creator a component that shows one entry and reports its taps. All of
 * them build on CellButton, which leads the Button's click to the virtual OnButtonClick. The list
 * cells get their owner through Init or InitCell and then their entry through ConfigureCell, while
 * a toggle finds its system in Start. Slots and toggles report straight to the interactive system
 * and have no signal of their own.
 */
#pragma once
// The cells of the character creator's lists: the slots of the scene, and
// the editor's items, colours, kinds, categories and sub-categories, plus
// the human and pet toggles. A cell's root carries a Button; a tap runs the
// cell's own action and then its buttonClickAction (the list's highlight).
#include <memory>
#include <string>

#include "characters/CharacterType.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Signal.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Texture2D;
}  // namespace engine

namespace Game::inline Creators {

class CharacterCreator;
class CharacterCreatorInteractiveSystem;
class IMannequin;
class CCAssetManagerBase;

// Grows a cell's rect in from nothing after a delay (seconds).
void GrowIn(engine::RectTransform* rt, float delay, float duration, bool outQuad);

// The click listener holds a plain pointer to the cell, so the cell must outlive any click its
// Button can still send.
class CellButton : public engine::Component {
 public:
  // Subscribes OnButtonClick to the Button on this object (once).
  void BindButton();
  virtual void OnButtonClick() = 0;

 private:
  // Keeps a repeated BindButton from clearing listeners that others have added since the first
  // one.
  bool bound_ = false;
};

class CharacterSlotCell : public CellButton {
  ENGINE_COMPONENT(CharacterSlotCell)
 public:
  static constexpr const char* kCreateText = "Create";
  // --- authored ---
  engine::Ref<engine::RawImage> characterImage;
  engine::Ref<engine::Image> signImage;
  engine::Ref<engine::Text> characterNameText;
  // Picks the object's name prefix and the empty slot's size: 300 by 300 for a pet, otherwise 300
  // by 512.
  bool isPetCharacter = false;
  // --- state ---
  engine::Ref<IMannequin> currentMannequin;
  // Stays -1 until ConfigureCell gives the slot its place.
  int currentIndex = -1;
  // A plain pointer set by InitCell; taps do nothing while it is null.
  CharacterCreatorInteractiveSystem* iSystem = nullptr;
  std::shared_ptr<engine::Texture2D> emptySlotImage;

  void InitCell(CharacterCreatorInteractiveSystem* system);
  void ConfigureCell(IMannequin* mannequin, std::shared_ptr<engine::Texture2D> picture, int index);
  void SetCharacterNameDisplay(const std::string& name);
  void UpdateCharacterImage(std::shared_ptr<engine::Texture2D> texture);
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;
};

class CCItemCell : public CellButton {
  ENGINE_COMPONENT(CCItemCell)
 public:
  // --- authored ---
  engine::Ref<engine::Image> bgImage;
  std::vector<engine::Ref<engine::Image>> displayImages;
  // Decides which creator method a tap calls, and whether ConfigureCell clears the images before
  // the asset draws on them.
  bool isColorCell = false;
  // --- state ---
  std::shared_ptr<WearableAsset> wearableAsset;
  int CellIndex = -1;
  CharacterCreator* characterCreator = nullptr;
  engine::Signal<CCItemCell*> buttonClickAction;

  engine::RectTransform* rectTransform() const;
  void Init(CharacterCreator* creator) { characterCreator = creator; }
  void AnimateCell(float delay);
  void ConfigureCell(std::shared_ptr<WearableAsset> asset, int index);
  void ApplyAsset();
  void UpdateDisplayColor();
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  // The pointers are borrowed from displayImages, so the list is built afresh for each use and not
  // stored.
  CellImages Images() const;
};

class CharacterTypeItemCell : public CellButton {
  ENGINE_COMPONENT(CharacterTypeItemCell)
 public:
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> icon;
  // Taken from the asset manager in ConfigureCell and compared there with the kind of the
  // character being edited.
  CharacterType characterType = CharacterType::None;
  CharacterCreator* characterCreator = nullptr;
  engine::Signal<CharacterTypeItemCell*> buttonClickAction;

  void InitCell(CharacterCreator* creator) { characterCreator = creator; }
  void AnimateCell(float delay);
  void ConfigureCell(const CCAssetManagerBase& manager, int index);
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;
};

class CCCategoryCell : public CellButton {
  ENGINE_COMPONENT(CCCategoryCell)
 public:
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> icon;
  ItemCategory itemCategory;
  CharacterCreator* characterCreator = nullptr;
  // Unlike the other cells' signals, this one carries the background image and not the cell, so a
  // listener cannot read the category from it.
  engine::Signal<engine::Image*> buttonClickAction;

  void Init(CharacterCreator* creator) { characterCreator = creator; }
  void AnimateCell(float delay);
  void ConfigureCell(const ItemCategory& category);
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;
};

class SubCategoryCell : public CellButton {
  ENGINE_COMPONENT(SubCategoryCell)
 public:
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> icon;
  CharacterCreator* characterCreator = nullptr;
  // A copy of the entry, handed to the creator on a tap, so the source list may change after
  // ConfigureCell.
  ItemCategory subCategory;
  engine::Signal<SubCategoryCell*> buttonClickAction;

  void Init(CharacterCreator* creator);
  void ConfigureCell(const ItemCategory& category);
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;
};

// The human and pet toggles of the slot lists.
class CharacterCreatorType : public CellButton {
  ENGINE_COMPONENT(CharacterCreatorType)
 public:
  CharacterType characterType = CharacterType::Adult;
  engine::Ref<engine::Image> iconImage;
  std::shared_ptr<engine::Sprite> selectedIcon, unselectedIcon;
  // Icon sizes for the two states. Their width-to-height ratio also sets the icon's shape while
  // its size is changing.
  engine::Vector2 selectedVector{220, 220}, unSelectedVector{180, 180};
  CharacterCreatorInteractiveSystem* iSystem = nullptr;
  // Written by SelectButton and UnSelectButton and not serialized, so a loaded toggle starts
  // unselected until one of them is called.
  bool selected = false;

  void SelectButton();
  void UnSelectButton();
  void Start() override;
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Creators
