#pragma once
// A chair whose seat is a separate moving part: occupants are hung under
// the seat, and the seat can slide between two positions (once, or back and
// forth until the occupant leaves).
#include "engine/tween/Tween.h"
#include "objects/IOChair.h"

namespace Game::inline Objects {

class IOAnimatedChair : public IOChair {
  ENGINE_COMPONENT(IOAnimatedChair)
 public:
  // The child taken as the seat when none is authored.
  static constexpr const char* kSeatName = "Seat";

  // --- authored ---
  // The moving seat.
  engine::Ref<engine::Transform> parentTransform;
  // Plays "anim1" when occupied, "anim0" when left.
  engine::Ref<engine::Animator> anim;
  bool playSeatMovement = false;
  engine::Vector3 fromPosition;
  engine::Vector3 toPosition;
  // Seconds of each leg.
  float duration = 0.5f;
  // Seconds before the first leg (a looping seat waits only once).
  float delay = 0;
  engine::Ease easeType = engine::Ease::InBack;
  bool playInLoop = false;
  bool playAtStart = false;

  // Seconds the seat takes back to its rest position when stopped.
  static constexpr float kStopDuration = 0.5f;

  void Init() override;
  void OnChildRemoved(Core::IEntity* removed) override;
  void OnObjectPlaced(Core::IObject* interactee) override;

  // The seat's move: to fromPosition, then to toPosition (again and again when looping).
  void PlaySeatMovement(bool loop);
  // Kills the running legs where they stand and eases the seat back to zero.
  void StopSeatMovement();
  bool IsSeatMoving() const;

  void SerializeFields(engine::Fields& f) override;

 private:
  void StartFirstLeg(bool loop);
  engine::TweenPtr leg_;
  // A leg that finishes after a newer move (or a stop) began does nothing.
  unsigned moveGeneration_ = 0;
};

}  // namespace Game::Objects