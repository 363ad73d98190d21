/*
 * Builds the row of expression faces and turns one finger's gesture into scrolling it or pulling a
 * face out. Init has to come before SetData, which sets the scroll limits and then clones the
 * faces. The pointer methods only record a target x and which face is held; IUpdate moves the row
 * there and then lets each face decide whether it shows. dragPointerId ties these together: while
 * it is not EMPTY, other pointers are ignored.
 */
#include "characters/AnimationContent.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "characters/AnimationAssetManager.h"
#include "characters/AnimationDisplayThumbnail.h"
#include "characters/AnimationPalette.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Characters {

void AnimationContent::Init(Core::InteractiveSystem* iSystem, std::shared_ptr<AnimationAssetManager> manager,
                            AnimationPalette* palette) {
  iSystem_ = iSystem;
  animationAssetManager = std::move(manager);
  palette_ = palette;
}

// The limits are set before the first wait, so the row can scroll while it is still filling. The
// local shared_ptr keeps the table alive across the waits even if the member is replaced. Face i
// stands at 1.12 * (i + 1), which leaves the first slot free.
engine::Routine AnimationContent::SetData() {
  animations.clear();
  if (AnimationDisplayThumbnail* reset = palette_ ? palette_->resetThumbnail.get() : nullptr) {
    reset->SetISystem(iSystem_);
    reset->animationContent = this;
    animations.push_back(reset);
  }
  const std::shared_ptr<AnimationAssetManager> manager = animationAssetManager;
  const int count = manager ? static_cast<int>(manager->expressionAnimations.size()) : 0;
  UpdatePositions(count);
  for (int i = 0; i < count; ++i) {
    SetThumbnailData(manager->expressionAnimations[static_cast<size_t>(i)], transform(),
                     {gapBetweenThumbnail * static_cast<float>(i + 1), 0, 0});
    co_await engine::Wait::NextFrame();
  }
}

AnimationDisplayThumbnail* AnimationContent::SetThumbnailData(const AnimationInfo& info, engine::Transform* parent,
                                                             engine::Vector3 localPos) {
  AnimationDisplayThumbnail* tpl = palette_ ? palette_->displayThumbnail.get() : nullptr;
  if (!tpl) return nullptr;
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), parent);
  copy->SetActive(true);
  auto* thumb = copy->GetComponent<AnimationDisplayThumbnail>();
  if (!thumb) return nullptr;
  if (engine::SpriteRenderer* r = thumb->displayRenderer.get()) r->SetSprite(info.thumbnail);
  thumb->info = info;
  thumb->animationContent = this;
  thumb->transform()->SetLocalPosition(localPos);
  thumb->SetISystem(iSystem_);
  // SnapBackToContent returns the face to this place, so it must match the position given above.
  thumb->LocalStartPos = localPos;
  animations.push_back(thumb);
  return thumb;
}

void AnimationContent::UpdatePositions(int count) {
  rightLimit = 0;
  targetPosition = 0;
  // Far enough for the last face to show whole before the end cap (half a
  // face and a small gap short of the cap's buttons).
  const float end = palette_ ? palette_->OpenRowEnd() : 11.0f - 2.2f;
  // With an end of 8.8 and 20 faces the limit is 8.8 - 0.55 - 22.4 = -14.15, which brings the last
  // face to 8.25. With 5 faces the sum is 2.65, so min gives 0 and the row stays put. The limit is
  // thus never above rightLimit, as std::clamp in SetRowX requires.
  leftLimit = std::min(0.0f, end - 0.55f - gapBetweenThumbnail * static_cast<float>(count));
  SetRowX(transform()->localPosition().x);
}

void AnimationContent::SetRowX(float x) {
  engine::Vector3 lp = transform()->localPosition();
  lp.x = std::clamp(x, leftLimit, rightLimit);
  transform()->SetLocalPosition(lp);
}

// Measured in the palette's space, not the row's own: the row moves under the finger, and its
// motion would otherwise feed back into the drag.
float AnimationContent::LocalX(engine::Vector2 worldPoint) const {
  engine::Transform* t = palette_ ? palette_->transform() : transform()->parent();
  return t ? t->InverseTransformPoint({worldPoint.x, worldPoint.y, 0}).x : worldPoint.x;
}

