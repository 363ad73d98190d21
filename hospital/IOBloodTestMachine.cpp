/*
 * Runs a blood test from button press to printed report. The press arrives through ReceiveMessage
 * as "OnClick"; OnClick checks what the rack holds and starts the Test coroutine, which raises the
 * tube, plays the machine and calls InstantiateReports. testing_ blocks a second press while the
 * coroutine runs. The sound and the working animation end later, when the report has finished
 * sliding out.
 */
#include "hospital/IOBloodTestMachine.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/IObjectHolder.h"
#include "objects/IOLiquidFiller.h"

namespace Game::inline Hospital {

namespace {
// A flash ease without flashes is an ease out.
constexpr engine::Ease kOutFlash = engine::Ease::OutQuad;
}  // namespace

void IOBloodTestMachine::Init() {
  Core::IObject::Init();
  // The authored source comes first, then one on this object, then a new one, so s is set from
  // here on. The clip loops, so something has to stop it: InstantiateReports does.
  engine::AudioSource* s = audioSource.get();
  if (!s) s = GetComponent<engine::AudioSource>();
  if (!s) s = gameObject()->AddComponent<engine::AudioSource>();
  audioSource = s;
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !machineSound.empty())
    s->SetClip(sounds->GetAudioClip(machineSound));
  s->SetLoop(true);
}

void IOBloodTestMachine::OnClick() {
  IObjectHolder* rack = objectHolder.get();
  Core::IObject* held = rack ? rack->GetHoldObject() : nullptr;
  // One test at a time: a second press while the tube is up would print twice.
  if (!held || testing_) return;
  auto* tube = dynamic_cast<IOLiquidFiller*>(held);
  if (!tube || tube->IsCarrierEmpty()) {
    // An empty tube and an object that is no tube at all get the same refusal. The link ends the
    // shake if the object is destroyed.
    engine::DOShakePosition(held->transform(), kShakeSeconds, engine::Vector3{0.2f, 0, 0}, 10, 90, true)
        ->SetLink(held->gameObject());
    return;
  }
  testing_ = true;
  StartCoroutine(Test(tube));
}

// Takes a Ref because the tube may disappear during a wait; it is looked up again after each one
// before it is used.
engine::Routine IOBloodTestMachine::Test(engine::Ref<Core::IObject> held) {
  auto* tube = dynamic_cast<IOLiquidFiller*>(held.get());
  tube->DisableInteraction();
  auto up = engine::DOLocalMoveY(tube->transform(), kRaiseY, kRaiseSeconds);
  up->SetEase(kOutFlash)->SetLink(tube->gameObject());
  co_await up->WaitForCompletion();
  if ((tube = dynamic_cast<IOLiquidFiller*>(held.get()))) tube->SetFillerPropertyBlock(0, engine::Color{1, 0, 0, 1});
  if (engine::Animator* a = animation.get()) a->Play("anim1");
  if (engine::AudioSource* s = audioSource.get()) s->Play();
  // After the 1.5 s raise this wait makes the report appear about 4.5 s after the press. It runs
  // in real time, so the game's time scale does not stretch it.
  co_await engine::Wait::SecondsRealtime(kReportDelay);
  InstantiateReports();
  if ((tube = dynamic_cast<IOLiquidFiller*>(held.get()))) {
    // The lowering is not awaited: the tube can be handled again and testing_ is cleared while it
    // still sinks for 2 s.
    engine::DOLocalMoveY(tube->transform(), 0, kLowerSeconds)->SetLink(tube->gameObject());
    tube->EnableInteraction();
  }
  testing_ = false;
}

Core::IObject* IOBloodTestMachine::InstantiateReports() {
  auto* tpl = spawnReport.empty() ? nullptr : AssetLoader::LoadAssetByGUID<Core::IObject>(spawnReport);
  if (!tpl) {
    engine::Log::Warning(GetName() + ": no report \"" + spawnReport + "\"");
    // No report means no slide, and so no completion callback to stop the looping sound; it has to
    // be stopped here.
    if (engine::AudioSource* s = audioSource.get()) s->Stop();
    return nullptr;
  }
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), transform());
  copy->SetActive(true);
  copy->transform()->SetLocalPosition(reportSpawnPos);
  auto* report = copy->GetComponent<Core::IObject>();
  engine::Ref<Core::IObject> made(report);
  engine::Ref<IOBloodTestMachine> self(this);
  // The report starts at reportSpawnPos and ends 1.2 lower: from y 2 it slides to 0.8 in half a
  // second.
  engine::DOLocalMoveY(copy->transform(), reportSpawnPos.y - kReportDrop, kReportSeconds)
      ->SetEase(kOutFlash)
      ->SetLink(copy)
      ->OnComplete([made, self] {
        // The report joins the system above it only once it is fully out. Report and machine are
        // checked separately, since either may be gone by then.
        if (Core::IObject* r = made.get()) r->SetISystem(r->GetComponentInParent<Core::InteractiveSystem>(true));
        if (!self) return;
        if (engine::Animator* a = self->animation.get()) a->Play("anim0");
        if (engine::AudioSource* s = self->audioSource.get()) s->Stop();
      });
  return report;
}

// True tells the sender that the message was handled; other names are left to the base class.
bool IOBloodTestMachine::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "OnClick") return Core::IObject::ReceiveMessage(method, arg);
  OnClick();
  return true;
}

void IOBloodTestMachine::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f("machineSound", machineSound);
  f.ref("audioSource", audioSource);
  f.ref("objectHolder", objectHolder);
  f("spawnReport", spawnReport);
  f.ref("animation", animation);
  f("reportSpawnPos", reportSpawnPos);
}

}  // namespace Game::Hospital
