/*
 * Runs one face of the palette's row: when it shows, how it returns to its place and how it spawns
 * the copy a finger drags away. The row calls IEUpdate after moving, and its pointer code calls
 * SnapBackToContent and GetNewInstance. LocalStartPos is the home that the snap returns to, so it
 * has to be set before any snap.
 */
#include "characters/AnimationDisplayThumbnail.h"

#include <algorithm>
#include <cmath>

#include "characters/AnimationContent.h"
#include "characters/AnimationPalette.h"
#include "characters/AnimationThumbnail.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Characters {

void AnimationDisplayThumbnail::Init() { LocalStartPos = transform()->localPosition(); }

// The row calls this for inactive faces too, which is how a hidden face can switch itself on
// again.
void AnimationDisplayThumbnail::IEUpdate() {
  // Shown only over the open part of the strip.
  AnimationPalette* palette = animationContent ? animationContent->Palette() : nullptr;
  if (!palette) return;
  const float left = palette->transform()->position().x;
  const float open = std::clamp(palette->paletteVisibility, 0.0f, 1.0f) * palette->spriteMaskEndSize.x;
  const float x = transform()->position().x;
  // The reset entry rides on the end cap, always at the open edge. The
  // others show whole, left of the cap's buttons.
  const bool isReset = palette->resetThumbnail.get() == this;
  // The small tolerance keeps a face that rests exactly on the edge from being hidden by rounding.
  const bool inside = open > 0.5f && (isReset || (x >= left && x + HalfWidth() <= palette->RowEndX() + 1e-3f));
  if (inside != gameObject()->activeSelf()) gameObject()->SetActive(inside);
}

float AnimationDisplayThumbnail::HalfWidth() {
  engine::BoxCollider2D* c = MainCollider();
  // The collider's size is local, so it is scaled to world units; fabs keeps a mirrored face
  // positive. Size 1 at scale -0.8 gives 0.4.
  return c ? c->size().x * 0.5f * std::fabs(transform()->lossyScale().x) : 0.5f;
}

void AnimationDisplayThumbnail::SnapBackToContent(engine::Vector2 direction, bool rotate) {
  // A snap still running would pull on the same transforms as the new one.
  if (animateSequence) animateSequence->Kill();
  engine::Transform* t = transform();
  animateSequence = engine::Tweens::Sequence();
  animateSequence->SetLink(t);
  animateSequence->Join(engine::DOLocalMove(t, LocalStartPos, 0.23f)->SetEase(engine::Ease::OutQuad));
  // The picture shakes; the face itself ends back in its place in the row.
  engine::Ref<engine::Transform> self(t);
  // Copied by value, and the transform held by Ref, because the callback runs later, when the face
  // may be gone.
  const engine::Vector3 home = LocalStartPos;
  animateSequence->OnComplete([self, home] {
    if (engine::Transform* tr = self.get()) tr->SetLocalPosition(home);
  });
  if (engine::SpriteRenderer* r = displayRenderer.get()) {
    if (direction.x != 0 || direction.y != 0)
      animateSequence->Join(
          engine::DOPunchPosition(r->transform(), {direction.x, direction.y, 0}, 0.7f, 8, 0.8f)->SetEase(engine::Ease::OutQuad));
    // A pull to the right turns the picture by -14 degrees; one to the left or straight up by +14.
    if (rotate)
      animateSequence->Join(engine::DOPunchRotation(r->transform(), {0, 0, direction.x > 0 ? -14.0f : 14.0f}, 0.8f, 7, 0.8f)
                                ->SetEase(engine::Ease::InOutQuad));
  }
}

// Null when there is no palette or template, or when the template's copy has no
// AnimationThumbnail; that copy is destroyed so it does not stay in the scene. The world position
// is set after parenting, so the parent's own place does not shift it.
Core::IObject* AnimationDisplayThumbnail::GetNewInstance(engine::Transform* parent, engine::Vector3 worldPosition) {
  AnimationPalette* palette = animationContent ? animationContent->Palette() : nullptr;
  Core::IObject* tpl = palette ? palette->animationTemplate.get() : nullptr;
  if (!tpl) return nullptr;
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), parent);
  copy->SetActive(true);
  auto* thumb = copy->GetComponent<AnimationThumbnail>();
  if (!thumb) {
    engine::Destroy(copy);
    return nullptr;
  }
  thumb->SetData(info);
  thumb->transform()->SetPosition(worldPosition);
  thumb->SetISystem(HeldSystem());
  return thumb;
}

// info is not authored here. SetData assigns none to the reset entry either, so its empty name
// counts as reset.
void AnimationDisplayThumbnail::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.ref("displayRenderer", displayRenderer);
}

}  // namespace Game::Characters
