/*
 * Runs the build palette under the control of the tutorial steps. A tap goes through OnTap, which
 * asks IsInteractable before acting, and then on to the mode toggle, the arrow, a category or a
 * sub-category; each of these raises the signals a step can wait for. LoadSubCategory rebuilds the
 * sub-category buttons and opens the first through ToggleCategory, which fills the content grid.
 * The locks live in a list of enabled buttons, except for the mode toggle, which has one flag per
 * direction.
 */
#include "tutorial/TutorialCreatorPalette.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorContent.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Tutorial {

void TutorialCreatorPalette::Init() {
  SceneCreatorPalette::Init();
  for (auto& [button, name] : categoryButtons_) {
    if (name == CategoryName::BGPaper) bgCategoryButton = button.get();
    if (name == CategoryName::LivingRoom) livingRoomCategoryButton = button.get();
  }
  if (engine::Transform* arrow = Tab(kArrowButtonName)) buildModeCategoryButton = arrow->gameObject();
  engine::Transform* toggle = Tab(kToggleButtonName);
  // One button both enters and leaves build mode, so both anchors are the same transform.
  creatorBtnTransform = toggle;
  playBtnTransform = toggle;
  buildModeBtnTransform = Tab(kArrowButtonName);
  livingRoomBtnTransform = livingRoomCategoryButton ? livingRoomCategoryButton->transform() : nullptr;
  bgPaperBtnTransform = bgCategoryButton ? bgCategoryButton->transform() : nullptr;
  // Everything starts locked, also when Init runs again.
  interactable_.clear();
  createModeInteractable_ = playModeInteractable_ = false;
}

bool TutorialCreatorPalette::InBuildMode() const {
  Core::InteractiveSystem* room = ISystem();
  return room && room->IsCreateMode();
}

bool TutorialCreatorPalette::IsInteractable(const engine::SceneObject* button) const {
  if (!button) return false;
  // The toggle is judged by the room's mode: in build mode the play flag counts, otherwise the
  // create flag. It never consults the list, so SetInteractable has no effect on it.
  if (button->GetName() == kToggleButtonName) return InBuildMode() ? playModeInteractable_ : createModeInteractable_;
  return std::any_of(interactable_.begin(), interactable_.end(), [&](const auto& r) { return r.get() == button; });
}

void TutorialCreatorPalette::SetInteractable(engine::SceneObject* button, bool on) {
  if (!button) return;
  // Drops dead references and any earlier entry for this button, so a button is listed at most
  // once and a single call with false locks it.
  std::erase_if(interactable_, [&](const auto& r) { return !r.get() || r.get() == button; });
  if (on) interactable_.emplace_back(button);
}

void TutorialCreatorPalette::LoadSubCategory(CategoryName type) {
  // Opening the category that is already open changes nothing and raises no signals.
  if (type == currentCategory) return;
  CreatorCategory* cc = creatorCategory.get();
  CreatorCategory::Category* category = cc ? cc->GetCategory(type) : nullptr;
  if (!category) return;
  SetButtonLook(previousCategoryImage.get(), false, false);
  for (auto& [button, name] : categoryButtons_)
    if (name == type && button) {
      previousCategoryImage = button->GetComponent<engine::SpriteRenderer>();
      SetButtonLook(previousCategoryImage.get(), true, false);
    }
  for (auto& [button, name] : subCategoryButtons_)
    if (engine::SceneObject* b = button.get()) {
      // The old button is unlisted before it is destroyed, so its lock entry does not outlive it.
      SetInteractable(b, false);
      engine::Destroy(b);
    }
  subCategoryButtons_.clear();
  previousSubCategoryImage = nullptr;
  // Without this reset ToggleCategory would return early if the new first sub-category matched the
  // one last open.
  currentSubCategory = subCategoryName::None;
  int i = 0;
  for (const auto& sub : category->subCategory) {
    engine::SceneObject* b = MakeButton("SubCategory_" + ToString(sub.name), scrollContent.get(),
                                        cc->defaultSubCategoryImage, sub.categoryIcon, 192);
    // Buttons are laid out by index: the third one sits at subCategoryStartX + 2 *
    // subCategoryStep.
    b->transform()->SetLocalPosition({subCategoryStartX + subCategoryStep * static_cast<float>(i++), 0, -0.2f});
    SetButtonLook(b->GetComponent<engine::SpriteRenderer>(), false, true);
    subCategoryButtons_.emplace_back(b, sub.name);
    SetInteractable(b, false);
    // The buttons and anchors are recorded before ToggleCategory raises its signals below, so a
    // listener can already point the hand at them.
    switch (sub.name) {
      case subCategoryName::Table: tableCategoryButton = b; break;
      case subCategoryName::Chair:
        chairCategoryButton = b;
        chairBtnTransform = b->transform();
        break;
      case subCategoryName::InteriorExtra:
        draggableCategoryButton = b;
        draggableBtnTransform = b->transform();
        break;
      case subCategoryName::FloorPaper:
        floorPaperCategoryButton = b;
        floorPaperBtnTransform = b->transform();
        break;
      default: break;
    }
  }
  currentCategory = type;
  // Always the first sub-category, so the child sees what the step shows.
  if (!subCategoryButtons_.empty())
    ToggleCategory(subCategoryButtons_.front().first->GetComponent<engine::SpriteRenderer>(), category,
                   subCategoryButtons_.front().second);
}

