#pragma once
// A dressed figure drawn on a master palette card: a small copy of a room
// adult's look. The creator's human mannequin is one; the palette knows it
// only through this interface (the creators sit above the characters).
#include <string>

#include "engine/core/Math.h"

namespace Game::inline Characters {

class CharacterBehaviour;

class ICardFigure {
 public:
  virtual ~ICardFigure() = default;
  // Takes on the adult's sprites (not its colours) and remembers its GUID.
  virtual void ShowCharacter(CharacterBehaviour* character) = 0;
  // The GUID of the character the figure shows ("" before ShowCharacter).
  virtual const std::string& ShownCharacter() const = 0;
  // True when the world point lies on the figure.
  virtual bool IsOnFigure(engine::Vector2 worldPoint) const = 0;
};

}  // namespace Game::Characters