#pragma once
// A character's hand (kind 501): what it holds is its child. Only the kind
// is here yet; stacks and food look for it to refuse anything on top of a
// held item.
#include "core/IEntity.h"

namespace Game {

class CharacterHand : public Core::IEntity {
  ENGINE_COMPONENT(CharacterHand)
 public:
  void Init() override { id = Core::ID::CHARACTER_HAND; }
};

}  // namespace Game
