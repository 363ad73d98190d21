/*
 * Holds food, feeds a pet beside it and foams under a running tap, on top of the stacking it
 * inherits. OnHandleInteractee sorts what is dropped: food and dough go to PlaceEatable, a pet to
 * HandlePet, and stacking is left to IOStack. Attaching food records it in `eatables`, the list
 * that feeding and saving both read. Food and pet may come in either order, since each arrival
 * leads through HandlePet to PetArrived, which does the eating. ToJSON and FromJSON carry the
 * contents as child records.
 */
#include "props/kitchen/IOPlate.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/data/HoverDataScriptable.h"
#include "foundation/sound/SoundManager.h"
#include "characters/PetBehaviour.h"
#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOEatable.h"
#include "props/IOWaterTap.h"

namespace Game::inline Props {

namespace {
constexpr int kReleaseFilter[] = {Core::ID::OVEN, Core::ID::STOVE, Core::ID::SIMPLE_PLATE, Core::ID::WATERTAP,
                                  Core::ID::PETCHARACTER};
// Random spread of food on the plate (local units).
constexpr float kSpreadX = 0.1f;
constexpr float kNearZ = -0.1f;
constexpr float kFarZ = -0.05f;
}  // namespace

void IOPlate::Init() {
  IOStack::Init();
  id = Core::ID::SIMPLE_PLATE;
  // Starts empty; entries come from OnChildAttached alone.
  eatables.clear();
  onReleaseFilter.AddInteractors(kReleaseFilter);
}

bool IOPlate::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  if (dynamic_cast<IOEatable*>(interactee)) {
    // Food dropped on a pile is passed up, so it goes to the stacked piece and not between the
    // two.
    if (IOStack* top = GetStackedChild()) return top->OnHandleInteractee(interactee);
    PlaceEatable(interactee);
    return true;
  }
  // A dough lies on the plate like food, unless something is piled on it.
  if (interactee->id == Core::ID::DOUGH) {
    if (GetStackedChild()) return IOStack::OnHandleInteractee(interactee);
    PlaceEatable(interactee);
    return true;
  }
  if (auto* pet = dynamic_cast<PetBehaviour*>(interactee)) {
    // One pet at a time, and none for a plate that has a parent.
    if (pet_ || Parent()) return false;
    return HandlePet(pet);
  }
  // Food stays on one plate: a loaded plate takes no other plate.
  if (dynamic_cast<IOPlate*>(interactee) && IsEatablePresent()) return false;
  return IOStack::OnHandleInteractee(interactee);
}

void IOPlate::PlaceEatable(Core::IObject* eatable) {
  if (!eatable) return;
  const engine::Vector3 here = Position();
  // The food's bottom on the plate's stack line, in the plate's space.
  const float worldY = eatable->PositionAfterSettingBottom(here.y + stackLine).y;
  // The height is found in world space but used in the plate's space, so it is converted; with the
  // plate at height 2 and a stack line of 0.1, the food's bottom is aimed at world height 2.1.
  const float localY = transform()->InverseTransformPoint({here.x, worldY, here.z}).y;
  engine::Vector3 local{basePoint.x, localY, basePoint.z};
  // Only x and z are drawn at random, x from -0.1 to 0.1 and z from -0.1 to -0.05; the height
  // stays as computed.
  if (placeRandomly) local = {engine::Random::Range(-kSpreadX, kSpreadX), localY, engine::Random::Range(kNearZ, kFarZ)};
  eatable->SetParent(this, nullptr);
  eatable->MoveTo(local, std::nullopt, true);
}

void IOPlate::OnChildAttached(Core::IEntity* child) {
  IOStack::OnChildAttached(child);
  auto* food = dynamic_cast<IOEatable*>(child);
  if (!food) return;
  // Attaching the same food again must not list it twice.
  if (std::none_of(eatables.begin(), eatables.end(), [&](const auto& e) { return e.get() == food; }))
    eatables.emplace_back(food);
  // A pet already here makes its move again, and the arrival at its end starts it on the new food;
  // with no pet this does nothing.
  HandlePet(pet_.get());
  food->SetLocalRotationLerped(engine::Quaternion::identity());
  food->SetLocalScale(VECTORONE);
}

