/*
 * Animates a button that widens to show its sub-categories. TaskOnClick flips isTabOpen, picks the
 * target width and starts Slid, which moves the button, background and slots a step at a time,
 * while Collapse reaches the closed state at once. Init must run before a slide, since it caches
 * the sizes and slot transforms. Those cached sizes are the working copy, and Apply writes them to
 * the transforms.
 */
#include "creators/object/ObjectCreatorCategoryUI.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline Creators {

void ObjectCreatorCategoryUI::Init() {
  if (!initialised_ && button) {
    initialised_ = true;
    button->onClick.AddListener([this] { OpenSubCategoryPanel(); });
  }
  auto* rt = button ? button->GetComponent<engine::RectTransform>() : nullptr;
  _size = rt ? rt->sizeDelta() : engine::Vector2{IconWidth, IconWidth};
  _width = _size.x;
  _bgSize = bgRectTransform ? bgRectTransform->sizeDelta() : engine::Vector2{};
  _subCategoriesRectTransforms.clear();
  _subCategoriesPos.clear();
  for (const auto& img : subCategoryBg) {
    auto* s = img ? img->GetComponent<engine::RectTransform>() : nullptr;
    // A missing slot is still pushed, as null, so index i means the same slot here and in
    // subCategoryBg.
    _subCategoriesRectTransforms.push_back(s);
    _subCategoriesPos.push_back(s ? s->anchoredPosition() : engine::Vector2{});
  }
  // -1 means no count was set, so all authored slots are offered; a count set before Init is kept.
  if (count_ < 0) count_ = static_cast<int>(subCategoryBg.size());
  ShowSubCategories(isTabOpen);
}

void ObjectCreatorCategoryUI::SetSubCategoryCount(int n) {
  const int authored = static_cast<int>(subCategoryBg.size());
  count_ = n < 0 ? 0 : (n > authored ? authored : n);
  for (int i = count_; i < authored; ++i)
    if (subCategoryBg[static_cast<size_t>(i)]) subCategoryBg[static_cast<size_t>(i)]->gameObject()->SetActive(false);
}

void ObjectCreatorCategoryUI::OpenSubCategoryPanel() {
  if (SubCategoryCount() > 0 && !isTabOpen) TaskOnClick();
}

void ObjectCreatorCategoryUI::TaskOnClick() {
  const int n = SubCategoryCount();
  if (n <= 0) return;
  // Uses isTabOpen before the flip: with 2 sub-categories a closed tab gets 3 * 220 - 50 = 610,
  // and an open one gets 170.
  _width = TargetWidth(n, isTabOpen);
  isTabOpen = !isTabOpen;
  // A toggle in mid-slide stops the old routine, and the new one goes on from the current width.
  slide_.Stop();
  slide_ = StartCoroutine(Slid());
}

void ObjectCreatorCategoryUI::Collapse() {
  slide_.Stop();
  isTabOpen = false;
  _width = IconWidth;
  // Before Init there is no size to put back.
  if (_size.y > 0) {
    _size.x = IconWidth;
    Apply();
  }
  for (size_t i = 0; i < _subCategoriesRectTransforms.size(); ++i)
    if (engine::RectTransform* s = _subCategoriesRectTransforms[i]) s->SetAnchoredPosition({0, _subCategoriesPos[i].y});
  ShowSubCategories(false);
}

void ObjectCreatorCategoryUI::ShowSubCategories(bool on) {
  for (int i = 0; i < static_cast<int>(subCategoryBg.size()); ++i)
    if (subCategoryBg[static_cast<size_t>(i)])
      subCategoryBg[static_cast<size_t>(i)]->gameObject()->SetActive(on && i < SubCategoryCount());
  if (bgRectTransform) bgRectTransform->gameObject()->SetActive(on);
}

void ObjectCreatorCategoryUI::Apply() {
  if (button)
    if (auto* rt = button->GetComponent<engine::RectTransform>()) rt->SetSizeDelta(_size);
  if (bgRectTransform) bgRectTransform->SetSizeDelta({_size.x, _bgSize.y});
}

engine::Routine ObjectCreatorCategoryUI::Slid() {
  // Shown first in both directions, so a closing slide can be seen until its end.
  ShowSubCategories(true);
  _bgSize.y = _size.y;
  const float target = _width;
  const bool open = isTabOpen;
  const int n = static_cast<int>(_subCategoriesRectTransforms.size());
  // Each step covers a tenth of what is left and would never quite arrive, so the loop ends within
  // 1 unit. From 170 to 610 the first steps give 214 and 253.6, and 58 steps bring it within
  // range.
  while (std::fabs(_size.x - target) > 1) {
    _size.x = Step(_size.x, target);
    Apply();
    for (int i = 0; i < n; ++i) {
      engine::RectTransform* s = _subCategoriesRectTransforms[static_cast<size_t>(i)];
      if (!s) continue;
      const engine::Vector2 p = s->anchoredPosition();
      s->SetAnchoredPosition({Step(p.x, direction * SubCategoryX(i, open)), p.y});
    }
    co_await engine::Wait::Seconds(kStepSeconds);
  }
  // The slide ends exactly on its targets.
  _size.x = target;
  Apply();
  for (int i = 0; i < n; ++i)
    if (engine::RectTransform* s = _subCategoriesRectTransforms[static_cast<size_t>(i)])
      s->SetAnchoredPosition({direction * SubCategoryX(i, open), _subCategoriesPos[static_cast<size_t>(i)].y});
  // Closed, the sub-categories rest under the button and take no taps.
  if (!open) ShowSubCategories(false);
}

void ObjectCreatorCategoryUI::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.refs("subCategoryBg", subCategoryBg);
  f.ref("button", button);
  f.ref("bgRectTransform", bgRectTransform);
  f("direction", direction);
}

}  // namespace Game::inline Creators
