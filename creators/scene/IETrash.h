#pragma once
// The build-mode dustbin: it slides in while the child holds an object for a
// moment, pulls a hovering object toward its opening, and deletes what is
// dropped into it (through the room's put-away place).
#include <string>

#include "characters/PaletteState.h"
#include "core/IEntity.h"

namespace Game {

class IETrash : public Core::IEntity {
  ENGINE_COMPONENT(IETrash)
 public:
  // The point above the bin toward which a hovering object is pulled.
  static constexpr engine::Vector3 offsetPos{0.0f, 0.75f, 0.5f};
  // Seconds an object must be held before the bin appears.
  static constexpr float kShowAfterHold = 0.85f;

  std::string appearSound = "Pop";
  Core::Palette::State state = Core::Palette::State::Hidden;
  // 0 hidden .. 1 shown; follows `state` a little each frame.
  float slide = 0;

  void Init() override { id = Core::ID::TRASH; }
  engine::Vector3 Position() const;
  void ToggleVisibility(Core::Palette::State newState);
  // The per-frame step (from the build-mode camera step).
  void IEUpdate();
  // The finger is within the bin's snap area (squared distance at most 2).
  bool IsCloseToSnapArea(engine::Vector2 point) const;
  // An object close enough (squared distance at most 10) starts hovering;
  // the view stops following sideways meanwhile.
  bool OnHoverEnterInteractee(Core::IObject* interactee);
  void OnHoverInteracteeExit(Core::IObject* interactee);
  void Start() override;
  void Update() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowSlide();
  float heldFor_ = 0;
  float rememberedCameraX_ = 0;
};

}  // namespace Game
