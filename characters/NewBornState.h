#pragma once
// A new-born's state: "Stand" (lying in the palette, on the floor or in an
// adult's arms) or "Sleep" (in a bed). Its record names the bed it sleeps in
// or the adult carrying it, and on loading it goes back there.
#include "characters/CharacterState.h"

namespace Game::inline Characters {

class NewBornState : public CharacterState {
  ENGINE_COMPONENT(NewBornState)
 public:
  static constexpr const char* kIdleAnim = "idle";

  // {"name"} plus "character" when carried, or "bed" and "orientation"
  // asleep.
  nlohmann::json ToJSON() override;
  // Carried: back into that adult's right hand a moment later; asleep: back
  // into its bed; else it settles where it was placed.
  void FromJSON(const nlohmann::json& node) override;

 protected:
  void ApplyPose() override;
  void ApplySleepPose(IEBed* bed) override;
};

}  // namespace Game::Characters