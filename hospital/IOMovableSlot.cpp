/*
 * Slides a row of slots past a window and keeps colliders and sprite masks in step with the slot
 * in focus. Init lays the row out round the middle slot and starts SetUp, which waits before it
 * sets colliders, masks and the callbacks of baskets and stacks. MoveSlot then changes the focus
 * index, hands the colliders to the new slot and tweens the whole row by one gap, with isMoving
 * shutting out further presses until the slide ends.
 */
#include "hospital/IOMovableSlot.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOBasket.h"
#include "objects/IOStack.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Hospital {

void IOMovableSlot::Init() {
  Core::IObject::Init();
  const int n = static_cast<int>(slots.size());
  // With five slots and a gap of 2, slot 2 is in focus and the row lies at -4, -2, 0, 2, 4. With
  // four slots it is also slot 2, at -4, -2, 0, 2.
  currentFocusedSlot = n / 2;
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* s = slots[static_cast<size_t>(i)].get();
    if (!s) continue;
    const float at = static_cast<float>(i - currentFocusedSlot) * gapBetweenSlot;
    const engine::Vector3 p = s->transform()->localPosition();
    // The cross axis is set to 0; only the authored depth survives.
    s->transform()->SetLocalPosition(isVertical ? engine::Vector3{0, at, p.z} : engine::Vector3{at, 0, p.z});
  }
  StartCoroutine(SetUp());
}

engine::Routine IOMovableSlot::SetUp() {
  co_await engine::Wait::Seconds(kSetUpDelay);
  EnableFocusedColliders();
  MaskSlotSprites();
  // The searches find only what is under the slots once the wait is over; a basket or stack added
  // later gets no callbacks.
  for (auto& s : slots) {
    engine::SceneObject* slot = s.get();
    if (!slot) continue;
    engine::Ref<IOMovableSlot> self(this);
    auto remask = [self](Core::IEntity*) {
      if (IOMovableSlot* c = self.get()) c->MaskSlotSprites();
    };
    for (IOBasket* b : slot->GetComponentsInChildren<IOBasket>(true)) {
      // Assigned, not added, so an earlier handler here is replaced.
      b->ChildAttached = remask;
      b->ChildRemoved = ShowUnmasked;
    }
    for (IOStack* st : slot->GetComponentsInChildren<IOStack>(true)) {
      st->ChildAttached = remask;
      st->ChildRemoved = ShowUnmasked;
    }
  }
}

void IOMovableSlot::EnableFocusedColliders() {
  // Every slot is written each time, so the slot that had the focus needs no separate switching
  // off.
  for (size_t i = 0; i < slots.size(); ++i)
    if (engine::SceneObject* s = slots[i].get())
      for (engine::BoxCollider2D* c : s->GetComponentsInChildren<engine::BoxCollider2D>(true))
        c->SetEnabled(static_cast<int>(i) == currentFocusedSlot);
}

void IOMovableSlot::MaskSlotSprites() {
  for (auto& s : slots)
    if (engine::SceneObject* slot = s.get())
      for (engine::SpriteRenderer* r : slot->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
}

// Something taken out of the window is seen wherever it is carried.
void IOMovableSlot::ShowUnmasked(Core::IEntity* taken) {
  if (!taken) return;
  for (engine::SpriteRenderer* r : taken->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetMaskInteraction(engine::SpriteMaskInteraction::None);
}

void IOMovableSlot::MoveSlot(bool next) {
  // The targets below are measured from current positions, so a press in mid-slide would leave the
  // row off its grid.
  if (isMoving || slots.empty()) return;
  const int last = static_cast<int>(slots.size()) - 1;
  float by = 0;
  if (next) {
    // "Next" lowers the index: from focus 2 with a gap of 2, slot 1 goes from -2 to 0 and the rest
    // move +2 with it.
    if (currentFocusedSlot <= 0) return;
    by = gapBetweenSlot;
    --currentFocusedSlot;
  } else {
    if (currentFocusedSlot >= last) return;
    by = -gapBetweenSlot;
    ++currentFocusedSlot;
  }
  PropSpawner::Sound(btnSound);
  PropSpawner::Sound(slotMovingSound);
  currentFocusedSlot = std::clamp(currentFocusedSlot, 0, last);
  // Done before the slide, so the outgoing slot's contents stop taking touches at once.
  EnableFocusedColliders();
  isMoving = true;
  engine::Ref<IOMovableSlot> self(this);
  bool watched = false;
  for (size_t i = 0; i < slots.size(); ++i) {
    engine::SceneObject* s = slots[i].get();
    if (!s) continue;
    engine::Transform* t = s->transform();
    engine::TweenPtr tw = isVertical ? engine::DOLocalMoveY(t, t->localPosition().y + by, movingDuration)
                                     : engine::DOLocalMoveX(t, t->localPosition().x + by, movingDuration);
    // The first slot's move ends the turn.
    if (!watched)
      tw->OnComplete([self] {
        // Cleared on completion and on kill alike; a tween killed early would otherwise leave the
        // arrows dead.
        if (IOMovableSlot* c = self.get()) c->isMoving = false;
      })->OnKill([self] {
        if (IOMovableSlot* c = self.get()) c->isMoving = false;
      });
    watched = true;
  }
  // No slot resolved, so no tween exists to clear the flag.
  if (!watched) isMoving = false;
}

bool IOMovableSlot::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "MoveSlot") return Core::IObject::ReceiveMessage(method, arg);
  MoveSlot(arg.intParameter != 0);
  return true;
}

void IOMovableSlot::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.refs("slots", slots);
  f("gapBetweenSlot", gapBetweenSlot);
  f("isVertical", isVertical);
  f("movingDuration", movingDuration);
  f("btnSound", btnSound);
  f("slotMovingSound", slotMovingSound);
}

}  // namespace Game::Hospital
