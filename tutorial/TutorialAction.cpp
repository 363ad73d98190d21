/*
 * Gives the tutorial's steps their shared tools for the hand, the highlight mask and the dimming
 * sprite, and for cleaning up after them. The constructor copies references from the tutorial
 * system, so successive steps work on the same scene objects and the helpers check that these
 * still exist. Tweens are collected by Keep and subscriptions by OnExitRemove; KillTweens and
 * RemoveSubscriptions drain those lists, and the destructor runs both. Sequence callbacks pass
 * through Guard, which compares the step with the one the system is running.
 */
#include "tutorial/TutorialAction.h"

#include "tutorial/TutorialCreatorPalette.h"
#include "tutorial/TutorialSystem.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Tutorial {

TutorialAction::TutorialAction(std::string name) : eventName(std::move(name)) {
  if (TutorialSystem* s = TutorialSystem::Instance()) {
    handTransform = s->handTransform.get();
    palette = s->creatorPalette.get();
    highLightMaskTransform = s->highLightMaskTransform.get();
    alphaRenderer = s->alphaSpriteRenderer.get();
    if (engine::Transform* hand = handTransform.get()) handAnimator = hand->gameObject()->GetComponent<engine::Animator>();
  }
}

TutorialAction::~TutorialAction() {
  RemoveSubscriptions();
  KillTweens();
}

int TutorialAction::Hold() {
  static const int hash = engine::Animator::StringToHash("hold");
  return hash;
}

int TutorialAction::Tap() {
  static const int hash = engine::Animator::StringToHash("tap");
  return hash;
}

// The tween is killed first, since a running scale-in would overwrite the zero scale on its next
// update.
void TutorialAction::ResetHighLightMask() {
  if (engine::Transform* m = highLightMaskTransform.get()) {
    engine::Tweens::Kill(m);
    m->SetLocalScale({0, 0, 0});
  }
}

void TutorialAction::ResetAlphaSprite() {
  if (engine::SpriteRenderer* r = alphaRenderer.get()) {
    engine::Tweens::Kill(r);
    r->SetColor({0, 0, 0, 0});
  }
}

void TutorialAction::Dim() {
  if (engine::SpriteRenderer* r = alphaRenderer.get())
    if (TutorialSystem* s = System()) {
      engine::Tweens::Kill(r);
      r->SetColor(s->AlphaColor());
    }
}

// The hand's active flag serves as the memory of the last state, so each branch acts once per
// change and repeated calls in between do nothing.
void TutorialAction::FollowTheFinger(const engine::TweenPtr& loop, bool hold) {
  if (Holding()) {
    if (HandShown()) {
      ShowHand(false);
      ResetAlphaSprite();
    }
  } else if (!HandShown()) {
    // The hand has to be active before PlayHand, which ignores a hand that is inactive in the
    // hierarchy.
    ShowHand(true);
    Dim();
    if (hold) PlayHand(Hold());
    if (loop && loop->IsActive()) loop->Restart();
  }
}

TutorialSystem* TutorialAction::System() const { return TutorialSystem::Instance(); }

// The system's own room comes first; the current interactive system stands in when there is no
// tutorial system or it holds no room.
Core::InteractiveSystem* TutorialAction::Room() const {
  TutorialSystem* s = System();
  Core::InteractiveSystem* room = s ? s->iSystem.get() : nullptr;
  return room ? room : Core::InteractiveSystem::Current();
}

engine::Camera* TutorialAction::SceneCamera() const {
  Core::InteractiveSystem* room = Room();
  return room ? room->Camera() : nullptr;
}

engine::Vector3 TutorialAction::CameraSpace(engine::Vector3 world) const {
  engine::Camera* cam = SceneCamera();
  return cam ? cam->transform()->InverseTransformPoint(world) : world;
}

bool TutorialAction::Holding() const {
  Core::InteractiveSystem* room = Room();
  return room && room->selectedIObject.get();
}

void TutorialAction::ShowHand(bool show) {
  if (engine::Transform* h = handTransform.get()) h->gameObject()->SetActive(show);
}

bool TutorialAction::HandShown() const {
  engine::Transform* h = handTransform.get();
  return h && h->gameObject()->activeSelf();
}

void TutorialAction::PlayHand(int stateHash) {
  if (engine::Animator* a = handAnimator.get(); a && a->gameObject()->activeInHierarchy()) a->Play(stateHash, -1, 0);
}

engine::TweenPtr TutorialAction::MaskIn(engine::Transform* mask) const {
  if (!mask) return nullptr;
  return engine::DOScale(mask, 1.0f, kMaskSeconds)->SetEase(engine::Ease::OutBack);
}

