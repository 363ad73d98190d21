/*
 * Hides the wearer's hair once a hat has finished gliding on, and shows it again when the hat
 * comes off. HairOf finds hair only on a CharacterBehaviour, so for other wearers both steps do
 * nothing.
 */
#include "characters/wearables/wear/HeadWearHandler.h"

#include "characters/CharacterBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "characters/wearables/skin/HairHandler.h"

namespace Game::inline Characters {

namespace {
HairHandler* HairOf(PaletteObject* owner) {
  auto* adult = dynamic_cast<CharacterBehaviour*>(owner);
  return adult ? &adult->skinData.hairHandler : nullptr;
}
}  // namespace

SlotWearHandler::SlotStyle HeadWearHandler::Style() const {
  SlotStyle s;
  s.clearAnchorOnInit = true;
  s.dropOldOnlyWithOwner = true;
  return s;
}

std::optional<Core::LerpFunction> HeadWearHandler::WearCurve(IOSimple* item) {
  Core::LerpFunction lf = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f);
  // The callback runs after this method has returned, so it holds Refs and tests what they give
  // before using it.
  engine::Ref<PaletteObject> owner = character.get();
  engine::Ref<IOSimple> hat = item;
  lf.OnFinish = [owner, hat](Core::IObject*) {
    auto* h = dynamic_cast<HeadWear*>(hat.get());
    HairHandler* hair = HairOf(owner.get());
    // Only while it is still this owner's hat.
    if (h && hair && h->Parent() == owner.get()) hair->HideHair(h->hideFrontHair, h->hideBackHair);
  };
  return lf;
}

IOSimple* HeadWearHandler::MakeLive(IOSimple* pending) {
  // An empty customised GUID marks a plain hat, which takes the generic way.
  if (pending->CustomizedGuid().empty()) return SlotWearHandler::MakeLive(pending);
  // A user-made hat is already live: move that one under the room.
  Core::InteractiveSystem* room = character ? character->ISystem() : nullptr;
  pending->transform()->SetParent(room ? room->transform() : nullptr, true);
  pending->gameObject()->SetActive(true);
  return pending;
}

void HeadWearHandler::OnTakenOff(IOSimple*) {
  // Unhides without asking what the hat had hidden, so no record of its flags is needed.
  if (HairHandler* hair = HairOf(character.get())) hair->UnHideHair();
}

}  // namespace Game::Characters
