/*
 * A tap starts a coroutine that waits kDropDelay seconds, then creates one topping at the tray and
 * offers it to the object held there. The tray is checked on the tap and again after the wait,
 * since its content may change in between. A topping that finds no taker is destroyed.
 */
#include "hospital/IOToppingMachine.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/IObjectHolder.h"

namespace Game::inline Hospital {

namespace {
void Play(const std::string& id) {
  if (id.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(id, 1.0f);
}
}  // namespace

void IOToppingMachine::Init() {
  IObject::Init();
  // An authored animator wins; the search among the children only fills an empty reference.
  if (!anim.get()) anim = GetComponentInChildren<engine::Animator>(true);
}

bool IOToppingMachine::OnTap(engine::Vector2 worldPos, int pointerId) {
  IObjectHolder* tray = holder.get();
  if (!tray || !tray->IsObjectPresent()) return false;
  if (engine::Animator* a = anim.get()) a->Play("anim1");
  Play(sound);
  StartCoroutine(DropLater());
  return IObject::OnTap(worldPos, pointerId);
}

engine::Routine IOToppingMachine::DropLater() {
  co_await engine::Wait::Seconds(kDropDelay);
  InstantiateTopping();
}

void IOToppingMachine::InstantiateTopping() {
  Play(toppingDropSound);
  Core::InteractiveSystem* room = ISystem();
  IObjectHolder* tray = holder.get();
  // The drop sound has already played by now, so it is heard even when no topping follows.
  if (!room || !tray || toppings.empty()) return;
  const std::string& guid = toppings[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(toppings.size())))];
  Core::IObject* topping = room->GenerateIObject({{"guid", guid}, {"pos", tray->transform()->position()}});
  if (!topping) return;
  topping->SetParent(this, nullptr);
  Core::IObject* pizza = tray->GetHoldObject();
  // Taken out of the tray in the meantime, or refused by the pizza.
  if (!pizza || !pizza->OnHandleInteractee(topping)) {
    topping->DestroySceneNode();
    return;
  }
  // Reached only once the pizza has accepted the topping.
  topping->SetIsStatic(true);
}

void IOToppingMachine::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("anim", anim);
  f("toppings", toppings);
  f.ref("holder", holder);
  f("sound", sound);
  f("toppingDropSound", toppingDropSound);
}

}  // namespace Game::Hospital
