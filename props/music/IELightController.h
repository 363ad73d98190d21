#pragma once
// A party room's light desk: a second after the room has loaded it turns
// the room's day over to night (or a night room to day), and its colour
// buttons tint all of its lamps at once for a few seconds. Controls bound
// to it in the room's file send "ChangeColor" (the colour's index) or
// "StepColor" (their tap count: each tap the next colour).
#include <string>
#include <vector>

#include "core/IEntity.h"
#include "engine/core/Math.h"
#include "props/scene/ITapActionTarget.h"

namespace Game::inline Objects { class SimpleLight; }
namespace Game::inline Props {


class IELightController : public Core::IEntity, public ITapActionTarget {
  ENGINE_COMPONENT(IELightController)
 public:
  static constexpr float kSwitchDelay = 1.0f;
  static constexpr float kColourHold = 3.0f;

  std::vector<engine::Ref<SimpleLight>> lights;
  std::vector<engine::Color> colors;

  void Init() override;
  // Every lamp takes colour `colorIndex` for a few seconds (a lamp still
  // holding an earlier colour keeps it).
  void ChangeColor(int colorIndex);
  // "color" with the colour's index.
  void OnTapAction(const std::string& action, int argument, engine::Component* button) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine SwitchOver();
  engine::RoutineHandle switchOver_;
  bool switchStarted_ = false;
};

}  // namespace Game::Props