void AnimationContent::PlaySound(const std::string& id) const {
  if (SoundManager* audio = iSystem_ ? iSystem_->Audio() : nullptr) audio->PlayOneShot(id, 1.0f);
}

void AnimationContent::IUpdate() {
  const float x = transform()->localPosition().x;
  // A held row follows the finger exactly. A released one covers 30% of the remaining way per
  // call, so a gap of 1 shrinks to 0.7, then 0.49. The faces are updated afterwards because their
  // visibility depends on the new position.
  SetRowX(dragPointerId != EMPTY ? targetPosition : x + (targetPosition - x) * 0.3f);
  for (AnimationDisplayThumbnail* a : animations)
    if (a) a->IEUpdate();
}

Core::IObject* AnimationContent::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (dragPointerId != EMPTY) return nullptr;
  animationObj = nullptr;
  for (AnimationDisplayThumbnail* a : animations) {
    // Faces hidden by IEUpdate are inactive and cannot be picked.
    engine::BoxCollider2D* c = a && a->gameObject()->activeInHierarchy() ? a->MainCollider() : nullptr;
    if (c && c->OverlapPoint(worldPoint)) {
      animationObj = a;
      break;
    }
  }
  if (animationObj) {
    const engine::Vector3 p = animationObj->transform()->position();
    // Pull angle and distance are measured from the face's centre, not from the touch point.
    dragStart = {p.x, p.y};
    PlaySound(expressionTapAudio);
  }
  dragPointerId = pointerId;
  const float local = LocalX(worldPoint);
  // Keeps the grabbed spot under the finger: a touch at 5 with the row at -2 gives 7, and dragging
  // to 4 then asks for -3.
  offset = local - transform()->localPosition().x;
  lastTouchX = currentTouchX = local;
  return palette_;
}

Core::IObject* AnimationContent::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  if (AnimationDisplayThumbnail* a = animationObj) {
    const engine::Vector2 d = worldPoint - dragStart;
    const float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // A pull of (0.3, 0.6) has an angle of 63 degrees and a length of 0.67, so it makes a copy;
    // (0.6, 0.1) is at about 9 degrees and only scrolls.
    if (angle > 30 && angle < 150) {
      if (distance < dragThreshold) {
        a->transform()->SetPosition({worldPoint.x, worldPoint.y, a->transform()->position().z});
      } else {
        a->SnapBackToContent({d.x / distance * 0.2f, d.y / distance * 0.2f}, true);
        // The row lets go of the finger before the copy takes it, so later events with this id are
        // refused here and a new touch can use the row.
        dragPointerId = EMPTY;
        animationObj = nullptr;
        Core::IObject* copy =
            iSystem_ ? a->GetNewInstance(iSystem_->transform(), {worldPoint.x, worldPoint.y, 0}) : nullptr;
        if (!copy) return palette_;
        iSystem_->selectedIObject = copy;
        PlaySound(expressionDragAudio);
        return copy->OnPointerDown(worldPoint, pointerId);
      }
    } else {
      const engine::Vector3 at = a->transform()->localPosition();
      const engine::Vector3 start = a->LocalStartPos;
      const float dx = at.x - start.x, dy = at.y - start.y;
      // 0.0025 is 0.05 squared: a face closer than that to its place is not tweened again.
      if (dx * dx + dy * dy >= 0.0025f) a->SnapBackToContent({0, 0}, false);
    }
  }
  const float previous = currentTouchX;
  currentTouchX = LocalX(worldPoint);
  targetPosition = currentTouchX - offset;
  lastTouchX = previous;
  return palette_;
}

Core::IObject* AnimationContent::OnPointerUp(engine::Vector2, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  // Fling: the last step between two drag events counts five times more, so a step of 0.2 carries
  // the row 1 further. A touch without a drag adds nothing, since both samples are equal.
  targetPosition += (currentTouchX - lastTouchX) * 5;
  if (AnimationDisplayThumbnail* a = animationObj) {
    const engine::Vector3 at = a->transform()->localPosition();
    if (at.x != a->LocalStartPos.x || at.y != a->LocalStartPos.y) a->SnapBackToContent({0, 0}, false);
  }
  animationObj = nullptr;
  dragPointerId = EMPTY;
  return palette_;
}

}  // namespace Game::Characters
