#pragma once
// A hand-held garden tool (watering can, hand sprinkler, shovel, seed
// packet). While held, its drop collider moves to its working end (the
// spout, the blade, the packet's mouth), and it keeps hovering a target for
// as long as that end overlaps it.
#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Props {

class IOGardenTool : public IOSimple {
 public:
  // --- authored ---
  // The working end: the drop collider takes its place and shape while held.
  engine::Ref<engine::Collider2D> newInteracteeCollider;

  virtual void SetNewInteracteeCollider();
  virtual void SetDefaultInteracteeCollider();
  // Strict overlap of the drop collider's world bounds with `other`'s main collider.
  bool IsOverlapAABB(Core::IEntity* other) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // Drops the dustbin from the release filter and adds the tool's targets.
  void TargetKinds(std::initializer_list<int> kinds);
  // Eases the tool's rotation about z to `degrees` over 0.2 s.
  void TiltTo(float degrees);
  // Picked up: working end in place, tilted to `degrees`, `effect` playing.
  void StartPouring(engine::ParticleSystem* effect, float degrees);
  // Put down: the drop collider back, upright, `effect` stopped.
  void StopPouring(engine::ParticleSystem* effect);

 private:
  void PlaceDropCollider(const engine::Collider2D* like);
};

}  // namespace Game::Props