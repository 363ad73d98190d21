/*
 * Keeps at most one spawned item in a slot and brings it in by animation, by tween or by both. A
 * tap, set-up or the removal of the last item leads to SpawnObject, which refuses while SlotTaken,
 * then makes, parents and places the item and hands it the interactive system. The field _child
 * records the current item; OnChildRemoved clears it and may start the next spawn.
 */
#include "props/mechanics/IOAnimatedObjectSpawner.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/JsonMath.h"
#include "engine/tween/TweenShortcuts.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Props {

void IOAnimatedObjectSpawner::Init() {
  // Fixed in the room; only its item moves.
  isStatic = true;
  // An authored animator wins over one on this object. Having none at all is valid and makes the
  // item come in by tween alone.
  if (!animator) animator = GetComponent<engine::Animator>();
  if (spawnOnChildRemoved) SpawnObject(PropSpawner::Pick(items, GetName()));
}

// Looks past _child because an object may hang in the slot without having been spawned here. The
// spawner itself is skipped, as the search can include it when the slot is its own object. Without
// a slot, only _child counts.
bool IOAnimatedObjectSpawner::SlotTaken() const {
  if (_child) return true;
  engine::Transform* s = slot.get();
  if (!s) return false;
  for (Core::IObject* o : s->gameObject()->GetComponentsInChildren<Core::IObject>(true))
    if (o != this) return true;
  return false;
}

// Returns null when the slot is taken, the template is null or nothing could be made, so callers
// can ask at any time.
Core::IObject* IOAnimatedObjectSpawner::SpawnObject(const std::shared_ptr<engine::Prefab>& tpl) {
  if (SlotTaken() || !tpl) return nullptr;
  engine::Transform* at = slot.get() ? slot.get() : transform();
  Core::IObject* item = PropSpawner::Make(tpl, at, at->position(), GetName());
  if (!item) return nullptr;
  _child = item;
  item->SetParent(this, at);
  // Scale and rotation are local, so they are set after parenting, and before the bottom is
  // aligned because both affect where the bottom lies.
  item->transform()->SetLocalScale({1, 1, 1});
  item->transform()->SetLocalRotation(engine::Quaternion::identity());
  if (setAtBottom) item->transform()->SetPosition(item->PositionAfterSettingBottom(at->position().y));
  PropSpawner::Sound(sound);
  if (engine::Animator* a = animator.get()) {
    a->Play("anim1", -1, 0);
    if (alsoLerp) MoveIn(item);
    // With an animator the item gets its system at once, even if a tween is still moving it;
    // without one, MoveIn does this when the tween ends.
    item->SetISystem(ISystem());
  } else {
    MoveIn(item);
  }
  return item;
}

// With setAtBottom the item starts where it stands and changes height only, until its bottom is
// level with endPoint. Otherwise it jumps to startPoint and travels to endPoint, both local to the
// spawner.
void IOAnimatedObjectSpawner::MoveIn(Core::IObject* item) {
  engine::Vector3 target = transform()->TransformPoint(endPoint);
  if (setAtBottom) {
    const engine::Vector3 p = item->transform()->position();
    target = {p.x, item->PositionAfterSettingBottom(target.y).y, p.z};
  } else {
    item->transform()->SetPosition(transform()->TransformPoint(startPoint));
  }
  engine::Ref<Core::IObject> moving(item);
  engine::Ref<IOAnimatedObjectSpawner> self(this);
  const bool registerAtEnd = !animator;
  // Item and spawner are captured as Refs because either may be gone before the tween completes.
  engine::DOMove(item->transform(), target, lerpTime)->SetEase(easeType)->OnComplete([moving, self, registerAtEnd] {
    Core::IObject* o = moving.get();
    IOAnimatedObjectSpawner* me = self.get();
    if (o && me && registerAtEnd) o->SetISystem(me->ISystem());
  });
}

// An index outside the items falls back to Pick: with three items, 1 gives the second and 5 leaves
// the choice to Pick.
std::shared_ptr<engine::Prefab> IOAnimatedObjectSpawner::Selected() const {
  if (currentIndex >= 0 && currentIndex < static_cast<int>(items.size())) return items[static_cast<size_t>(currentIndex)];
  return PropSpawner::Pick(items, GetName());
}

void IOAnimatedObjectSpawner::InvokeOnTap() { SpawnObject(Selected()); }

bool IOAnimatedObjectSpawner::OnTap(engine::Vector2, int) {
  InvokeOnTap();
  // The tap counts as handled even when the slot was taken and nothing appeared.
  return true;
}

void IOAnimatedObjectSpawner::ChangeCurrentIndex(int increment) {
  const int n = static_cast<int>(itemSprites.size());
  // Without pictures there is nothing to step through.
  if (n <= 0) return;
  // The second modulo keeps negative steps in range. With four pictures, going back from 0 gives
  // -1, then 3; going on from 3 gives 0.
  currentIndex = ((currentIndex + increment) % n + n) % n;
  if (engine::SpriteRenderer* r = itemRenderer.get()) r->SetSprite(itemSprites[static_cast<size_t>(currentIndex)]);
}

void IOAnimatedObjectSpawner::ChangeColor(int index) {
  // Stored before the range check, so an index without a colour still selects an item.
  currentIndex = index;
  if (index < 0 || index >= static_cast<int>(itemColors.size())) return;
  if (engine::SpriteRenderer* r = itemRenderer.get()) r->SetColor(itemColors[static_cast<size_t>(index)]);
}

void IOAnimatedObjectSpawner::OnChildRemoved(Core::IEntity* child) {
  if (!child || child != _child.get()) return;
  if (engine::Animator* a = animator.get()) a->Play("anim0", -1, 0);
  // Clears any turn or scale left on the item, so that it leaves the slot in its plain shape.
  child->transform()->SetLocalRotation(engine::Quaternion::identity());
  child->transform()->SetLocalScale({1, 1, 1});
  // Must come before the respawn, or SlotTaken would still see the old item and refuse.
  _child = nullptr;
  // Goes through Pick and not Selected, so currentIndex does not steer automatic spawns.
  if (spawnOnChildRemoved) SpawnObject(PropSpawner::Pick(items, GetName()));
}

void IOAnimatedObjectSpawner::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.assets("items", items);
  f.ref("animator", animator);
  f.ref("slot", slot);
  f("setAtBottom", setAtBottom);
  f("lerpTime", lerpTime);
  f("startPoint", startPoint);
  f("endPoint", endPoint);
  // Authored by name ("InBack", "OutQuad", ...).
  std::string ease = engine::EaseName(easeType);
  f("easeType", ease);
  // Only reading changes easeType; on writing, the name just goes out. InBack is passed as the
  // fallback.
  if (f.reading()) easeType = engine::EaseFromName(ease, engine::Ease::InBack);
  f.ref("itemRenderer", itemRenderer);
  f.assets("itemSprites", itemSprites);
  f("itemColors", itemColors);
  f("sound", sound);
  f("alsoLerp", alsoLerp);
  f("spawnOnChildRemoved", spawnOnChildRemoved);
}

}  // namespace Game::Props
