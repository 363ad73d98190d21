/*
 * Builds a garment's record key by key; a later call for a key replaces the earlier value.
 */
#include "creators/object/ClothRecord.h"

#include "creators/object/ClothPartInfo.h"

namespace Game::inline Creators {

// slot_ is read from guid_, not from the moved-from parameter, so guid_ must stay declared first.
ClothRecord::ClothRecord(std::string customisedGuid)
    : guid_(std::move(customisedGuid)), slot_(ClothPartInfo::SlotId(guid_)) {}

void ClothRecord::SetPart(const std::string& key) { parts_[key] = ClothPartInfo::ImagePath(slot_, key); }

void ClothRecord::ClearPart(const std::string& key) { parts_[key] = kNone; }

// Setting one of these parts afterwards would show it again.
void ClothRecord::ApplyDrape() {
  for (const char* key : {"Lower", "LULeg", "LLLeg", "RULeg", "RLLeg"}) ClearPart(key);
}

nlohmann::ordered_json ClothRecord::ToJson(const std::string& mannequinGuid, const std::string& prefabGuid) const {
  // A copy, so the GUIDs stay out of parts_.
  nlohmann::ordered_json out = parts_;
  out["MannequinGuid"] = mannequinGuid;
  out["PrefabGuid"] = prefabGuid;
  return out;
}

}  // namespace Game::Creators
