/*
 * Cycles through gift ready, gift in hand and countdown. A tap while ready makes a gift and
 * parents it to Santa; its removal arrives at OnChildRemoved, which sets `nextGiftTimer`, and
 * IUpdate then fills the display until game time reaches it. Readiness is worked out from that one
 * time, while a waiting gift is recognised by its parent. Food takes a separate path through
 * OnHandleInteractee and leaves the countdown alone.
 */
#include "props/mechanics/IOSanta.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "objects/IOEatable.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Props {

void IOSanta::Init() {
  Core::IObject::Init();
  isStatic = true;
  id = Core::ID::SANTA;
  onReleaseFilter.AddInteractors({Core::ID::WALL});
  animator = GetComponent<engine::Animator>();
  if (!animator) animator = GetComponentInChildren<engine::Animator>();
  ShowReady(isGiftReady());
}

bool IOSanta::isGiftReady() const { return engine::Time::time() >= nextGiftTimer; }

Core::IObject* IOSanta::WaitingGift() const {
  Core::IObject* g = gift.get();
  // `gift` is not cleared when the gift is taken, so the parent tells whether it is still in his
  // hands.
  return g && g->Parent() == this ? g : nullptr;
}

float IOSanta::TimerFill() const {
  // The second test also avoids dividing by a zero delay. With a delay of 45 and 30 seconds left,
  // the fill is 1 - 30/45, about 0.33.
  if (isGiftReady() || delayBetweenGifts <= 0) return 1.0f;
  return 1.0f - (nextGiftTimer - engine::Time::time()) / static_cast<float>(delayBetweenGifts);
}

void IOSanta::IUpdate() {
  Core::IObject::IUpdate();
  if (isGiftReady()) {
    engine::Transform* marker = giftReadyTransform.get();
    // Switches only while the marker is still hidden, so the change is made once and not on every
    // frame.
    if (marker && !marker->gameObject()->activeSelf()) ShowReady(true);
    return;
  }
  const float fill = TimerFill();
  if (engine::Image* image = timerImage.get()) image->SetFillAmount(fill);
  if (engine::Transform* bar = timerBar.get()) {
    engine::Vector3 s = bar->localScale();
    bar->SetLocalScale({fill, s.y, s.z});
  }
}

void IOSanta::ShowReady(bool ready) {
  if (engine::SceneObject* c = canvas.get()) c->SetActive(!ready);
  if (engine::Transform* marker = giftReadyTransform.get()) marker->gameObject()->SetActive(ready);
}

bool IOSanta::OnHandleInteractee(Core::IObject* interactee) {
  auto* food = dynamic_cast<IOEatable*>(interactee);
  engine::Collider2D* mouth = InteracteeCollider();
  if (!food || !mouth) return false;
  const engine::Vector3 p = food->transform()->position();
  // The food's position itself must lie inside the collider; overlapping edges are not enough.
  if (!mouth->OverlapPoint({p.x, p.y})) return false;
  // Disabled before the shrinking starts, so that food already being eaten cannot be used again.
  food->DisableInteraction();
  // The food may be destroyed before the tween ends, so the callback checks a reference instead of
  // keeping the raw pointer.
  engine::Ref<Core::IObject> eaten(food);
  engine::DOScale(food->transform(), 0.0f, kEatTime)->OnComplete([eaten] {
    if (Core::IObject* o = eaten.get()) o->DestroySceneNode();
  });
  // With a gift in his hands the eating animation is skipped, which leaves the giving pose in
  // place.
  if (!WaitingGift()) Animate("Santa_eating");
  return true;
}

bool IOSanta::OnTap(engine::Vector2, int) {
  // The timer does not start until the gift is taken, so isGiftReady stays true while he holds
  // one. This check is what stops a second gift.
  if (WaitingGift()) return true;
  if (isGiftReady()) {
    HandOutGift();
  } else {
    PropSpawner::Sound(sfxSantaLaugh);
    Animate(engine::Random::Range(0, 2) == 0 ? "Santa_Laghting 1" : "Santa_Laghting");
  }
  return true;
}

void IOSanta::HandOutGift() {
  if (gifts.empty() || WaitingGift()) return;
  engine::Transform* hands = giftParent.get() ? giftParent.get() : transform();
  Core::IObject* made = PropSpawner::Make(PropSpawner::Pick(gifts, GetName()), hands, hands->position(), GetName());
  if (!made) return;
  PropSpawner::Sound(sfxSantaGift);
  Animate("Santa_Giving Gift");
  gift = made;
  made->SetParent(this, hands);
  made->SetISystem(ISystem());
  made->transform()->SetLocalPosition({0, 0, 0});
}

void IOSanta::OnChildRemoved(Core::IEntity* child) {
  // Other children may leave without starting the countdown.
  if (!child || child != gift.get()) return;
  // Undoes whatever local scale the gift had under his hands.
  child->transform()->SetLocalScale({1, 1, 1});
  Animate("Santa_Idle");
  ShowReady(false);
  // A gift taken at time 100 with a delay of 45 makes the next one ready at 145.
  nextGiftTimer = engine::Time::time() + static_cast<float>(delayBetweenGifts);
}

void IOSanta::Animate(const char* state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
}

void IOSanta::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.assets("gifts", gifts);
  f.ref("giftParent", giftParent);
  f.ref("giftReadyTransform", giftReadyTransform);
  f.ref("canvas", canvas);
  f.ref("timerImage", timerImage);
  f.ref("timerBar", timerBar);
  f("sfxSantaLaugh", sfxSantaLaugh);
  f("sfxSantaGift", sfxSantaGift);
  f("delayBetweenGifts", delayBetweenGifts);
}

}  // namespace Game::Props
