/*
 * Takes one dropped object through a ride: OnHandleInteractee accepts and parents it and starts
 * the climb, the end of the climb starts the Slide coroutine, and that moves it to the foot and
 * frees the slide. The field obj marks the slide as busy from acceptance until the coroutine's
 * last step. Since the ride spans many frames, rider and slide are held as Refs and looked up
 * again after each wait.
 */
#include "props/mechanics/IESlide.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "core/ID.h"
#include "core/InteractiveSystem.h"
#include "core/LerpFunction.h"
#include "library/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

namespace {
// The climb to the top gains a tenth a frame: ten frames.
constexpr float kClimbStep = 0.1f;
}  // namespace

void IESlide::Init() { id = Core::ID::SLIDE; }

bool IESlide::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || obj.get()) return false;
  if (onlyCharacter && interactee->id != Core::ID::CHARACTER) return false;
  engine::Transform* under = content.get() ? content.get() : transform();
  // Parented before the ride because Slide works in local positions: the rider's and moveTo's can
  // only be compared under the same parent.
  interactee->SetParent(this, under);
  obj = interactee;
  const engine::Vector3 top = moveFrom.get() ? moveFrom->position() : transform()->position();
  Core::LerpFunction climb = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kClimbStep);
  engine::Ref<IESlide> self(this);
  // Captures a Ref instead of this, so a slide that is gone when the climb ends starts nothing.
  climb.OnFinish = [self](Core::IObject*) {
    if (IESlide* slide = self.get()) slide->StartCoroutine(slide->Slide());
  };
  interactee->MoveTo(top, climb, false);
  return true;
}

engine::Routine IESlide::Slide() {
  engine::Ref<Core::IObject> rider = obj;
  Core::IObject* o = rider.get();
  if (!o) co_return;
  const engine::Vector3 start = o->transform()->localPosition();
  // Without a foot marker the end equals the start, and the rider stays at the top for the length
  // of the ride.
  const engine::Vector3 end = moveTo.get() ? moveTo->localPosition() : start;
  o->ToggleAllColliders(false);
  if (!slideAudio.empty())
    if (SoundManager* audio = ISystem() ? ISystem()->Audio() : SoundManager::Instance()) audio->PlayOneShot(slideAudio, 1.0f);
  float d = 0;
  while (d <= 1.0f) {
    // At speed 1 and 0.02 s a frame the ride takes about 50 frames. The last pass carries d past
    // 1, say from 0.99 to 1.01, and the clamp then puts the rider exactly on the end.
    d += engine::Time::deltaTime() * speed;
    if (Core::IObject* r = rider.get())
      r->transform()->SetLocalPosition(
          start + (end - start) * engine::Mathf::Clamp01(Core::Easing::EaseInOutQuad(0, 1, engine::Mathf::Clamp01(d))));
    co_await engine::Wait::NextFrame();
  }
  // Fetched again because the pointer taken before the waits may no longer be valid.
  o = rider.get();
  if (o) {
    o->ToggleAllColliders(true);
    // An adult gets off and stands where the slide ends (the slide is still
    // busy while it lands, or it would take the adult straight up again);
    // the little ones wait at the foot.
    if (auto* adult = dynamic_cast<CharacterBehaviour*>(o)) {
      adult->SetParent(nullptr, nullptr);
      adult->ChangeStateTo("Stand");
      adult->OnReleased();
    }
  }
  // Frees the slide for every kind of rider, including one that stays parented at the foot.
  obj = nullptr;
}

void IESlide::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f.ref("moveFrom", moveFrom);
  f.ref("moveTo", moveTo);
  f.ref("content", content);
  f("speed", speed);
  f("slideAudio", slideAudio);
  f("onlyCharacter", onlyCharacter);
}

}  // namespace Game::Props
