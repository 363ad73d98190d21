#pragma once
// The room's drone joystick, as the room sees it: made by the first drone of
// the room, owned by the room, and stepped once a frame after the objects.
namespace Core {

class IDroneController {
 public:
  virtual ~IDroneController() = default;
  // One frame of the joystick's slide in or out.
  virtual void UpdateDroneControllerPosition() = 0;
};

}  // namespace Core
