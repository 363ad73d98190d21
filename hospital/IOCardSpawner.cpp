/*
 * Hands out numbered tickets one at a time and keeps the display in step. A tap counts the tickets
 * out, then SpawnObject makes one, numbers it through GetCardNo and remembers it in _child, which
 * blocks further tickets until OnChildRemoved clears it. A scene-loaded listener refreshes the
 * display once and then unregisters itself.
 */
#include "hospital/IOCardSpawner.h"

#include <vector>

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IOCard.h"
#include "objects/DigitDisplay.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Hospital {

void IOCardSpawner::Init() {
  Core::IObject::Init();
  if (!animator) animator = GetComponent<engine::Animator>();
  ShowNumber(GetCardNo());
  // Tickets kept with the room come back after the dispenser is set up.
  if (Core::InteractiveSystem* room = ISystem(); room && !loadListener_)
    loadListener_ = room->AddSceneLoadedListener([this](const nlohmann::json&) {
      ShowNumber(GetCardNo());
      StopListening();
    });
}

// The listener captures a bare this, so OnDestroy has to unregister it before the object goes.
// Zero in loadListener_ means none is registered.
void IOCardSpawner::StopListening() {
  if (loadListener_)
    if (Core::InteractiveSystem* room = HeldSystem()) room->RemoveSceneLoadedListener(loadListener_);
  loadListener_ = 0;
}

void IOCardSpawner::OnDestroy() {
  StopListening();
  Core::IObject::OnDestroy();
}

void IOCardSpawner::ShowNumber(int no) {
  if (DigitDisplay* t = numberText.get()) t->SetText(IOCard::Label(no));
}

int IOCardSpawner::GetCardNo() const {
  const std::vector<IOCard*> cards = IOCard::AllSorted(ISystem());
  if (cards.empty()) return 1;
  // With a limit of 5 and tickets 1, 2 and 4 out, 1 and 2 are found taken and 3 is returned.
  for (int no = 1; no <= cardSpawnLimit; ++no) {
    bool taken = false;
    for (IOCard* c : cards) taken = taken || c->GetCardNo() == no;
    if (!taken) return no;
  }
  return 1;
}

bool IOCardSpawner::OnTap(engine::Vector2, int) {
  if (static_cast<int>(IOCard::AllSorted(ISystem()).size()) != cardSpawnLimit) SpawnObject();
  return true;
}

void IOCardSpawner::SpawnObject() {
  if (_child) return;
  engine::Transform* at = slot ? slot->transform() : transform();
  Core::IObject* made = PropSpawner::Make(cardPrefab, at, at->position(), GetName());
  auto* card = dynamic_cast<IOCard*>(made);
  // A prefab without an IOCard is destroyed again so that no stray object is left in the slot.
  if (!card) {
    if (made) made->DestroySceneNode();
    return;
  }
  cardNo = GetCardNo();
  card->SetCardNo(cardNo);
  card->SetParent(this, at);
  card->transform()->SetLocalScale({1, 1, 1});
  card->transform()->SetLocalRotation(engine::Quaternion::identity());
  _child = card;
  ShowNumber(cardNo + 1);
  // With an animator the sound plays and the slide is optional; without one the slide is what
  // moves the ticket.
  if (engine::Animator* a = animator.get()) {
    a->Play("anim1", 0, 0);
    PropSpawner::Sound(sound);
    if (alsoLerp) Lerp(card);
  } else {
    Lerp(card);
  }
  card->SetISystem(ISystem());
}

void IOCardSpawner::Lerp(IOCard* card) {
  // Both points are local to the dispenser and turned into world points once, so the slide does
  // not follow a dispenser that moves meanwhile.
  card->transform()->SetPosition(transform()->TransformPoint(startPoint));
  engine::DOMove(card->transform(), transform()->TransformPoint(endPoint), lerpTime)->SetEase(easeType);
}

void IOCardSpawner::OnChildRemoved(Core::IEntity* child) {
  if (!child || child != _child.get()) return;
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  _child->transform()->SetLocalScale({1, 1, 1});
  _child->transform()->SetLocalRotation(engine::Quaternion::identity());
  // Emptying _child is what lets the next tap make a ticket.
  _child = nullptr;
}

void IOCardSpawner::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.asset("cardPrefab", cardPrefab);
  f.ref("numberText", numberText);
  f("cardSpawnLimit", cardSpawnLimit);
  f.ref("animator", animator);
  f.ref("slot", slot);
  f("lerpTime", lerpTime);
  f("startPoint", startPoint);
  f("endPoint", endPoint);
  f("easeType", easeType);
  f("sound", sound);
  f("alsoLerp", alsoLerp);
}

}  // namespace Game::Hospital
