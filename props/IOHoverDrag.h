#pragma once
// A drag tool that changes what it is held over. It hovers only entities of
// kind `interactorID`; when such a hover starts or ends, the entity hears
// "HoverEnterDetected" / "HoverExitDetected" by name (hover-reactive objects
// answer them; the tool needs no knowledge of their classes).
#include "objects/IOSimple.h"

namespace Game {

class IOHoverDrag : public IOSimple {
  ENGINE_COMPONENT(IOHoverDrag)
 public:
  // Authored: the tool's own kind and the kind it works on.
  int selfID = Core::ID::SIMPLE;
  int interactorID = Core::ID::EMPTY;
  // Off: the tool can be put down only on its own target kind.
  bool canInteractWithRegularElements = true;

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