void IOPlate::OnChildRemoved(Core::IEntity* child) {
  // Food leaving does not unstack the plate on top.
  if (auto* food = dynamic_cast<IOEatable*>(child)) {
    // Only listed food is finished with here; anything else goes on to the stack's own handling.
    auto it = std::find_if(eatables.begin(), eatables.end(), [&](const auto& e) { return e.get() == food; });
    if (it != eatables.end()) {
      eatables.erase(it);
      food->SetLocalRotationLerped(engine::Quaternion::identity());
      food->SetLocalScale(VECTORONE);
      return;
    }
  }
  IOStack::OnChildRemoved(child);
}

bool IOPlate::HandlePet(PetBehaviour* pet) {
  if (!petSlot || !pet) return false;
  // Set before the move, so a second pet is refused while the first is on its way.
  pet_ = pet;
  const engine::Vector3 slot = petSlot->position();
  const float side = pet->LocalScale().x > 0 ? kPetSideOffset : -kPetSideOffset;
  const engine::Vector3 target{slot.x + side, slot.y, slot.z + kPetDepthOffset};
  // Earlier tweens on the pet are ended first, or they would pull it against this move.
  engine::Tweens::Kill(pet->transform());
  engine::DOMove(pet->transform(), target, kPetMoveTime)->OnComplete([ref = engine::Ref<IOPlate>(this)] {
    if (IOPlate* plate = ref.get()) plate->PetArrived();
  });
  return true;
}

void IOPlate::PetArrived() {
  PetBehaviour* pet = pet_.get();
  // Lifting the plate clears `pet_`, so a move that ends afterwards feeds nobody.
  if (!pet) return;
  // Picking up the pet frees the plate for another; the Ref covers a plate destroyed in the
  // meantime.
  pet->onSelected = [ref = engine::Ref<IOPlate>(this)] {
    if (IOPlate* plate = ref.get()) plate->DetachPet();
  };
  if (!IsEatablePresent()) return;
  pet->StartEating();
  // A copy, since the loop erases from `eatables`.
  const std::vector<engine::Ref<IOEatable>> food = eatables;
  for (const auto& ref : food) {
    IOEatable* e = ref.get();
    if (!e) continue;
    // Unlisted at once rather than when the shrinking ends, so it is neither eaten twice nor
    // written by ToJSON's walk of the list.
    eatables.erase(std::remove(eatables.begin(), eatables.end(), ref), eatables.end());
    engine::SceneObject* node = e->gameObject();
    engine::DOScale(e->transform(), 0.0f, kFoodShrinkTime)->SetDelay(kFoodShrinkDelay)->OnComplete([node] {
      engine::Destroy(node);
    });
  }
  PlayEatingSound();
}

void IOPlate::PlayEatingSound() {
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  const PetBehaviour* pet = pet_.get();
  const bool cat = pet && pet->petType == PetType::Cat;
  if (SoundManager* sounds = SoundManager::Instance()) source->SetClip(sounds->GetAudioClip(cat ? kCatEatSound : kDogEatSound));
  source->SetLoop(true);
  source->Play();
  // An earlier stop timer still waiting would cut the new sound short.
  soundStop_.Stop();
  // The lambda captures nothing: its closure is gone after this statement, while parameters are
  // copied into the coroutine and survive the wait.
  soundStop_ = StartCoroutine([](engine::Ref<engine::AudioSource> s, float after) -> engine::Routine {
    co_await engine::Wait::Seconds(after);
    if (engine::AudioSource* a = s.get()) a->Stop();
  }(audioSource, timer));
}

bool IOPlate::IsEatingSoundPlaying() const {
  const engine::AudioSource* s = audioSource.get();
  return s && s->isPlaying();
}

void IOPlate::DetachPet() { pet_ = nullptr; }

void IOPlate::OnSelected() {
  pet_ = nullptr;
  IOStack::OnSelected();
}

