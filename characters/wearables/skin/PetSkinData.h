#pragma once
// A pet's looks, saved as the "skin" value of its record: its face features
// (the face, ears, eyebrows, nose and tail take a colour) and its body and
// legs. Every handler writes back the record it was given with its own
// changes in it; keys beside the handlers' are kept as they came.
#include <nlohmann/json.hpp>

#include "characters/wearables/skin/PetBodyHandler.h"
#include "characters/wearables/skin/SpriteFeatureHandler.h"

namespace Game::inline Characters {

class PetSkinData {
 public:
  SpriteFeatureHandler faceHandler{"face", true};
  SpriteFeatureHandler mouthHandler{"mouth", false};
  SpriteFeatureHandler eyeHandler{"eyeBall", false};
  SpriteFeatureHandler noseHandler{"nose", true};
  SpriteFeatureHandler eyebrowHandler{"eyebrow", true};
  SpriteFeatureHandler earHandler{"ear", true};
  PetBodyHandler bodyHandler;
  SpriteFeatureHandler tailHandler{"tail", true};
  engine::Ref<PaletteObject> petBehaviour;

  // Every handler is set up, in record order.
  void Init(PaletteObject* pet);
  // The eight handler records (null for one never given).
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  void SerializeFields(engine::Fields& f);

 private:
  nlohmann::json kept_ = nlohmann::json::object();
  template <class F>
  void Each(F&& f);
};

}  // namespace Game::Characters