#pragma once
// A movable simple object that carries entities of its own (a chair on a
// cart, say). Only what chairs and surfaces ask of it is here: the flag
// that lets tables and chairs take it, and the hand / chair rule of its
// release filter. Carrying, saving and restoring its entities come with the
// grouped-furniture work.
#include "core/IObject.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimple.h"

namespace Game {

class IOSimpleAdvanced : public IOSimple {
  ENGINE_COMPONENT(IOSimpleAdvanced)
 public:
  // Chairs, containers, shelves and table tops take it.
  bool isHandleByTable = false;
  // Character hands may hold it.
  bool isHandleCharacter = false;

  void Init() override {
    IOSimple::Init();
    onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND, Core::ID::CHAIR});
    if (isHandleCharacter) onReleaseFilter.AddInteractors({Core::ID::CHARACTER_HAND});
  }

  void SerializeFields(engine::Fields& f) override {
    IOSimple::SerializeFields(f);
    f("isHandleByTable", isHandleByTable);
    f("isHandleCharacter", isHandleCharacter);
  }
};

}  // namespace Game
