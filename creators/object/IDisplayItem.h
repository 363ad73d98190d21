#pragma once
// A look a room stand gives the design it shows, beside the stand itself.
namespace Core {
class IObject;
}

namespace Game::inline Creators {

class IDisplayItem {
 public:
  virtual ~IDisplayItem() = default;
  // Remembers the stand's empty look.
  virtual void Init() = 0;
  // The stand shows this design.
  virtual void SetItemOnDisplay(Core::IObject* item) = 0;
  // The stand is empty again.
  virtual void ResetDisplayItem() = 0;
};

}  // namespace Game::inline Creators