// --- washing ----------------------------------------------------------------------------

bool IOPlate::OnHoverEnter(Core::IEntity* interactor) {
  auto* tap = dynamic_cast<IOWaterTap*>(interactor);
  if (!tap || !tap->IsRunning()) return IOStack::OnHoverEnter(interactor);
  // The effect is made on first need; if that fails, `foamEffect` stays empty and the next hover
  // tries again.
  if (!foamEffect) SetParticleEffect();
  if (engine::ParticleSystem* fx = foamEffect.get()) fx->Play();
  return true;
}

void IOPlate::OnHoverExit(Core::IEntity* interactor) {
  if (dynamic_cast<IOWaterTap*>(interactor))
    if (engine::ParticleSystem* fx = foamEffect.get()) fx->Stop();
  IOStack::OnHoverExit(interactor);
}

bool IOPlate::IsFoaming() const {
  const engine::ParticleSystem* fx = foamEffect.get();
  return fx && fx->isPlaying();
}

void IOPlate::SetParticleEffect() {
  GameManager* game = GameManager::GetOrCreate();
  GameSceneDataScriptable* data = game ? game->GameSceneData() : nullptr;
  HoverDataScriptable* hover = data ? data->hoverDataScriptable.get() : nullptr;
  if (!hover) return;
  const auto effects = hover->GetInteractorVfxData(Core::ID::SIMPLE_PLATE);
  auto it = effects.find(Core::ID::WATERTAP);
  if (it == effects.end() || !it->second) return;
  engine::ParticleSystem* fx = engine::Instantiate(it->second, transform());
  if (!fx) return;
  fx->transform()->SetLocalPosition(basePoint);
  foamEffect = fx;
}

// --- saving -----------------------------------------------------------------------------

nlohmann::json IOPlate::ToJSON(nlohmann::json node) {
  node = IOStack::ToJSON(std::move(node));
  // The base may return something other than an object, and writing a key needs one.
  if (!node.is_object()) node = nlohmann::json::object();
  nlohmann::json list = nlohmann::json::array();
  for (const auto& ref : eatables) {
    IOEatable* e = ref.get();
    if (!e || !e->isActiveAndEnabled()) continue;
    nlohmann::json record = e->ToJSON(nullptr);
    if (record.is_object() && !record.empty()) list.push_back(std::move(record));
  }
  // A dough on the plate is kept with it too (it is no food a pet eats).
  for (engine::Transform* t : transform()->children()) {
    auto* dough = t->gameObject()->GetComponent<Core::IObject>();
    if (!dough || dough->id != Core::ID::DOUGH || !dough->isActiveAndEnabled()) continue;
    nlohmann::json record = dough->ToJSON(nullptr);
    if (record.is_object() && !record.empty()) list.push_back(std::move(record));
  }
  Core::ChildRecords::AppendKept(this, list);
  // Replaces any value the base wrote under this key.
  node[kChildrenKey] = std::move(list);
  return node;
}

void IOPlate::FromJSON(const nlohmann::json& node) {
  IOStack::FromJSON(node);
  if (!node.is_object()) return;
  auto it = node.find(kChildrenKey);
  if (it == node.end()) return;
  if (!it->is_array()) {
    engine::Log::Warning(GetName() + ": its \"children\" is no list; the plate is left empty");
    return;
  }
  Core::ChildRecords::Restore(this, *it);
}

bool IOPlate::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  // Plates are restored through the stack, other things as attached child records.
  if (dynamic_cast<IOPlate*>(interactee)) return IOStack::HandleEntityOnSceneLoad(interactee, node);
  Core::ChildRecords::Attach(this, interactee, node);
  return true;
}

void IOPlate::SerializeFields(engine::Fields& f) {
  IOStack::SerializeFields(f);
  f("basePoint", basePoint);
  f("placeRandomly", placeRandomly);
  f.ref("petSlot", petSlot);
  f("timer", timer);
  f.ref("foamEffect", foamEffect);
}

}  // namespace Game::Props
