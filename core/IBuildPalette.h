#pragma once
// The build palette as the object kinds see it: it gets out of the way while
// an object is dragged over it, and comes back when the object is let go.

namespace Core {

class IBuildPalette {
 public:
  virtual ~IBuildPalette() = default;
  // Hides the palette while it is showing; the child's choice stays.
  virtual void MakeRoomForDrag() = 0;
  // Shows the palette again when the child last chose it shown.
  virtual void ReturnAfterDrag() = 0;
};

}  // namespace Core
