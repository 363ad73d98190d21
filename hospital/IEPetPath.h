#pragma once
// A running track for pets: a pet put on it runs along to the far end and
// jumps there; anything else stands on it as on a shelf.
#include "core/surfaces/IEShelf.h"

namespace Game::inline Characters { class PetBehaviour; }
namespace Game::inline Hospital {


class IEPetPath : public Core::IEShelf {
  ENGINE_COMPONENT(IEPetPath)
 public:
  enum class OrientedType { Right = 0, Left = 1 };
  static constexpr float kRunSeconds = 2.0f;

  // --- authored ---
  OrientedType orientation = OrientedType::Right;
  // Where a pet runs to, in the path's space.
  engine::Vector3 targetPosition;

  bool IsRunning(const PetBehaviour* pet) const;

  bool OnHandleInteractee(Core::IObject* interactee) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Run(engine::Ref<PetBehaviour> pet);
  engine::Ref<PetBehaviour> runner_;
  engine::RoutineHandle run_;
};

}  // namespace Game::Hospital