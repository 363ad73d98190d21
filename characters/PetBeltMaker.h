#pragma once
// The collar machine of the pet rooms: a swipe across it spins its wheel for
// a while, the wheel slows down onto a random slot, and the machine puts out
// that slot's collar, ready to be dragged onto a pet, with a copy on its
// screen. Presses and swipes are ignored while it spins.
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace Game::inline Characters {

class PetBeltMaker : public Core::IObject {
  ENGINE_COMPONENT(PetBeltMaker)
 public:
  // Degrees per second of the slow-down turn.
  static constexpr float kStopSpeed = 250;

  // --- authored ---
  engine::Ref<engine::Transform> rotationWheel;
  // Where the made collar waits to be taken.
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::Transform> screenParent;
  float spinSpeed = 720;
  float spinDuration = 3;
  // Asset GUIDs of the collars, one per slot in slot order.
  std::vector<std::string> petNeckWears;
  std::string sound = "Vending Machine Animation 2";
  int numberOfSlots = 6;

  // --- state ---
  bool isSpinning = false;
  engine::Vector2 previousDragPosition;
  // The wheel's z angle as turned (not wrapped), in degrees.
  float wheelAngle = 0;
  // The slot of the collar made last (-1: none yet).
  int lastSlot = -1;

  // The slot a wheel angle stops on: halves go to the even slot.
  static int SlotForAngle(float zDegrees, int slots);

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  // Spins freely, clockwise for -1 and the other way for 1.
  void StartSpin(int direction);
  void InstanciateBelt();
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::TweenPtr spinTween_;
  engine::RoutineHandle stopRoutine_;
  engine::Routine StopSpinAfterDelay();
  void SetWheel(float z);
};

}  // namespace Game::Characters