/*
 * Groups the handlers that make up a new-born's face, hair and skin, held by value so they live
 * exactly as long as this object.
 */
#pragma once
// A new-born's looks (front hair only), saved as the "skin" value of its
// customizable record.
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "wearables/skin/BodyColorHandler.h"
#include "wearables/skin/HairHandler.h"
#include "wearables/skin/SpriteFeatureHandler.h"

namespace Game {

class NewBornSkinData {
 public:
  engine::Color hairColor = engine::Color::white();
  engine::Color skinColor = engine::Color::white();
  // No "wig" is written and "backHair" is not read.
  HairHandler hairHandler{false, false};
  BodyColorHandler bodyColorHandler;
  SpriteFeatureHandler mouthHandler{"mouth", false};
  SpriteFeatureHandler eyeHandler{"eyeBall", false};
  // Of the sprite features only nose and eyebrows read "color". Unreadable text turns the nose
  // mid-grey but leaves the eyebrows' colour as it was.
  SpriteFeatureHandler noseHandler{"nose", true, engine::Color{0.5f, 0.5f, 0.5f, 1}};
  SpriteFeatureHandler eyebrowHandler{"eyebrow", true};
  engine::Ref<PaletteObject> character;

  void Init(PaletteObject* owner);
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game
