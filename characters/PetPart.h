#pragma once
// A part of a pet that takes part in drops on its own (its mouth). It
// belongs to the pet but keeps (or finds) its own room.
#include "core/IEntity.h"

namespace Game::inline Characters {

class PaletteObject;

class PetPart : public Core::IEntity {
 public:
  engine::Ref<PaletteObject> pet;

  void Init() override {}
  // Binds the owner and joins its own room again (else the current one).
  virtual void ReInitialize(PaletteObject* owner);
};

}  // namespace Game::Characters