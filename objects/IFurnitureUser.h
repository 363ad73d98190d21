#pragma once
// What chairs and beds ask of the characters that sit or lie on them. The
// character kinds implement it, so the furniture never needs their types.

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Game::inline Objects {

class IFurnitureUser {
 public:
  // The kinds and ages furniture tells apart.
  enum class Kind { Other, Adult, Toddler, NewBorn, Pet };

  virtual ~IFurnitureUser() = default;
  // The kind it is made as.
  virtual Kind FurnitureKind() const = 0;
  // Its age as authored; a bed lays it down by this, which may differ from its kind.
  virtual Kind FurnitureAge() const = 0;
  // Its head (null: none); a bed puts the head, not the pivot, on the pillow.
  virtual engine::Transform* FurnitureHead() const = 0;
  // Its body's animator (null: none); a lying body is lowered by its local y.
  virtual engine::Animator* FurnitureBody() const = 0;
  // The bed that held it has let it go.
  virtual void OnLeftBed() = 0;
  // Back in its resting pose (no sway left from being carried), so the head
  // a bed reads is where it is whenever the sleeper lies down, also when it
  // is laid down again as its room reopens.
  virtual void StandStraight() {}
};

}  // namespace Game::Objects