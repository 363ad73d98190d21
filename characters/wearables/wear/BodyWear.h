#pragma once
// An adult's outfit lying in a room (kind 512). Loose it shows its folded
// picture; held with nothing piled on it, it shows a preview body wearing its
// parts; dropped on an adult, the clothes slot copies its part sprites onto
// the limbs and keeps it as a hidden child. Outfits pile up like clothes and
// hang on hangers. An outfit with user-made parts keeps them in its part file
// "BodyWear/<GUID>": each part value is "" (keep the authored sprite),
// "none", a stored PNG path, or a sprite GUID.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/IGarment.h"
#include "characters/wearables/wear/FoldingGarment.h"
#include "characters/wearables/wear/GarmentParts.h"

namespace Game::inline Characters {

class BodyWear : public FoldingGarment, public ICustomizable, public IGarment {
  ENGINE_COMPONENT(BodyWear)
 public:
  static constexpr const char* kCustomGuidPrefix = "BodyWear/";
  // Stored pictures are drawn at this many pixels per world unit.
  static constexpr float kPicturePixelsPerUnit = 200;
  // The part keys a part file may hold, in the order they are applied.
  static constexpr const char* kPartKeys[] = {"RUHand", "RLHand", "LUHand", "LLHand", "Shirt", "Folded", "RULeg",
                                              "RLLeg",  "LULeg",  "LLLeg",  "Cape",   "Drape", "Lower",  "Belt"};
  // The animal creator's part file names one part per arm and per leg: each
  // dresses the upper part and the lower one keeps the outfit's own sprite.
  static constexpr const char* kAnimalPartKeys[] = {"RHand", "LHand", "shirt", "RLeg", "LLeg", "folded"};

  // --- authored ---
  bool isPregnantCloth = false;
  bool isDoctorCloth = false;
  std::shared_ptr<engine::Sprite> hanged;
  // What the wearer's limbs show.
  GarmentSprites parts;
  // The folded sprite's asset GUID (the character creator shows it).
  std::string foldedGuid;

  bool IsPregnancyCloth() const override { return isPregnantCloth; }
  bool IsBodyGarment() const override { return true; }

  void Init() override;

  // --- the part file ---
  // The part table, made on first use with the preferred GUID of the moment.
  nlohmann::json& CustomizedData();
  // Gives it a "BodyWear/" path when it has none.
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;
  // Always a fresh "BodyWear/" path.
  void GetNewCustomizableGuid();
  // Sets the part a key names from a part value; other keys do nothing.
  std::shared_ptr<engine::Sprite> UpdateSprite(const std::string& key, const std::string& value);
  // An empty value keeps the field; any other is applied and written to the
  // part table (a picture that cannot be used keeps the field's look).
  virtual std::shared_ptr<engine::Sprite> ApplySprite(const std::string& value, const std::string& key,
                                                      std::shared_ptr<engine::Sprite>& field);

  void SerializeFields(engine::Fields& f) override;

 protected:
  bool ForToddlers() const override { return false; }
  void Dress(Mannequin* m) override;

 private:
  nlohmann::json customizedData_;
};

}  // namespace Game::Characters