#include "characters/NewBornState.h"

#include "characters/PaletteObject.h"
#include "objects/IEBed.h"

namespace Game {

void NewBornState::ApplyPose() {
  if (currentState == STAND) return Show(kIdleAnim);
  if (currentState == SLEEP) return CharacterState::ApplyPose();
  pose.clear();
}

void NewBornState::ApplySleepPose(IEBed* bed) {
  if (bed && bed->isVertical) Show(kVerticalSleepTrigger);
  else Show(bed && bed->rightOriented ? kOrientationRight : kOrientationLeft);
}

nlohmann::json NewBornState::ToJSON() {
  nlohmann::json node = CharacterState::ToJSON();
  // Only the bed or the carrying adult brings it back.
  node.erase("stand");
  node.erase("chair");
  if (currentState == STAND)
    if (std::string carrier = CarrierGuid(owner.get()); !carrier.empty()) node["character"] = carrier;
  return node;
}

void NewBornState::FromJSON(const nlohmann::json& node) {
  PaletteObject* o = owner.get();
  if (o && node.is_object() && node.value("name", std::string()) == STAND) {
    if (auto it = node.find("character"); it != node.end())
      return o->RestoreToCarrierLater(it->is_string() ? it->get<std::string>() : std::string());
  }
  CharacterState::FromJSON(node);
}

}  // namespace Game
