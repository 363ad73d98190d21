/*
 * Fills the new-born's suit slot and copies the suit's shirt sprite onto the body. Init resolves
 * the authored or default suit into a live item and passes it to Apply, which also serves later
 * changes of suit.
 */
#include "characters/wearables/wear/NewBornBabyWearHandler.h"

#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/NewBornBabyWear.h"

namespace Game::inline Characters {

void NewBornBabyWearHandler::Init(PaletteObject* owner) {
  // A live suit is already worn, so only the owner is set up again.
  if (current && !IsPending()) return ReInit(owner);
  character = owner;
  EnsureDefault();
  if (!current) {
    const std::string message = "NewBornBabyWear is missing in " + (owner ? owner->GetName() : std::string("?"));
    engine::Log::Error(message);
    throw std::runtime_error(message);
  }
  IOSimple* suit = MakeLive(current.get());
  // Emptied first, so that Apply does not take the reference just resolved for an old suit and
  // drop it.
  current = nullptr;
  ClearPending();
  if (!suit) return;
  suit->SetISystem(owner ? owner->ISystem() : nullptr);
  Apply(suit);
}

bool NewBornBabyWearHandler::Apply(IOSimple* suit) {
  if (!suit) return false;
  PaletteObject* owner = character.get();
  // Putting on the same suit again drops nothing, and a pending reference is not treated as a worn
  // item.
  if (IOSimple* old = current.get(); old && old != suit && !IsPending()) {
    current = nullptr;
    LetGo(old, owner ? owner->Position() : old->Position(), false);
  }
  if (auto* s = dynamic_cast<NewBornBabyWear*>(suit)) Show(shirt, s->shirt);
  Keep(suit);
  return true;
}

void NewBornBabyWearHandler::SerializeFields(engine::Fields& f) {
  SpriteCopyWearHandler::SerializeFields(f);
  f.ref("shirt", shirt);
}

}  // namespace Game::Characters
