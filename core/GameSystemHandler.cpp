#include "core/GameSystemHandler.h"

#include "core/IEntity.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"

namespace Core {

engine::Vector3 GameSystemHandler::UpdateCamera(engine::Vector3 cameraPosition) {
  float x = cameraPosition.x;
  if (iSystem && iSystem->scrollingListner) x = iSystem->scrollingListner->camPosition.x;
  return {x, cameraPosition.y, -50.0f};
}

void GameSystemHandler::InitIEntity(IEntity* iEntity) {
  if (iEntity) iEntity->InitInPlayMode();
}

}  // namespace Core
