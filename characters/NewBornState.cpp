/*
 * Poses a new-born by its current label and keeps the adult carrying it in its record. ToJSON adds
 * "character", and FromJSON uses that entry to choose between the carrier and the ordinary
 * furniture restore.
 */
#include "characters/NewBornState.h"

#include "characters/PaletteObject.h"
#include "objects/IEBed.h"

namespace Game::inline Characters {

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
  // Held, awake or asleep, it names the adult holding it.
  if (std::string carrier = CarrierGuid(owner.get()); !carrier.empty()) node["character"] = carrier;
  return node;
}

void NewBornState::FromJSON(const nlohmann::json& node) {
  PaletteObject* o = owner.get();
  if (o && node.is_object()) {
    // A "Stand" record with any "character" entry goes the carrier way, and an empty one simply
    // releases it there. A "Sleep" record needs a non-empty GUID, else it falls through to the bed
    // restore.
    auto it = node.find("character");
    if (it != node.end() && (node.value("name", std::string()) == STAND || (it->is_string() && !it->get<std::string>().empty())))
      return o->RestoreToCarrierLater(it->is_string() ? it->get<std::string>() : std::string());
  }
  CharacterState::FromJSON(node);
}

}  // namespace Game::Characters
