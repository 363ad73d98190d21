#pragma once
// An adult's looks, one handler per feature, saved as the "skin" value of its
// record. Ear, tail, horn and wing exist only when the character's settings
// author them; the record then holds null for the missing ones. The face
// tattoo is never saved.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "characters/wearables/skin/BodyColorHandler.h"
#include "characters/wearables/skin/HairHandler.h"
#include "characters/wearables/skin/SpriteFeatureHandler.h"

namespace Game::inline Characters {

class CharacterBehaviour;

class SkinData {
 public:
  // Grey for a nose or a beard whose colour does not read.
  static constexpr engine::Color kBadColorGrey{0.5f, 0.5f, 0.5f, 1};

  engine::Color hairColor = engine::Color::white();
  engine::Color skinColor = engine::Color::white();
  HairHandler hairHandler{true};
  BodyColorHandler bodyColorHandler;
  SpriteFeatureHandler mouthHandler{"mouth", false};
  SpriteFeatureHandler eyeHandler{"eyeBall", false};
  SpriteFeatureHandler noseHandler{"nose", true, kBadColorGrey};
  SpriteFeatureHandler eyebrowHandler{"eyebrow", true};
  SpriteFeatureHandler beardHandler =
      SpriteFeatureHandler("beard", true, kBadColorGrey).WithNode(SpriteFeatureHandler::NodeRule::ActiveWithSprite);
  SpriteFeatureHandler faceHandler{"face", true};
  std::optional<SpriteFeatureHandler> earHandler;
  std::optional<SpriteFeatureHandler> tailHandler;
  std::optional<SpriteFeatureHandler> hornHandler;
  std::optional<SpriteFeatureHandler> wingHandler;
  SpriteFeatureHandler faceTattoHandler =
      SpriteFeatureHandler("faceTattoo", false).WithNode(SpriteFeatureHandler::NodeRule::ActiveOnApply);
  // The owner (it holds this record).
  CharacterBehaviour* character = nullptr;

  // Sets up the owner and the body colour, eye, mouth, eyebrow and hair
  // handlers (the others work from their renderers alone).
  void Init(CharacterBehaviour* owner);
  nlohmann::json ToJSON();
  // Before Init; a missing key keeps that feature's authored look.
  void FromJSON(const nlohmann::json& record);
  // An expression's eye, eyebrow and mouth sprites (empty: the own ones).
  void ChangeExpressionSprites(const std::string& eyeGuid, const std::string& eyebrowGuid,
                               const std::string& mouthGuid);
  // Back from an expression: the eyes only.
  void ResetExpressionSprites(const std::string& eyeGuid);
  void OnInstantiatedByCreator();

  void SerializeFields(engine::Fields& f);
};

}  // namespace Game::Characters