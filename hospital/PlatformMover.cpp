/*
 * Swaps the machine standing on a platform. Button taps and the "MovePlatform" message both lead
 * to MovePlatform, which checks the request and starts the ChangePlatform coroutine. The running
 * coroutine's handle, `swap`, is what turns further requests away until the platform is up again.
 */
#include "hospital/PlatformMover.h"

#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IMachine.h"
#include "props/IEToggleButtonGroup.h"
#include "props/IOToggleButton.h"

namespace Game::inline Hospital {

void PlatformMover::Init() {
  // Gives this mover's room to every entity inside the machines, and does so even when there is no
  // button group.
  for (auto& ref : machines)
    if (IMachine* m = ref.get())
      for (Core::IEntity* e : m->GetComponentsInChildren<Core::IEntity>(true)) e->SetISystem(ISystem());
  IEToggleButtonGroup* group = buttonGroup.get();
  if (!group) return;
  // Init may run again; binding twice would make one tap call MovePlatform twice.
  if (!bound_) {
    bound_ = true;
    for (auto& ref : group->buttonsList)
      if (IOToggleButton* b = ref.get()) b->onClickEvent.AddListener([this](TapData d) { MovePlatform(d); });
  }
  // Comes after the binding, so the click finds the listeners in place.
  group->ClickFirstButton();
}

void PlatformMover::MovePlatform(TapData tapData) {
  if (IsSwapping()) return;
  // With three machines, indexes 0 to 2 pass while -1 and 3 are refused, as is an entry whose
  // machine is empty.
  if (tapData.index < 0 || tapData.index >= static_cast<int>(machines.size()) ||
      !machines[static_cast<size_t>(tapData.index)]) {
    engine::Log::Warning(GetName() + ": no machine at index " + std::to_string(tapData.index) + " (it has " +
                         std::to_string(machines.size()) + ")");
    return;
  }
  swap = StartCoroutine(ChangePlatform(tapData));
}

engine::Routine PlatformMover::ChangePlatform(TapData tapData) {
  IEToggleButtonGroup* group = buttonGroup.get();
  if (group) group->ToggleTapInput(false);
  // Without a platform both moves are skipped, but the machines are still exchanged.
  if (engine::Transform* p = platform.get()) {
    auto out = engine::DOLocalMoveY(p, localOutY, moveDuration);
    out->SetEase(engine::Ease::InQuad)->SetLink(gameObject());
    if (engine::AudioSource* s = audioSource.get()) s->Play();
    co_await out->WaitForCompletion();
  }
  // Nothing is parked on the first swap. Choosing the machine already shown parks it and then
  // hangs it back on the platform.
  if (IMachine* shown = currMachine.get()) {
    shown->SetParent(this, machineCache.get());
    shown->transform()->SetLocalPosition({0, 0, 0});
  }
  // Checked again: the list may have changed while the platform sank.
  if (tapData.index >= 0 && tapData.index < static_cast<int>(machines.size())) {
    currMachine = machines[static_cast<size_t>(tapData.index)].get();
    if (IMachine* next = currMachine.get()) {
      next->SetParent(this, platform.get());
      next->transform()->SetLocalPosition({0, 0, 0});
    }
  }
  // With the default duration a full swap takes about 0.65 + 0.32 + 0.65 = 1.62 s.
  co_await engine::Wait::Seconds(kSwapPause);
  if (engine::Transform* p = platform.get()) {
    auto in = engine::DOLocalMoveY(p, localInY, moveDuration);
    in->SetEase(engine::Ease::OutQuad)->SetLink(gameObject());
    co_await in->WaitForCompletion();
  }
  // Cleared before the buttons take taps again, so IsSwapping does not refuse the next one.
  swap = {};
  if (group) group->ToggleTapInput(true);
}

bool PlatformMover::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "MovePlatform") return Core::IEntity::ReceiveMessage(method, arg);
  // The message's number is used as the machine index and passes the same checks as a tap.
  MovePlatform(TapData{arg.intParameter, 0});
  return true;
}

void PlatformMover::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f.ref("platform", platform);
  f.ref("machineCache", machineCache);
  f.ref("buttonGroup", buttonGroup);
  f("moveDuration", moveDuration);
  f("localOutY", localOutY);
  f("localInY", localInY);
  f.ref("audioSource", audioSource);
  f.refs("machines", machines);
}

}  // namespace Game::Hospital
