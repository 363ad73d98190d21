/*
 * Takes in what is let go on the tank: decorations are shrunk and become children, while a fish
 * bag gives up its fish and is destroyed. The fishes list is how taps and food reach the fish, so
 * a newcomer has to be added to it. Decorations are written to JSON with the tank and read back
 * with it, and a loaded one is placed at its tank scale at once, without a tween. The static
 * helpers take the holder as an argument so that another kind of container can use them.
 */
#include "props/aquarium/IEFishTank.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "core/ChildRecords.h"
#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "props/aquarium/Fish.h"
#include "props/aquarium/FishBag.h"

namespace Game::inline Props {

void IEFishTank::Init() {
  IObject::Init();
  id = Core::ID::FISHTANK;
  isStatic = true;
}

void IEFishTank::TakeDecoration(Core::IEntity* holder, Core::IObject* decoration, const std::string& sound,
                                const engine::Transform* sand) {
  // Its height under the pivot once shrunk, to stand it on the sand.
  const float scaleNow = decoration->transform()->lossyScale().y;
  // Measured before the shrinking starts, then scaled to the final size: a pivot 0.4 above the
  // bottom at scale 1 will be 0.4 * 0.5 = 0.2 above it, so with sand at y -1 the pivot goes to
  // -0.8. A scale near zero skips the division and leaves the distance as it is.
  const float below = (decoration->Position().y - decoration->Bottom()) *
                      (scaleNow > 1e-4f ? kDecorationScale / scaleNow : 1.0f);
  engine::DOScale(decoration->transform(), kDecorationScale, kDecorationTime)->SetEase(engine::Ease::OutBack);
  decoration->SetParent(holder, nullptr);
  if (sand) {
    // Just the height changes; x and z stay where the decoration was let go.
    engine::Vector3 on = decoration->Position();
    on.y = sand->position().y + below;
    engine::DOMove(decoration->transform(), on, kDecorationTime)->SetEase(engine::Ease::OutQuad);
  }
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !sound.empty()) sounds->PlayOneShot(sound, 1.0f);
}

void IEFishTank::ReleaseDecoration(Core::IEntity* child) {
  if (!child) return;
  // Undoes the shrinking of TakeDecoration by growing the child back to scale 1 as it leaves.
  engine::DOScale(child->transform(), 1.0f, kLeaveTime)->SetEase(engine::Ease::InBack);
}

nlohmann::json IEFishTank::WriteDecorations(Core::IEntity* holder, nlohmann::json node) {
  nlohmann::json list = Core::ChildRecords::Write(holder->transform());
  // With no children the node is returned untouched, so an empty tank gets no "children" key from
  // here.
  if (!list.is_array() || list.empty()) return node;
  // A string key can be set only on a JSON object, so a node of another kind is replaced by an
  // empty object first.
  if (!node.is_object()) node = nlohmann::json::object();
  node[kChildrenKey] = std::move(list);
  return node;
}

void IEFishTank::ReadDecorations(Core::IEntity* holder, const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto it = node.find(kChildrenKey);
  // A missing key is normal, as an empty tank writes none, and passes without a warning, unlike a
  // value of the wrong type.
  if (it == node.end()) return;
  if (!it->is_array()) {
    engine::Log::Warning(holder->GetName() + ": its \"children\" is no list; no decorations come back");
    return;
  }
  Core::ChildRecords::Restore(holder, *it);
}

void IEFishTank::PlaceDecoration(Core::IEntity* holder, Core::IObject* decoration, const nlohmann::json& node) {
  Core::ChildRecords::Attach(holder, decoration, node);
  decoration->SetLocalScale({kDecorationScale, kDecorationScale, 1});
}

nlohmann::json IEFishTank::ToJSON(nlohmann::json node) {
  return WriteDecorations(this, IObject::ToJSON(std::move(node)));
}

void IEFishTank::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  ReadDecorations(this, node);
}

bool IEFishTank::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  PlaceDecoration(this, interactee, node);
  return true;
}

bool IEFishTank::OnHandleInteractee(Core::IObject* interactee) {
  // The lowest point of the object must not be under that of the tank: with the tank's bottom at
  // -2.0, an object reaching down to -2.1 is refused.
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  if (interactee->MergeId == Core::ID::MergeID::AQUARIUMOBJECTS) {
    TakeDecoration(this, interactee, fishHandleSound, sandLine.get());
    return true;
  }
  auto* bag = dynamic_cast<FishBag*>(interactee);
  // This comes after the decoration branch, so a small tank still takes decorations.
  if (!bag || smallTank) return false;
  Fish* fish = bag->fish.get();
  if (!fish) {
    engine::Log::Warning(bag->GetName() + ": the bag holds no fish");
    return false;
  }
  if (engine::ParticleSystem* splash = waterSplashEffect.get()) {
    splash->transform()->SetPosition(fish->Position());
    splash->Play();
  }
  // The fish moves under the tank before the bag is destroyed, so that it does not go with the
  // bag's object. Its limits and speed are set before Move is called.
  fish->transform()->SetParent(transform(), true);
  fish->fishTank = this;
  fish->SetLimits(leftLimit, rightLimit);
  fish->movingSpeed = engine::Random::Range(kNewFishFastest, kNewFishSlowest);
  fishes.emplace_back(fish);
  fish->Move();
  bag->DisableInteraction();
  engine::Destroy(bag->gameObject());
  return true;
}

void IEFishTank::OnChildRemoved(Core::IEntity* child) {
  ReleaseDecoration(child);
  IObject::OnChildRemoved(child);
}

bool IEFishTank::OnTap(engine::Vector2, int) {
  for (const auto& ref : fishes)
    if (Fish* f = ref.get()) f->ChangeSpeedForFewSeconds();
  return true;
}

void IEFishTank::FoodDistributionStart(float x) {
  if (engine::ParticleSystem* fx = foodVfx.get()) {
    const engine::Vector3 p = fx->transform()->position();
    // The particles are held between the tank's sides: with sides at -3 and 3, food at 4 falls at
    // 3. The effect's own height and depth are kept, and the fish below are given x as it came.
    fx->transform()->SetPosition({std::clamp(x, Left(), Right()), p.y, p.z});
    fx->Play();
  }
  for (const auto& ref : fishes)
    if (Fish* f = ref.get()) f->StartEatingFood(x);
}

void IEFishTank::FoodDistributionEnd() {
  if (engine::ParticleSystem* fx = foodVfx.get()) fx->Stop();
  for (const auto& ref : fishes)
    if (Fish* f = ref.get()) f->StopEatingFood();
}

void IEFishTank::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.refs("fishes", fishes);
  f.ref("foodVfx", foodVfx);
  f("smallTank", smallTank);
  f("leftLimit", leftLimit);
  f("rightLimit", rightLimit);
  f("fishHandleSound", fishHandleSound);
  f.ref("waterSplashEffect", waterSplashEffect);
  f.ref("sandLine", sandLine);
}

}  // namespace Game::Props
