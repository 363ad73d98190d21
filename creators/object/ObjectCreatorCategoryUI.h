#pragma once
// A category button that opens into a strip of its sub-categories: a tap
// slides the button (and its background) out to make room for them, each
// sub-category gliding to its own slot; the next toggle slides them back
// under the button. Widths and slots are in the button's own units (it is
// scaled to the column's cell); the strip opens towards `direction`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Game::inline Creators {

class ObjectCreatorCategoryUI : public engine::Component {
  ENGINE_COMPONENT(ObjectCreatorCategoryUI)
 public:
  static constexpr float IconWidth = 170;
  static constexpr float SubCategoryWidth = 50;
  static constexpr float Offset = 0;
  // One sub-category slot and the share of the way each step covers.
  static constexpr float kSlotWidth = 220;
  static constexpr float kStepShare = 0.1f;
  static constexpr float kStepSeconds = 0.01f;

  // The width a toggle slides to: the button alone when the tab is open
  // (it closes), else room for the button and n sub-categories.
  static float TargetWidth(int n, bool tabOpen) {
    return tabOpen ? IconWidth : (n + 1) * kSlotWidth - SubCategoryWidth + Offset;
  }
  // Where sub-category i rests, from the button, while open or closed.
  static float SubCategoryX(int i, bool tabOpen) { return tabOpen ? (i + 1) * kSlotWidth : 0; }
  // One step of the slide: a tenth of the way.
  static float Step(float value, float target) { return value + (target - value) * kStepShare; }

  // --- authored ---
  std::vector<engine::Ref<engine::Image>> subCategoryBg;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::RectTransform> bgRectTransform;
  // +1 opens to the right, -1 to the left.
  float direction = 1;
  // --- state ---
  std::vector<engine::RectTransform*> _subCategoriesRectTransforms;
  std::vector<engine::Vector2> _subCategoriesPos;
  float _width = IconWidth;
  engine::Vector2 _size, _bgSize;
  bool isTabOpen = false;

  void Init();
  void OpenSubCategoryPanel();
  void TaskOnClick();
  // Shut at once, with no slide (a cell that is hidden or reused).
  void Collapse();
  // How many of the authored sub-categories this button offers (the rest stay hidden).
  void SetSubCategoryCount(int n);
  int SubCategoryCount() const { return count_; }
  bool IsSliding() const { return slide_.IsRunning(); }
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Slid();
  void Apply();
  void ShowSubCategories(bool on);

  engine::RoutineHandle slide_;
  int count_ = -1;
  bool initialised_ = false;
};

}  // namespace Game::inline Creators
