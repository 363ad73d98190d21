/*
 * Reacts to what the scoop is held over, with child as the one record of whether it carries a
 * ball. Hovering a tub goes to Dip, which replaces the ball; a glass or cone goes to Serve, which
 * hands it over; a mouth consumes it. Whatever takes the ball clears child, so the scoop can be
 * dipped again at once.
 */
#include "hospital/IOScoop.h"

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/IOIceCreamTub.h"
#include "objects/IMouth.h"
#include "objects/IOBasket.h"
#include "objects/IOEatable.h"

namespace Game::inline Hospital {

void IOIceCreamTub::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("iceCreamPrefab", iceCreamPrefab);
}

void IOScoop::Init() {
  IOSimple::Init();
  id = Core::ID::SCOOP;
  // The mouth too: the scoop feeds a character straight from it.
  onReleaseFilter.AddInteractors({Core::ID::ICECREAMTUB, Core::ID::GLASS, Core::ID::EATABLE, Core::ID::CHARACTER_MOUTH});
}

bool IOScoop::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor) return IOSimple::OnHoverEnter(interactor);
  // The mouth is tested first, and both its type and its id must match. An empty scoop leaves the
  // mouth shut and falls back to the base behaviour.
  if (auto* mouth = dynamic_cast<IMouth*>(interactor); mouth && interactor->id == Core::ID::CHARACTER_MOUTH) {
    IOEatable* ball = child.get();
    if (!ball) return IOSimple::OnHoverEnter(interactor);
    mouth->OpenMouth(ball);
    // The ball stays in the scene for another second while it is eaten, but child is cleared now
    // so that it cannot be served or eaten twice.
    engine::Destroy(ball->gameObject(), kEatSeconds);
    child = nullptr;
    return true;
  }
  if (auto* tub = dynamic_cast<IOIceCreamTub*>(interactor)) return Dip(tub);
  IOEatable* ball = child.get();
  if (ball && interactor->id == Core::ID::GLASS) {
    // A glass whose parent is a basket is passed over and the ball stays on the scoop; a glass
    // with no parent gives a null cast and is served.
    if (!dynamic_cast<IOBasket*>(interactor->Parent())) Serve(interactor);
  } else if (ball && interactor->MergeId == Core::ID::MergeID::ICECREAMCONE) {
    Serve(interactor);
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool IOScoop::Dip(IOIceCreamTub* tub) {
  IOEatable* ball = child.get();
  // The same flavour again changes nothing.
  if (ball && ball->PrefabGuid() == tub->iceCreamPrefab) return false;
  Core::InteractiveSystem* room = ISystem();
  if (!room || tub->iceCreamPrefab.empty()) return false;
  // Searching the children, not just child, also removes a ball that is still being eaten and no
  // longer recorded there.
  for (IOEatable* old : GetComponentsInChildren<IOEatable>(true)) old->DestroySceneNode();
  child = nullptr;
  auto* made = dynamic_cast<IOEatable*>(room->GenerateIObject({{"guid", tub->iceCreamPrefab}, {"pos", Position()}}));
  if (!made) return false;
  made->SetParent(this, nullptr);
  made->MoveTo(placement, std::nullopt, true);
  made->SetIsStatic(true);
  child = made;
  return true;
}

void IOScoop::Serve(Core::IEntity* to) {
  IOEatable* ball = child.get();
  // The receiver may refuse. Then child is kept, no sound plays and the ball can be offered
  // elsewhere.
  if (!ball || !to->OnHandleInteractee(ball)) return;
  child = nullptr;
  if (!sound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sound, 1.0f);
}

void IOScoop::OnHoverExit(Core::IEntity* interactor) {
  // A dynamic_cast of a null interactor yields null, so the base class still gets its call in that
  // case.
  if (auto* mouth = dynamic_cast<IMouth*>(interactor); mouth && interactor->id == Core::ID::CHARACTER_MOUTH)
    mouth->CloseMouth(nullptr);
  IOSimple::OnHoverExit(interactor);
}

void IOScoop::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("placement", placement);
  f("sound", sound);
}

}  // namespace Game::Hospital
