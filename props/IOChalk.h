#pragma once
// A chalk: held over a wall drawing it draws thin lines of its colour there,
// or, as an eraser, rubs the paint away with a rectangle the size of its own
// collider. Put down anywhere else it is an ordinary prop.
#include "objects/IOSimple.h"

namespace Game {

class Drawable;

class IOChalk : public IOSimple {
  ENGINE_COMPONENT(IOChalk)
 public:
  // Half-size in pixels of a chalk's dab.
  static constexpr int kPenWidth = 2;

  engine::Color color{1, 1, 1, 1};
  bool isEraser = false;

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The point that touches the wall.
  virtual engine::Vector2 Tip() const;
};

}  // namespace Game
