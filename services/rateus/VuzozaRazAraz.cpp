/*
 * Counts frame time up to a threshold, then looks each frame for a moment when the rating prompt
 * will not interrupt. TryShowDialog starts the Timer routine, whose prompt reports to OnAnswer;
 * LoadRateUsCoroutine is a second way to the same prompt without the count. The stored rating
 * blocks the prompt across runs, the host's flag within one.
 */
#include "services/rateus/VuzozaRazAraz.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline Services {

namespace {
PluginHost* Host() { return PluginManager::Instance()->AppHost(); }
bool PromptShownThisRun() { return Host() && Host()->IsRateUsDialogPopped(); }
}  // namespace

bool VuzozaRazAraz::IsRated() { return engine::PlayerPrefs::GetInt(RATE_THE_APP, 0) == 1; }

void VuzozaRazAraz::SetRated(bool rated) {
  engine::PlayerPrefs::SetInt(RATE_THE_APP, rated ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void VuzozaRazAraz::TryShowDialog() {
  // IsCounting keeps a second Timer from running and raising time twice per frame.
  if (IsRated() || PromptShownThisRun() || (Host() && Host()->IsTutorialModeActive()) || IsCounting()) return;
  coroutine = StartCoroutine(Timer());
}

void VuzozaRazAraz::StopTimer() {
  coroutine.Stop();
  time = std::clamp(time, 0.0f, 150.0f);
}

void VuzozaRazAraz::OnAnswer(bool rated) {
  if (rated) SetRated(true);
  // Either answer removes the timer object, but only a true one is stored, so after a false one a
  // later run may ask again.
  if (VuzozaRazAraz* self = PluginManager::Instance()->VuzozaRazAraz.get()) engine::Destroy(self->gameObject());
}

engine::Routine VuzozaRazAraz::Timer() {
  time = 0;
  while (time < timeToDisplay) {
    time += engine::Time::deltaTime();
    co_await engine::Wait::NextFrame();
  }
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  const std::string scene = active ? active->name() : "";
  for (;;) {
    PluginHost* host = Host();
    const bool calm = interactiveSystem && engine::Input::touchCount() == 0 && !(host && host->CurrentScreen());
    if (calm && scene != "CharacterCreator") {
      PluginManager::Instance()->UI->ShowRateUsWithFeedback(OnAnswer);
      co_return;
    }
    co_await engine::Wait::NextFrame();
  }
}

engine::Routine VuzozaRazAraz::LoadRateUsCoroutine() {
  if (PluginHost* host = Host()) host->SetInputBlocked(true);
  co_await engine::Wait::Seconds(0.2);
  // Checked after the pause, because Timer may have shown the prompt meanwhile.
  if (!IsRated() && !PromptShownThisRun()) PluginManager::Instance()->UI->ShowRateUsWithFeedback(OnAnswer);
  if (PluginHost* host = Host()) host->SetInputBlocked(false);
}

}  // namespace Game::Services
