/*
 * Accepts the ticket whose number is showing and moves on to the next. OnHandleInteractee checks a
 * dropped object and either blinks or starts Lerp, which slides the ticket in, destroys it and
 * calls ShowNextNo. _currentCardNo is both the number shown and the one compared, so it is changed
 * through SetCardNo. The waiting tickets are looked up afresh in the room each time.
 */
#include "hospital/IOCardDisplay.h"

#include <vector>

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IOCard.h"
#include "objects/DigitDisplay.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Hospital {

void IOCardDisplay::Init() {
  Core::IObject::Init();
  // The same ID that IOCard::Init adds to a ticket's release filter.
  id = Core::ID::CARDDISPLAY;
  if (!text) text = GetComponentInChildren<DigitDisplay>(true);
  // Read before any blink can tint the digits, so BlinkEffect has the true colour to return to.
  if (DigitDisplay* t = text.get()) ownColor_ = t->color();
  SetCardNo(1);
}

void IOCardDisplay::SetCardNo(int no) {
  _currentCardNo = no;
  if (DigitDisplay* t = text.get()) t->SetText(IOCard::Label(no));
}

bool IOCardDisplay::OnHandleInteractee(Core::IObject* interactee) {
  auto* card = dynamic_cast<IOCard*>(interactee);
  if (!card || card->swallowed || card->GetCardNo() != _currentCardNo) {
    BlinkEffect();
    return Core::IObject::OnHandleInteractee(interactee);
  }
  // Set before the slide starts, so a second drop is refused and AllSorted already leaves this
  // ticket out.
  card->swallowed = true;
  card->DisableInteraction();
  // startPoint and endPoint are local to the display, so the ticket must be its child before it
  // moves.
  card->SetParent(this, transform());
  StartCoroutine(Lerp(card));
  return true;
}

engine::Routine IOCardDisplay::Lerp(IOCard* card) {
  // The ticket may be destroyed during a wait, so it is checked again after each one.
  engine::Ref<IOCard> ticket(card);
  card->MoveTo(startPoint, Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f), true);
  // Captured by reference: this compiler destroys a by-value capture in a
  // co_await operand twice.
  co_await engine::Wait::Until([&ticket] { return !ticket || !ticket->moveCoroutine.IsRunning(); });
  if (IOCard* c = ticket.get()) {
    PropSpawner::Sound(sound);
    c->transform()->SetLocalPosition(startPoint);
    engine::TweenPtr in = engine::DOLocalMove(c->transform(), endPoint, lerpTime)->SetEase(engine::Ease::Linear);
    co_await in->WaitForCompletion();
    if (IOCard* gone = ticket.get()) gone->DestroySceneNode();
  }
  // Reached even if the ticket vanished on the way, so the display still moves on.
  co_await engine::Wait::Seconds(kNextNumberDelay);
  ShowNextNo();
}

void IOCardDisplay::ShowNextNo() {
  IOCard* next = GetNextCard();
  SetCardNo(next ? next->GetCardNo() : 1);
}

IOCard* IOCardDisplay::GetNextCard() const {
  const std::vector<IOCard*> cards = IOCard::AllSorted(ISystem());
  return cards.empty() ? nullptr : cards.front();
}

void IOCardDisplay::BlinkEffect() {
  DigitDisplay* t = text.get();
  if (!t) return;
  // A blink still running is cut short so the colour always ends as it was.
  if (blink_ && blink_->IsActive()) blink_->Kill();
  // A killed blink can leave the digits half red, and the new tween starts from the colour it
  // finds. Eight legs of 0.1 s take 0.8 s, and the even count ends on the starting colour.
  t->SetColor(ownColor_);
  blink_ = engine::DOColor(t, engine::Color(1, 0, 0, 1), kBlinkLeg)->SetLoops(kBlinkLegs, engine::LoopType::Yoyo);
}

bool IOCardDisplay::OnTap(engine::Vector2, int) {
  const std::vector<IOCard*> cards = IOCard::AllSorted(ISystem());
  if (cards.empty()) return true;
  // The highest ticket wraps round to the lowest: with 1, 3 and 4 out, taps show 3, 4 and then 1.
  // The shown number need not be out itself; from 2 a tap goes to 3.
  if (_currentCardNo == cards.back()->GetCardNo()) {
    SetCardNo(cards.front()->GetCardNo());
    return true;
  }
  for (IOCard* c : cards)
    if (c->GetCardNo() > _currentCardNo && c->GetCardNo() <= cardLimit) {
      SetCardNo(c->GetCardNo());
      break;
    }
  return true;
}

void IOCardDisplay::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("text", text);
  f("lerpTime", lerpTime);
  f("startPoint", startPoint);
  f("endPoint", endPoint);
  f("sound", sound);
  f("cardLimit", cardLimit);
}

}  // namespace Game::Hospital
