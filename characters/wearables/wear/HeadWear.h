#pragma once
// A hat (kind 509). Worn, it may hide the wearer's front or back hair. A
// user-made hat is a template hat with its own picture and collider, read
// from its file {"spritePath", "ColliderData": {"Offset", "Size"}}.
#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

class HeadWear : public WearableItem, public ICustomizable {
  ENGINE_COMPONENT(HeadWear)
 public:
  // The scale a hat rests at when nobody wears it.
  static constexpr engine::Vector3 kRestingScale{0.8f, 0.8f, 0.0f};

  bool hideFrontHair = false;
  bool hideBackHair = false;
  // The user-made hat's record (null for a plain hat).
  nlohmann::json customizedData;

  // (template GUID, customised GUID, record) as they are.
  CustomizableData GetCustomizableData() override;
  // A picture or collider that cannot be used leaves the template's (logged).
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::HEAD_WEAR; }
  std::vector<int> NotReleasedOn() const override { return {Core::ID::CHARACTER_HAND, Core::ID::CHARACTER_HEAD}; }
  // Hat hangers and the cauldron take hats too; toddlers get to refuse them.
  std::vector<int> Wearers() const override {
    return {Core::ID::CHARACTER, Core::ID::HEADWEAR_HANGER, Core::ID::BABY_CHARACTER, Core::ID::CAULDRON};
  }
};

}  // namespace Game::Characters