/*
 * Turns the first finger of a touch into at most one click sound. Update notices the press and
 * Check asks RaycastUI for the graphics under it. The first of them whose own object has a Button
 * picks the sound that UISoundManager plays.
 */
#include "foundation/sound/UIGlobalSoundListener.h"

#include <algorithm>

#include "foundation/sound/UIButtonSoundTag.h"
#include "foundation/sound/UISoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Game::inline Foundation {

void UIGlobalSoundListener::Update() {
  // The first finger coming down (the mouse is pointer 0) is the press.
  const int touches = engine::Input::touchCount();
  // Only a step from no touches to some counts: 0, 1, 2, 1, 0 over five frames gives one check, at
  // the first 1.
  if (touches > 0 && lastTouchCount_ == 0) Check(engine::Input::mousePosition());
  lastTouchCount_ = touches;
}

std::vector<engine::Graphic*> UIGlobalSoundListener::RaycastUI(engine::Vector2 screenPos) {
  std::vector<engine::Canvas*> roots;
  for (engine::Canvas* c : engine::Canvas::All())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // Later-drawn canvases are on top: higher order first, the newer of equals first.
  std::reverse(roots.begin(), roots.end());
  // The sort has to be stable to keep the reversed order among equals: orders 0, 5, 5 come out as
  // the third canvas, the second, then the first.
  std::stable_sort(roots.begin(), roots.end(),
                   [](engine::Canvas* a, engine::Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  std::vector<engine::Graphic*> hits;
  for (engine::Canvas* c : roots) {
    std::vector<engine::Graphic*> drawn = c->GetComponentsInChildren<engine::Graphic>(false);
    // Walked from the back, because later graphics are drawn over earlier ones.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
      engine::Graphic* g = *it;
      if (g->isActiveAndEnabled() && g->raycastTarget() && g->Raycast(screenPos)) hits.push_back(g);
    }
  }
  return hits;
}

void UIGlobalSoundListener::Check(engine::Vector2 screenPos) {
  if (!engine::EventSystem::enabled) return;
  UISoundManager* ui = UISoundManager::Instance();
  if (!ui) return;
  for (engine::Graphic* g : RaycastUI(screenPos)) {
    engine::SceneObject* o = g->gameObject();
    // A graphic with no Button on its own object is passed over and the search goes on, so a label
    // on top of a button lets the button's graphic below decide.
    if (!o->GetComponent<engine::Button>()) continue;
    auto* tag = o->GetComponent<UIButtonSoundTag>();
    ui->Play(tag ? tag->buttonType : UISoundManager::UIButtonType::Default);
    return;
  }
}

}  // namespace Game::Foundation
