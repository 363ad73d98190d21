#pragma once
// What a character's drop rules ask of a garment dropped on it.
namespace Game::inline Characters {

class IGarment {
 public:
  virtual ~IGarment() = default;
  // A garment made for a pregnant character.
  virtual bool IsPregnancyCloth() const = 0;
};

}  // namespace Game::Characters