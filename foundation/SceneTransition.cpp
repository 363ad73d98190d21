/*
 * Runs the loading screen's two animations around a scene load. Start puts one panel under the
 * curtain; OnEnter and OnExit each clear a flag, set a trigger on the animator and wait for the
 * flag. The animation's end event comes back by name through ReceiveMessage, which sets it. With
 * no animator there is no wait, and a lost event only costs the timeout.
 */
#include "foundation/SceneTransition.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"

namespace Game::inline Foundation {

namespace {
// An animation that never sends its end event must not hold the load forever.
constexpr double kEventTimeout = 5.0;

engine::Routine WaitForEvent(engine::Ref<SceneTransition> self, bool SceneTransition::*flag, const char* what) {
  const double until = engine::Time::time() + kEventTimeout;
  // A destroyed screen counts as done, so the wait ends and the flag is not read through a null
  // reference.
  auto done = [self, flag] { return !self || (*self.get()).*flag; };
  // A named awaiter: GCC 12 destroys a capturing lambda made inside a
  // co_await expression twice.
  auto finished = engine::Wait::Until([done, until] { return done() || engine::Time::time() >= until; });
  co_await finished;
  // The wait ends on the flag or on the clock; asking again tells which, so only a timeout is
  // logged.
  if (!done()) engine::Log::Warning(std::string("The loading screen's ") + what + " event did not come; going on");
}
}  // namespace

void SceneTransition::Awake() {
  gameObject()->DontDestroyOnLoad();
  if (!animator) animator = GetComponent<engine::Animator>();
}

void SceneTransition::Start() {
  const int lift = engine::PlayerPrefs::GetInt(LiftLoadingScreenKey, 0);
  engine::Transform* parent = panelParent ? panelParent->transform() : transform();
  if (lift != 0) {
    if (liftLoadingPanel) panel_ = engine::Instantiate(*liftLoadingPanel, parent);
    if (lift == 2 && panel_)
      if (auto* lifts = panel_->GetComponentInChildren<engine::Animator>(true)) lifts->Play("Lift_Idle2");
    // Cleared once read, even if no lift panel was made, so the next loading screen is a normal
    // one unless the key is set again.
    engine::PlayerPrefs::SetInt(LiftLoadingScreenKey, 0);
  } else if (!loadingPanels.empty() && loadingPanels.front()) {
    panel_ = engine::Instantiate(*loadingPanels.front(), parent);
  }
  if (panel_) panel_->transform()->SetAsFirstSibling();
}

engine::Routine SceneTransition::OnEnter() {
  OnEnterEvent.Invoke();
  // Cleared before the trigger is set: an end event from an earlier run cannot finish this wait,
  // and a new one is not wiped out.
  enterFinished = false;
  engine::Animator* a = animator.get();
  if (!a) {
    engine::Log::Warning("The loading screen has no animator; it shows at once");
    co_return;
  }
  a->SetTrigger("EnterLoop");
  co_await WaitForEvent(this, &SceneTransition::enterFinished, "OnEnterFinish");
}

engine::Routine SceneTransition::OnExit() {
  OnExitEvent.Invoke();
  exitFinished = false;
  engine::Animator* a = animator.get();
  // Exit listeners serve one exit only. They are dropped before the animator check, so this
  // happens without an animator too.
  OnExitEvent.RemoveAllListeners();
  if (!a) co_return;
  a->SetTrigger("ExitLoop");
  co_await WaitForEvent(this, &SceneTransition::exitFinished, "OnExitFinish");
}

bool SceneTransition::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "OnEnterFinish") OnEnterFinish();
  else if (method == "OnExitFinish") OnExitFinish();
  else return false;
  return true;
}

void SceneTransition::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("animator", animator);
  f.assets("loadingPanels", loadingPanels);
  f.asset("liftLoadingPanel", liftLoadingPanel);
  f.ref("panelParent", panelParent);
}

}  // namespace Game::Foundation
