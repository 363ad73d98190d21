#pragma once
// A medicine: food that a character's mouth takes even in bed. It cures the
// thought it is made for, or, when weird, sets off the sickness behaviour.
#include "characters/IMedicine.h"
#include "hospital/Medicine.h"
#include "objects/IOEatable.h"

namespace Game::inline Hospital {

class IOMedicine : public IOEatable, public IMedicine {
  ENGINE_COMPONENT(IOMedicine)
 public:
  // --- authored ---
  Medicine medicineType = Medicine::None;
  // The thought it cures.
  Thought thoughtType = Thought::AllNormal;
  bool isWeirdMedicine = false;

  Thought CuredThought() const override { return thoughtType; }
  bool IsWeirdMedicine() const override { return isWeirdMedicine; }

  // Food that may also be put down on the medicine scanner.
  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital