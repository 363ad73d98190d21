#pragma once
// A simple carrier whose child sprite "filler" fades to the colour of the
// liquid it is dipped into.
#include "core/IEntity.h"
#include "engine/core/Object.h"
#include "objects/ILiquidFiller.h"
#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IOLiquidCarrier : public IOSimple {
  ENGINE_COMPONENT(IOLiquidCarrier)
 public:
  // Seconds of fading steps in all; the colour is reached after the first.
  static constexpr float kFadeSeconds = 4.0f;
  static constexpr float kFadeStep = 0.01f;

  // --- state ---
  engine::Ref<engine::SpriteRenderer> filler;
  // The source of the fade in progress; null while idle.
  ILiquidFiller* liquidFiller = nullptr;

  void Init() override;
  // Starts fading to the source's colour after `waitTime` seconds; ignored
  // while a fade runs.
  void FillLiquid(ILiquidFiller* source, float waitTime);
  // Forgets the source: a fade still waiting to start does not start.
  void ForgetSource() { liquidFiller = nullptr; }

 private:
  engine::Routine FadeRoutine(float waitTime);
  engine::RoutineHandle fade_;
  // Guards the source: a destroyed source ends the fade.
  engine::Ref<Core::IEntity> sourceEntity_;
};

}  // namespace Game::Objects