#pragma once
// The rate-the-app timer. Once enough play time has passed it waits for a
// calm moment (a room on screen, no finger down, no popup, not the character
// creator) and shows the prompt once; a rating of one to five stars ends it
// for good ("RATE_THE_APP" = 1 after four or five stars).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Game::inline Services {

class VuzozaRazAraz : public engine::Component {
  ENGINE_COMPONENT(VuzozaRazAraz)
 public:
  static constexpr const char* RATE_THE_APP = "RATE_THE_APP";
  static bool IsRated();
  static void SetRated(bool rated);

  // The room on screen (each room hands itself over as it starts).
  engine::Ref<engine::Component> interactiveSystem;
  float time = 0;
  float timeToDisplay = 180;

  // Starts the timer unless the app is rated, a prompt was shown in this
  // run or the tutorial runs.
  void TryShowDialog();
  // Stops the timer and keeps at most 150 s, so a restart waits 30 s more.
  void StopTimer();
  // The prompt after a short pause, unless rated or already shown.
  static engine::Routine LoadRateUsCoroutine();
  bool IsCounting() const { return coroutine.IsRunning(); }

  // The timer starts with the object (the app's play time counts).
  void Start() override { TryShowDialog(); }

 private:
  engine::Routine Timer();
  static void OnAnswer(bool rated);
  engine::RoutineHandle coroutine;
};

}  // namespace Game::Services