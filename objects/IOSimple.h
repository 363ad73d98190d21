#pragma once
// The ordinary prop: picked up, carried and put down on whatever takes it,
// or thrown into a dustbin, from which it comes back a few seconds later.
// Most object kinds start from it, so its set-up, its release filter and its
// dump rule are what they all share. In build mode it also moves the build
// palette out of the way while it is dragged over it.
#include <memory>
#include <string>

#include "core/IObject.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Objects {

class IOSimple : public Core::IObject {
  ENGINE_COMPONENT(IOSimple)
 public:
  // Where a dumped object waits, out of sight, before it comes back.
  static constexpr engine::Vector3 outOfScenePos{0.0f, 100.0f, 0.0f};
  // Flight progress per second into a bin, and the size it shrinks to.
  static constexpr float kDumpSpeed = 3.2f;
  static constexpr float kDumpedScale = 0.25f;
  static constexpr float kRespawnDelay = 5.0f;
  static constexpr float kSettleDelay = 0.2f;

  // --- authored ---
  Core::ID::MergeID mergerID = Core::ID::MergeID::DEFAULT;
  // What the object counts as for tools that look for a kind of thing.
  Core::ID::HoverID holderId = Core::ID::HoverID::Default;
  // False: a dumped object is gone for good (food the oven made, say).
  bool respawnable = true;
  // The build-mode trash cannot delete it (a dustbin still swallows it).
  bool nonDumpable = false;

  // --- state ---
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::RoutineHandle dumpCoroutine;

  engine::SpriteRenderer* Renderer() const { return spriteRenderer.get(); }
  std::shared_ptr<engine::Sprite> GetSprite() const;
  // True from a dump until the object is back and settled (or gone).
  bool IsDumped() const { return dumpCoroutine.IsRunning() || regenerateCoroutine_.IsRunning(); }

  void Init() override;
  void OnMoved(engine::Vector2 moveVector) override;
  void OnReleased() override;
  // Flies into the bin at `dumpPosition`; false for worn things, which are
  // never thrown away.
  bool OnDump(engine::Vector3 dumpPosition) override;
  using Core::IObject::OnDump;
  // A dumped object is written where it will come back, not where it waits.
  nlohmann::json ToJSON(nlohmann::json node) override;
  // A restored object counts as placed where it was restored, so a dump
  // brings it back there.
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // The way back after a dump: out of view, then at the last placed
  // position, growing to unit size, then settling on what is under it.
  engine::Routine Regenerate();

 private:
  engine::Routine DumpRoutine(engine::Vector3 target);
  engine::RoutineHandle regenerateCoroutine_;
};

}  // namespace Game::Objects