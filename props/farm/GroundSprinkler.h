#pragma once
// A sprinkler fixed in the ground, switched by its valve. It runs only once
// the pipe that feeds it is mended; then, while on, it waters every growing
// field that lay in its area when it was switched on, once a frame.
#include <vector>

#include "core/IObject.h"
#include "engine/core/Object.h"
#include "props/farm/Sprinkler.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Objects { class IOSimpleTap; }
namespace Game::inline Props {


class GroundSprinkler : public Core::IObject {
  ENGINE_COMPONENT(GroundSprinkler)
 public:
  static constexpr int kMaxResults = 75;

  // --- authored ---
  engine::Ref<engine::ParticleSystem> sprinkleEffect;
  // The valve the player taps; state 1 is on.
  engine::Ref<IOSimpleTap> tap;
  // The watered area.
  engine::Ref<engine::Collider2D> areaCollider;

  // --- state ---
  Sprinkler sprinkler;
  engine::ContactFilter2D sprinklerFilter;
  bool isON = false;
  // False until its pipe is mended.
  bool isFixed = false;

  // The pipe is mended: the valve is opened and the sprinkler runs.
  void Startsprinkler(bool isPipeFixed);
  // The valve changed: on at state 1, off otherwise (nothing until fixed).
  void OnTap(int state);

  void Init() override;
  void IUpdate() override;
  // It never takes a finger.
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;

 private:
  void GatherFields();
  engine::Ref<IOSimpleTap> subscribed_;
  int tapHandle_ = 0;
};

}  // namespace Game::Props