engine::TweenPtr TutorialAction::DimIn() const {
  engine::SpriteRenderer* r = alphaRenderer.get();
  TutorialSystem* s = System();
  if (!r || !s) return nullptr;
  return engine::DOColor(r, s->AlphaColor(), kDimSeconds)->SetEase(engine::Ease::OutQuad);
}

engine::TweenPtr TutorialAction::HandLoop(engine::Vector3 from, engine::Vector3 to, float delay, bool hold) {
  engine::Transform* hand = handTransform.get();
  if (!hand) return nullptr;
  hand->SetLocalPosition(from);
  engine::SequencePtr seq = engine::Tweens::Sequence();
  // Puts the hand back at the start before the wait, so that it rests there and not at the end
  // point. With a delay of 0.5 one cycle lasts 0.5 + 1.5 = 2 seconds.
  seq->AppendCallback(Guard([this, from] {
    if (engine::Transform* h = handTransform.get()) h->SetLocalPosition(from);
  }));
  if (delay > 0) seq->AppendInterval(delay);
  seq->Append(engine::DOLocalMove(hand, to, kHandMoveSeconds)->SetEase(engine::Ease::InOutQuad));
  seq->SetLoops(-1, engine::LoopType::Restart);
  if (hold) {
    PlayHand(Hold());
    seq->OnStepComplete(Guard([this] { PlayHand(Hold()); }));
  }
  Keep(seq);
  return seq;
}

void TutorialAction::PointAt(engine::Transform* anchor, bool resetRotation, bool dimFirst, std::function<void()> onShown) {
  engine::Transform* hand = handTransform.get();
  engine::Transform* mask = highLightMaskTransform.get();
  // Without an anchor the callback still runs, at once and unguarded, so the control gets enabled
  // even though nothing is shown.
  if (!anchor) {
    engine::Log::Warning("Tutorial step " + eventName + ": nothing to point at");
    if (onShown) onShown();
    return;
  }
  if (hand) {
    hand->SetParent(anchor, false);
    hand->SetLocalPosition({0, 0, -1});
    if (resetRotation) hand->SetLocalRotation(engine::Quaternion::identity());
  }
  if (mask) {
    mask->SetParent(anchor, false);
    mask->SetLocalPosition({0, 0, -0.5f});
    mask->SetLocalScale({0, 0, 0});
  }
  // Missing parts are left out of the sequence, but the closing callback is always appended. With
  // both parts and dimFirst the hand appears after 0.5 + 0.4 = 0.9 seconds, without dimFirst after
  // 0.4.
  engine::SequencePtr seq = engine::Tweens::Sequence();
  if (engine::TweenPtr dim = dimFirst ? DimIn() : nullptr) seq->Append(dim);
  if (engine::TweenPtr grow = MaskIn(mask)) seq->Append(grow);
  seq->AppendCallback(Guard([this, onShown] {
    ShowHand(true);
    PlayHand(Tap());
    if (onShown) onShown();
  }));
  Keep(seq);
}

// Leaves the dimming colour alone; a step that wants it gone calls ResetAlphaSprite as well.
void TutorialAction::HideGuides() {
  KillTweens();
  ResetHighLightMask();
  ShowHand(false);
}

// Holds the step weakly, so a stored callback neither keeps it alive nor touches it after its end;
// the lock keeps it alive during the call. The step must already be owned by a shared_ptr here,
// because weak_from_this is empty in a constructor and the callback would then never run.
std::function<void()> TutorialAction::Guard(std::function<void()> f) {
  std::weak_ptr<TutorialAction> self = weak_from_this();
  return [self, f = std::move(f)] {
    if (auto s = self.lock(); s && s->IsCurrent()) f();
  };
}

bool TutorialAction::IsCurrent() const {
  TutorialSystem* s = System();
  return s && s->CurrentTutorialAction() == this;
}

void TutorialAction::OnExitRemove(std::function<void()> remove) { removers_.push_back(std::move(remove)); }

void TutorialAction::RemoveSubscriptions() {
  // The list is moved out before the loop, so a remover that adds to or clears the member list
  // cannot disturb the iteration, and a second call finds nothing to do.
  auto removers = std::move(removers_);
  removers_.clear();
  for (auto& r : removers)
    if (r) r();
}

void TutorialAction::Keep(engine::TweenPtr t) {
  if (t) tweens_.push_back(std::move(t));
}

void TutorialAction::KillTweens() {
  auto tweens = std::move(tweens_);
  tweens_.clear();
  for (auto& t : tweens)
    if (t && t->IsActive()) t->Kill();
}

}  // namespace Game::Tutorial
