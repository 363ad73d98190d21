#pragma once
// The build-mode dustbin. The room runtime only needs what a held object asks
// of it while hovering (snap area, hover enter and exit); its slide-in look,
// sounds and dumping come with the build-mode work.
#include "core/IEntity.h"

namespace Game {

class IETrash : public Core::IEntity {
  ENGINE_COMPONENT(IETrash)
 public:
  // The point above the bin toward which a hovering object is pulled.
  static constexpr engine::Vector3 offsetPos{0.0f, 0.75f, 0.5f};

  void Init() override { id = Core::ID::TRASH; }
  engine::Vector3 Position() const;
  // The finger is within the bin's snap area (squared distance at most 2).
  bool IsCloseToSnapArea(engine::Vector2 point) const;
  // An object close enough (squared distance at most 10) starts hovering.
  bool OnHoverEnterInteractee(Core::IObject* interactee);
  void OnHoverInteracteeExit(Core::IObject* interactee);
};

}  // namespace Game
