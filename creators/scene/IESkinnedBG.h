#pragma once
// A wall or floor paper of a room. Build mode saves and restores each under
// its scene-object name in the room file's "SkinnedBG"; choosing papers from
// the build palette comes with the scene creator.
#include <string>

#include "core/IEntity.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class IESkinnedBG : public Core::IEntity {
  ENGINE_COMPONENT(IESkinnedBG)
 public:
  // The GUID of the paper chosen; empty for the plain white paper.
  std::string spriteGuid;
  engine::Color customColor = engine::Color::white();
  // The paper shown when none was chosen (the palette data's white sprite).
  std::string whiteSpriteGuid;
  bool isFloor = false;

  void Init() override;
  // {"spriteGuid", "customColor"}.
  nlohmann::json ToJSON(nlohmann::json node) override;
  // Reads its own entry (under its scene-object name) of the whole object.
  void FromJSON(const nlohmann::json& node) override;
  void Apply();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
