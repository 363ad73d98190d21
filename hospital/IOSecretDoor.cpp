/*
 * Matches button presses one by one against sequencePattern and opens the linked door at the end.
 * A press goes through two calls in fixed order: ButtonPressed judges it and stores the verdict in
 * lastPressRight_, then HighlightObject lights the button and checks for completion. A wrong press
 * starts a coroutine that owns the lights while it runs and then rewinds currentIndex.
 */
#include "hospital/IOSecretDoor.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOAnimatedDoor.h"
#include "props/mechanics/PropSpawner.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"

namespace Game::inline Hospital {

void IOSecretDoor::Init() {
  Core::IObject::Init();
  isStatic = true;
  sequenceCount = static_cast<int>(sequencePattern.size());
  // The door is a secret: it cannot be tapped open until the sequence is found.
  if (IOAnimatedDoor* d = door.get()) LateExec([d = engine::Ref<IOAnimatedDoor>(d)] {
    if (IOAnimatedDoor* shut = d.get(); shut && shut->CurrentState() == 0) shut->DisableInteraction();
  });
}

void IOSecretDoor::ButtonPressed(int number) {
  if (isDoorOpened) return;
  sequenceNo = number;
  // Presses while a wrong one is being shown start nothing new.
  if (wrong_.IsRunning()) {
    lastPressRight_ = false;
    return;
  }
  // With the pattern 3, 1, 2, pressing 3 moves the index to 1; pressing 2 next is wrong, since 1
  // is expected. An empty pattern makes each press wrong.
  const bool right = currentIndex < sequenceCount && number == sequencePattern[static_cast<size_t>(currentIndex)];
  lastPressRight_ = right;
  if (!right) {
    wrong_ = StartCoroutine(WrongPress());
    return;
  }
  PropSpawner::Sound(btnSound);
  ++currentIndex;
}

void IOSecretDoor::HighlightObject(engine::SceneObject* highlight) {
  if (isDoorOpened) return;
  if (highlight && !wrong_.IsRunning()) highlight->SetActive(lastPressRight_);
  // Completion is checked here, not in ButtonPressed, so the last button lights before the door
  // opens. The count test stops an empty pattern from opening it.
  if (sequenceCount > 0 && currentIndex >= sequenceCount) Open();
}

bool IOSecretDoor::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "ButtonPressed") return Core::IObject::ReceiveMessage(method, arg);
  const int n = arg.intParameter;
  ButtonPressed(n);
  const bool hasLight = n >= 1 && n <= static_cast<int>(highlightedSprite.size());
  // A number without a light still counts as a press, and the null call is still needed because it
  // may open the door.
  HighlightObject(hasLight ? highlightedSprite[static_cast<size_t>(n - 1)].get() : nullptr);
  return true;
}

void IOSecretDoor::Open() {
  // Set first, since both press handlers return early on it; later presses change nothing.
  isDoorOpened = true;
  if (IOAnimatedDoor* d = door.get()) {
    d->EnableInteraction();
    d->UpdateToState(1, false);
  }
  AnalyticsManager::Builder(EventName::SecretCompartment)
      .Add(ParameterName::Category_01, "Secret Compartment Opened")
      .Send();
}

void IOSecretDoor::PaintHighlights(bool shown, engine::Color c, float seconds) {
  for (auto& h : highlightedSprite) {
    engine::SceneObject* o = h.get();
    if (!o) continue;
    o->SetActive(shown);
    for (engine::SpriteRenderer* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      if (seconds > 0) engine::DOColor(r, c, seconds);
      else {
        // A fade still running would paint over the colour set here, so it is ended first.
        engine::Tweens::Kill(r);
        r->SetColor(c);
      }
    }
  }
}

engine::Routine IOSecretDoor::WrongPress() {
  co_await engine::Wait::Seconds(kWrongDelay);
  PaintHighlights(true, engine::Color(1, 0, 0, 1), kRedTime);
  co_await engine::Wait::Seconds(kResetDelay);
  PaintHighlights(false, engine::Color::white(), 0);
  // The rewind comes last, 1.1 seconds after the wrong press; until then further presses are
  // ignored.
  currentIndex = 0;
  lastPressRight_ = false;
}

void IOSecretDoor::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("door", door);
  f("sequencePattern", sequencePattern);
  f.refs("highlightedSprite", highlightedSprite);
  f("btnSound", btnSound);
}

}  // namespace Game::Hospital
