#pragma once
// A hand-held band instrument (a guitar, a microphone): taken in an adult's
// hand it gives the adult its playing animation and starts its own looping
// sound; put down, the sound stops and the adult goes back to its idles.
// Its character animation is marked as a stage instrument, so the stage
// dances while it plays.
#include "objects/IOSimple.h"

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Characters { class PlayCharacterAnimation; }
namespace Game::inline Props {


class IOStageInstrument : public IOSimple {
  ENGINE_COMPONENT(IOStageInstrument)
 public:
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  // The adult whose hand holds it, if any.
  CharacterBehaviour* Player() const;
};

}  // namespace Game::Props