// The category signal is raised on each change of sub-category, not just when the category opens:
// switching to Chair in the living room raises OnLivingRoomCategorySelected and then
// OnChairSubCategorySelected. Listeners run before the grid is filled and while currentSubCategory
// still holds the old value.
void TutorialCreatorPalette::ToggleCategory(engine::SpriteRenderer* button, CreatorCategory::Category* category,
                                            subCategoryName sub) {
  if (sub == currentSubCategory || !category) return;
  category->lastLoadedSubcategory = sub;
  SetButtonLook(previousSubCategoryImage.get(), false, true);
  SetButtonLook(button, true, true);
  previousSubCategoryImage = button;
  if (category->name == CategoryName::LivingRoom) OnLivingRoomCategorySelected.Invoke();
  if (category->name == CategoryName::BGPaper) OnBgPaperCategorySelected.Invoke();
  if (sub == subCategoryName::FloorPaper) OnFloorPaperCategorySelected.Invoke();
  else if (sub == subCategoryName::InteriorExtra) OnDraggableObjCategorySelected.Invoke();
  else if (sub == subCategoryName::Chair) OnChairSubCategorySelected.Invoke();
  if (CreatorContent* c = content.get(); c && sceneCreatorDataBase) c->SetWrappers(sceneCreatorDataBase->GetWrappers(sub), sub);
  currentSubCategory = sub;
}

// The signal is raised on every call, whichever way the mode went; InBuildMode tells the two
// apart.
void TutorialCreatorPalette::TogglePaletteButton() {
  SceneCreatorPalette::TogglePaletteButton();
  OnCreatorModeEnetered.Invoke();
}

void TutorialCreatorPalette::FlipCreatorPaletteState() {
  TogglePalette();
  // IsShowing is read after the toggle, so listeners receive the new state.
  PreviousToggleState = IsShowing;
  OnBuildModeTapped.Invoke(IsShowing);
}

bool TutorialCreatorPalette::OnTap(engine::Vector2 p, int pointerId) {
  if (engine::SceneObject* button = ButtonAt(p)) {
    // Only the control the step points at answers; the others keep the tap.
    if (!IsInteractable(button)) return true;
    const std::string& name = button->GetName();
    if (name == kToggleButtonName) {
      TogglePaletteButton();
      return true;
    }
    if (name == kArrowButtonName) {
      FlipCreatorPaletteState();
      return true;
    }
    for (auto& [b, category] : categoryButtons_)
      if (b.get() == button) {
        // A tap on the Theme category is consumed but opens nothing.
        if (category != CategoryName::Theme) LoadSubCategory(category);
        return true;
      }
    CreatorCategory::Category* category = creatorCategory ? creatorCategory->GetCategory(currentCategory) : nullptr;
    for (auto& [b, sub] : subCategoryButtons_)
      if (b.get() == button && sub != subCategoryName::None)
        ToggleCategory(button->GetComponent<engine::SpriteRenderer>(), category, sub);
    return true;
  }
  // Off the buttons, only a visible strip consumes the tap; otherwise false lets the caller carry
  // on with it.
  if (IsShowing != Core::Palette::State::Visible) return false;
  if (CreatorContent* c = content.get()) c->OnTap(p, pointerId);
  return true;
}

}  // namespace Game::Tutorial
