/*
 * Links a chair, three buttons and a timed routine. The chair's events keep character set to the
 * sitter, the arrows move currentTattoo, and the machine button starts Work, which reads both
 * after its first wait. While Work runs, the machine and the arrows ignore taps, so the tattoo
 * that goes on is the one chosen when the machine was tapped.
 */
#include "props/IETattooMachine.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/IOChair.h"
#include "props/IOToggleButton.h"

namespace Game::inline Props {

void IETattooMachine::Init() {
  if (IOChair* c = chair.get()) {
    c->OnObjectAdded.AddListener([this](Core::IObject* o) { GetCharacter(o); });
    c->OnObjectRemoved.AddListener([this](Core::IObject* o) { RemoveCharacter(o); });
  }
  const auto bind = [this](IOToggleButton* b, auto fn) {
    if (!b) return;
    b->SetISystem(ISystem());
    b->onClickEvent.AddListener([this, fn](TapData) { fn(this); });
  };
  bind(machineButton.get(), [](IETattooMachine* m) { m->OnTapMachine(); });
  bind(previousButton.get(), [](IETattooMachine* m) { m->ChangeTattoo(-1); });
  bind(nextButton.get(), [](IETattooMachine* m) { m->ChangeTattoo(1); });
  // tattooGuid is matched to tattooSprites by index, so a preview past its end has no tattoo to
  // apply.
  if (tattooGuid.size() < tattooSprites.size())
    engine::Log::Warning("Tattoo machine " + GetName() + ": fewer tattoos than previews");
}

void IETattooMachine::GetCharacter(Core::IObject* object) {
  // Other objects added to the chair leave character as it was.
  if (auto* c = dynamic_cast<CharacterBehaviour*>(object)) character = c;
}

void IETattooMachine::RemoveCharacter(Core::IObject*) { character = nullptr; }

void IETattooMachine::ChangeTattoo(int step) {
  if (IsWorking()) return;
  const int n = static_cast<int>(tattooSprites.size());
  if (n == 0) return;
  // Adding n before the second remainder keeps the index from going negative: with 5 previews,
  // stepping -1 from 0 gives (-1 + 5) % 5 = 4, and stepping 1 from 4 gives 0.
  currentTattoo = ((currentTattoo + step) % n + n) % n;
  if (engine::SpriteRenderer* r = tattooRenderer.get()) r->SetSprite(tattooSprites[static_cast<size_t>(currentTattoo)]);
}

void IETattooMachine::OnTapMachine() {
  if (!character || IsWorking()) return;
  work = StartCoroutine(Work());
}

engine::Routine IETattooMachine::Work() {
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  if (Core::InteractiveSystem* room = ISystem())
    if (SoundManager* audio = room->Audio(); audio && !tapSound.empty()) audio->PlayOneShot(tapSound, 1.0f);
  co_await engine::Wait::Seconds(kWorkSeconds);
  // character is read after the wait, so it is whoever sits there now. With nobody there the poof
  // and the tattoo are left out, but the animation still returns to its first state below.
  if (CharacterBehaviour* sitter = character.get()) {
    if (engine::ParticleSystem* fx = poofParticle.get()) fx->Play();
    if (currentTattoo >= 0 && currentTattoo < static_cast<int>(tattooGuid.size()))
      sitter->skinData.faceTattoHandler.Apply(tattooGuid[static_cast<size_t>(currentTattoo)]);
  }
  // The machine counts as working through this wait too, 1.5 seconds in all.
  co_await engine::Wait::Seconds(kSettleSeconds);
  if (engine::Animator* a = animator.get()) a->Play("anim0");
}

void IETattooMachine::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f.ref("chair", chair);
  f.ref("animator", animator);
  f.assets("tattooSprites", tattooSprites);
  f("tattooGuid", tattooGuid);
  f.ref("tattooRenderer", tattooRenderer);
  f.ref("poofParticle", poofParticle);
  f("tapSound", tapSound);
  f.ref("machineButton", machineButton);
  f.ref("previousButton", previousButton);
  f.ref("nextButton", nextButton);
}

}  // namespace Game::Props
