#pragma once
// A pet's funny medicine: the floating one lifts it 5 units, holds it there
// for 2 s and lets it fall like a dropped pet. While it floats it cannot be
// grabbed; a second floating medicine during a float changes nothing.
#include "characters/ISicknessBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace Game::inline Characters { class PetBehaviour; }
namespace Game::inline Hospital {

class IOMedicine;

class PetWeirdBehaviour : public engine::Component, public ISicknessBehaviour {
  ENGINE_COMPONENT(PetWeirdBehaviour)
 public:
  static constexpr float kFloatSpeed = 2;
  static constexpr float kFloatHold = 2;
  static constexpr float kFloatDistance = 5;
  static constexpr const char* kFloatingState = "Floating";

  engine::Ref<PetBehaviour> petBehaviour;

  bool IsFloating() const { return floating_; }
  void Init(PetBehaviour* pet);
  void ApplyWeirdBehaviour(IMedicine* medicine) override;
  void ApplyWeirdBehaviour(IOMedicine* medicine);
  // Only stops a running colour change; pets have no colour medicine yet.
  void ChangeBodyColor(engine::Color color, float backToNormalTime);

  void OnDisable() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Float(float speed, float holdTime, float distance);
  void Land();
  engine::RoutineHandle float_, color_;
  bool floating_ = false;
};

}  // namespace Game::Hospital