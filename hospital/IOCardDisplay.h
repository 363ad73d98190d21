#pragma once
// The waiting room's now-serving display. It takes only the ticket with the
// number it shows: the ticket slides into its slot and is gone, and the
// display moves on to the lowest ticket still out (or 1). Any other ticket
// makes the number blink red. A tap steps the number through the tickets
// that are out.
#include <string>

#include "core/IObject.h"
#include "engine/tween/Tween.h"
#include "objects/DigitDisplay.h"

namespace Game::inline Hospital {

class IOCard;

class IOCardDisplay : public Core::IObject {
  ENGINE_COMPONENT(IOCardDisplay)
 public:
  static constexpr float kBlinkLeg = 0.1f;
  // Legs of the blink: to red and back, four times.
  static constexpr int kBlinkLegs = 8;
  static constexpr float kNextNumberDelay = 0.5f;

  // --- authored ---
  engine::Ref<DigitDisplay> text;
  float lerpTime = 0.5f;
  // Local points of the slot's swallowing path.
  engine::Vector3 startPoint;
  engine::Vector3 endPoint;
  std::string sound;
  // The highest number a tap steps to.
  int cardLimit = 5;

  // --- state ---
  int _currentCardNo = 1;

  int CurrentCardNo() const { return _currentCardNo; }
  void Init() override;
  // Takes the ticket with the shown number; blinks at anything else.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // Steps to the next ticket that is out; always accepted.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SetCardNo(int no);
  void BlinkEffect();
  // Shows the lowest number still out, or 1.
  void ShowNextNo();
  IOCard* GetNextCard() const;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Lerp(IOCard* card);
  engine::TweenPtr blink_;
  engine::Color ownColor_ = engine::Color::white();
};

}  // namespace Game::Hospital
