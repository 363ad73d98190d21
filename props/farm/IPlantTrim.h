#pragma once
// Something that can be cut back a frame at a time.

namespace Game::inline Props {

class IPlantTrim {
 public:
  virtual ~IPlantTrim() = default;
  // One frame of shrinking; true once it is cut right back.
  virtual bool Trim() = 0;
};

}  // namespace Game::Props