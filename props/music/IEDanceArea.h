#pragma once
// A floor zone in front of the music: an adult let go over it is handed to
// the room's music controller, which makes it dance or idle by the volume,
// and the zone's lamp comes on. The drop goes on to the floor below.
#include "core/IEntity.h"

namespace Game::inline Objects { class IOLightTap; }
namespace Game::inline Props {

class IOMusicDanceController;

class IEDanceArea : public Core::IEntity {
  ENGINE_COMPONENT(IEDanceArea)
 public:
  engine::Ref<IOMusicDanceController> danceController;
  engine::Ref<IOLightTap> lightTap;

  void Init() override;
  // Always false.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props