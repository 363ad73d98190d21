/*
 * Accepts decorations and fish bags for a decorative aquarium. The decoration work, from shrinking
 * to saving and loading, goes to the static helpers of IEFishTank with this aquarium as the
 * holder.
 */
#include "props/aquarium/IOAquarium.h"

#include "engine/scene/Fields.h"
#include "props/aquarium/Fish.h"
#include "props/aquarium/FishBag.h"
#include "props/aquarium/IEFishTank.h"

namespace Game::inline Props {

void IOAquarium::Init() {
  IObject::Init();
  id = Core::ID::AQUARIUM;
  isStatic = true;
}

bool IOAquarium::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  if (interactee->MergeId == Core::ID::MergeID::AQUARIUMOBJECTS) {
    // No sand is passed, so a decoration shrinks where it was let go and does not sink.
    IEFishTank::TakeDecoration(this, interactee, sound);
    return true;
  }
  // The bag is accepted and left as it is; its fish is not taken out, as a tank would do. A small
  // aquarium refuses it.
  return dynamic_cast<FishBag*>(interactee) && !smallTank;
}

void IOAquarium::OnChildRemoved(Core::IEntity* child) {
  IEFishTank::ReleaseDecoration(child);
  IObject::OnChildRemoved(child);
}

nlohmann::json IOAquarium::ToJSON(nlohmann::json node) {
  return IEFishTank::WriteDecorations(this, IObject::ToJSON(std::move(node)));
}

void IOAquarium::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  IEFishTank::ReadDecorations(this, node);
}

bool IOAquarium::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  IEFishTank::PlaceDecoration(this, interactee, node);
  return true;
}

void IOAquarium::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.refs("fishList", fishList);
  f("smallTank", smallTank);
  f("sound", sound);
}

}  // namespace Game::Props
