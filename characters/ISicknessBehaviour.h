#pragma once
// A character's sickness and medicine behaviour as the character sees it;
// implemented by the hospital's sickness component on the same object.
namespace Game::inline Characters {

class CharacterBehaviour;
class IMedicine;

class ISicknessBehaviour {
 public:
  virtual ~ISicknessBehaviour() = default;
  // Binds the character (once, at its set-up).
  virtual void Init(CharacterBehaviour* /*character*/) {}
  // True while the character is held by a finger.
  virtual void SetCharacterSelected(bool /*selected*/) {}
  // A weird medicine was eaten: its effect runs here.
  virtual void ApplyWeirdBehaviour(IMedicine* /*medicine*/) {}
};

}  // namespace Game::Characters