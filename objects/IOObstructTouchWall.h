#pragma once
// A wall piece in front of the room's backdrop that stops released objects
// at its foot and lets a touch on it scroll the room. Balls pass it by.
#include "core/IObject.h"

namespace Game::inline Objects {

class IOObstructTouchWall : public Core::IObject {
  ENGINE_COMPONENT(IOObstructTouchWall)
 public:
  // --- authored ---
  // Size of its collider (world units) and how far in front of it objects land.
  float width = 5;
  float height = 5;
  float depth = 1;

  // A fixed piece: no layer change, no drop-detection collider, no start position.
  void OnCreated() override {}
  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // Touches go to the room's scrolling layer unchanged.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects