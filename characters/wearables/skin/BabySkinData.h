#pragma once
// A toddler's looks, saved as the "skin" value of its record. The new-born's
// record is the same with front hair only. A new-born animal's settings also
// author its face, ears, horn and body (and a back hair renderer); the
// record then holds those too.
#include <array>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "characters/wearables/skin/BodyColorHandler.h"
#include "characters/wearables/skin/HairHandler.h"
#include "characters/wearables/skin/SpriteFeatureHandler.h"

namespace Game::inline Characters {

class BabySkinData {
 public:
  engine::Color skinColor = engine::Color::white();
  BabyHairHandler hairHandler;
  BodyColorHandler bodyColorHandler;
  SpriteFeatureHandler mouthHandler{"mouth", false};
  SpriteFeatureHandler eyeHandler{"eyeBall", false};
  SpriteFeatureHandler noseHandler{"nose", true, engine::Color{0.5f, 0.5f, 0.5f, 1}};
  SpriteFeatureHandler eyebrowHandler{"eyebrow", true};
  std::optional<SpriteFeatureHandler> faceHandler;
  std::optional<SpriteFeatureHandler> earHandler;
  std::optional<SpriteFeatureHandler> hornHandler;
  std::optional<SpriteFeatureHandler> bodyHandler;
  engine::Ref<PaletteObject> character;

  // Sets up the owner and the body colour, eye, mouth and eyebrow handlers.
  void Init(PaletteObject* owner);
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f);

 private:
  // The new-born animal's features, by record key.
  std::array<std::pair<const char*, std::optional<SpriteFeatureHandler>*>, 4> Animal();
};

}  // namespace Game::Characters