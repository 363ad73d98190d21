/*
 * Passes hanging and taking on to the towel itself, ignoring objects of another type.
 */
#include "props/IETowelHanger.h"

#include "characters/wearables/wear/IOTowel.h"

namespace Game::inline Props {

// Goes by type and not by id; a null object fails the cast and is refused.
bool IETowelHanger::Accepts(Core::IObject* o) const {
  auto* towel = dynamic_cast<IOTowel*>(o);
  return towel && !towel->IsChildStackPresent();
}

void IETowelHanger::OnHang(Core::IObject* held) {
  if (auto* towel = dynamic_cast<IOTowel*>(held)) towel->HangBodyWear();
}

// Placing leads to the same hung state as hanging.
void IETowelHanger::OnPlaced(Core::IObject* held) { OnHang(held); }

void IETowelHanger::OnTaken(Core::IObject* held) {
  if (auto* towel = dynamic_cast<IOTowel*>(held)) towel->RemoveFromHanger();
}

}  // namespace Game::Props
