/*
 * Fits the shared slot behaviour to masks through overridden hooks: Style sets the options,
 * WornLocalPosition the offset, and OnWorn and OnTakenOff the look. An item that is not a MaskWear
 * sits at offset zero and keeps its sprite.
 */
#include "characters/wearables/wear/MaskWearHandler.h"

#include "characters/wearables/wear/MaskWear.h"

namespace Game::inline Characters {

namespace {
constexpr int kOxygenMaskThought = 29;
}

SlotWearHandler::SlotStyle MaskWearHandler::Style() const {
  SlotStyle s;
  s.clearAnchorOnInit = true;
  s.dropOldOnlyWithOwner = true;
  s.easeScale = false;
  return s;
}

engine::Vector3 MaskWearHandler::WornLocalPosition(IOSimple* item) const {
  auto* mask = dynamic_cast<MaskWear*>(item);
  return {0, mask ? mask->height : 0.0f, 0};
}

void MaskWearHandler::OnWorn(IOSimple* item) {
  auto* mask = dynamic_cast<MaskWear*>(item);
  if (!mask) return;
  mask->AppliedState();
  // Checked here and not through the style's thought, because it depends on which mask is worn.
  if (mask->IsOxygenMask()) CheckThought(kOxygenMaskThought);
}

void MaskWearHandler::OnTakenOff(IOSimple* item) {
  if (auto* mask = dynamic_cast<MaskWear*>(item)) mask->UnappliedState();
}

}  // namespace Game::Characters
