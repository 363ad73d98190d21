#pragma once
// A cupboard door. A touch on it goes to what lies behind it; only taps
// reach it. Hung on a wall, it hands a falling object to a wall below its
// ledge. Door baskets and door shelves behind it follow its taps.
#include "objects/IBasketDoor.h"
#include "objects/IOCupboardFront.h"
#include "objects/SimpleLight.h"

namespace Game::inline Objects {

class IODoor : public IOCupboardFront, public IBasketDoor {
  ENGINE_COMPONENT(IODoor)
 public:
  // The lights inside the cupboard; they are off when the room opens.
  std::vector<engine::Ref<SimpleLight>> lights;

  void Init() override;
  void TurnOnLights();
  void TurnOffLights();

  // True when `e` lies strictly inside the door's bounds.
  bool IsOverlappingEntity(Core::IEntity* e);

  bool IsDoorOpen() const override { return currentState == 1; }
  Core::IEntity* DoorEntity() override { return this; }

 protected:
  void SerializeFields(engine::Fields& f) override;
  bool HandOnBelow(Core::IObject* interactee, float ledgeY) override;
  void RaiseTapped() override { DoorTapped.Invoke(this); }
};

}  // namespace Game::Objects