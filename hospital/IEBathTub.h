#pragma once
// The pet bath: a pet put in it stands in the water, gets its foam (one
// effect per pet, however often it is bathed) and shivers.
#include <string>

#include "core/surfaces/IECounterStandingSurface.h"

namespace Game::inline Characters { class PetBehaviour; }
namespace Game::inline Hospital {


class IEBathTub : public Core::IECounterStandingSurface {
  ENGINE_COMPONENT(IEBathTub)
 public:
  static constexpr const char* kShivering = "Shivering";
  // The pet's own landing (it sits down) comes first; then it shivers.
  static constexpr float kShiverDelay = 0.1f;

  // --- authored ---
  // GUID of the effect put on a pet.
  std::string liquidEffectHandlerPrefab;

  bool OnHandleInteractee(Core::IObject* interactee) override;
  void SerializeFields(engine::Fields& f) override;

  // Stops what the pet is busy with and shivers it (as the shampoo does).
  static void Shiver(PetBehaviour* pet);

 private:
  engine::Routine ShiverLater(engine::Ref<PetBehaviour> pet);
};

}  // namespace Game::Hospital