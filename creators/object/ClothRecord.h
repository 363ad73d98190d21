#pragma once
// The record of a designed garment: each part's picture path under its key
// (keys in the order first set), "MannequinGuid" and, once written,
// "PrefabGuid". A part that a choice clears is written as "none", so the
// room item shows nothing there rather than a picture from an earlier save.
#include <string>

#include <nlohmann/json.hpp>

namespace Game::inline Creators {

class ClothRecord {
 public:
  static constexpr const char* kNone = "none";

  // The garment's slot ("Shirt_0" of "ObjectCreator/Shirt/Shirt_0").
  explicit ClothRecord(std::string customisedGuid);

  const std::string& customisedGuid() const { return guid_; }
  const std::string& slotId() const { return slot_; }
  // The part now shows a picture: its key names the part's image path.
  void SetPart(const std::string& key);
  // The part shows nothing: its key stays, as "none".
  void ClearPart(const std::string& key);
  // A drape hides the lower body and the four leg pieces.
  void ApplyDrape();
  // The record as written, with the two template GUIDs.
  nlohmann::ordered_json ToJson(const std::string& mannequinGuid, const std::string& prefabGuid) const;
  const nlohmann::ordered_json& parts() const { return parts_; }

 private:
  std::string guid_, slot_;
  nlohmann::ordered_json parts_ = nlohmann::ordered_json::object();
};

}  // namespace Game::Creators