/*
 * Shows a random reading for whatever is put on the scale, picked from a range that depends on its
 * kind. Show is the single place that changes the reading, keeping the stored text and the digit
 * sprites in step.
 */
#include "hospital/IEWeightMachine.h"

#include "characters/PetBehaviour.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimple.h"

namespace Game::inline Hospital {

void IEWeightMachine::Init() {
  IECounterStandingSurface::Init();
  // Passes the stored text back to itself, which is harmless and draws the starting digits.
  Show(reading_);
}

bool IEWeightMachine::OnHandleInteractee(Core::IObject* interactee) {
  if (!IECounterStandingSurface::OnHandleInteractee(interactee)) return false;
  // The first matching kind wins, and an accepted object of no listed kind leaves the display
  // unchanged. The + 1 makes up for Range leaving out its upper bound, so a pet can read 49.
  if (dynamic_cast<PetBehaviour*>(interactee)) {
    Show(std::to_string(engine::Random::Range(kPetMin, kPetMax + 1)));
  } else if (interactee->id == Core::ID::CHARACTER) {
    Show(std::to_string(engine::Random::Range(kAdultMin, kAdultMax + 1)));
  } else if (dynamic_cast<IOSimple*>(interactee)) {
    Show(std::to_string(engine::Random::Range(kSimpleMin, kSimpleMax + 1)));
  }
  return true;
}

void IEWeightMachine::OnChildRemoved(Core::IEntity* child) {
  IECounterStandingSurface::OnChildRemoved(child);
  Show(kEmptyReading);
}

void IEWeightMachine::Show(const std::string& text) {
  reading_ = text;
  // Right-aligned onto the digits.
  const size_t n = textMeshPro.size();
  for (size_t i = 0; i < n; ++i) {
    engine::SpriteRenderer* r = textMeshPro[i].get();
    if (!r) continue;
    const size_t fromRight = n - 1 - i;
    // With three digits and "47", the first finds no character and is hidden, the second shows 4
    // and the third 7. Text longer than the display loses its leftmost characters.
    const int digit = fromRight < text.size() ? text[text.size() - 1 - fromRight] - '0' : -1;
    const bool shown = digit >= 0 && digit <= 9 && static_cast<size_t>(digit) < digitSprites.size();
    r->SetEnabled(shown);
    if (shown) r->SetSprite(digitSprites[static_cast<size_t>(digit)]);
  }
}

void IEWeightMachine::SerializeFields(engine::Fields& f) {
  IECounterStandingSurface::SerializeFields(f);
  f.refs("textMeshPro", textMeshPro);
  f.assets("digitSprites", digitSprites);
}

}  // namespace Game::Hospital
