/*
 * Keeps a hanging group inside the view and the scrolling area. Init works out the sideways limits
 * once, while OnPositionUpdate refreshes the vertical ones from the camera on each call and then
 * clamps. OnHandleInteractor uses the latest yMax as the height to spring back to.
 */
#include "objects/IOCeilingMountWrapper.h"

#include <algorithm>

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game::inline Objects {

void IOCeilingMountWrapper::Init() {
  IOWrapper::Init();
  // Never dropped on a wall.
  onReleaseFilter.RemoveInteractors({Core::ID::WALL});
  yMin = -15;
  Core::InteractiveSystem* room = ISystem();
  // The scrolling area reaches half a view beyond the camera's limits.
  Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  if (layer && MainCollider() && layer->RightLimit() >= layer->LeftLimit()) {
    const float halfView = room->cameraSize.x / 2;
    leftLimit = PositionAfterSettingLeft(layer->LeftLimit() - halfView).x;
    // The right limit is never less than the left, as std::clamp requires; a group wider than the
    // area is pinned at leftLimit.
    rightLimit = std::max(leftLimit, PositionAfterSettingRight(layer->RightLimit() + halfView).x);
  }
  _VerticalRange = MainCollider() ? Height() / 2 : 1;
}

engine::Vector3 IOCeilingMountWrapper::OnPositionUpdate(engine::Vector3 p) {
  Core::InteractiveSystem* room = ISystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (IsRemovedFromPalette && cam && MainCollider()) {
    const float camY = cam->transform()->position().y;
    const float half = cam->orthographicSize();
    yMax = PositionAfterSettingTop(camY + half).y;
    yMin = PositionAfterSettingBottom(camY - half).y;
  }
  p.x = std::clamp(p.x, leftLimit, rightLimit);
  p.z = kHangZ;
  // Only the upper side has slack: with yMin -4, yMax 4 and a range of 1, y 4.8 stays, y 6 becomes
  // 5 and y -6 becomes -4.
  if (p.y < yMin) p.y = yMin;
  else if (p.y > yMax + _VerticalRange) p.y = yMax + _VerticalRange;
  if (room && !room->OnlyPlayMode()) MakeRoomForDrag(this);
  return p;
}

bool IOCeilingMountWrapper::OnHandleInteractor(Core::IEntity* interactor) {
  if (interactor && interactor->id != Core::ID::TRASH && LocalPosition().y < yMax) {
    const engine::Vector3 local = LocalPosition();
    SetLocalPosition({local.x, yMax, local.z});
    return true;
  }
  return IObject::OnHandleInteractor(interactor);
}

void IOCeilingMountWrapper::OnReleased() {
  // The group's release gives the palette back too.
  IOWrapper::OnReleased();
}

}  // namespace Game::Objects
