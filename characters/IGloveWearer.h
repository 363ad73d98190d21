#pragma once
// A character that wears gloves: a glove dropped on one of its hands is
// offered to the glove slot of that hand's side.
namespace Core {
class IObject;
}

namespace Game::inline Characters {

class IGloveWearer {
 public:
  virtual ~IGloveWearer() = default;
  // True when the glove was put on.
  virtual bool WearGloveFromHand(Core::IObject* glove, bool leftHand) = 0;
};

}  // namespace Game::Characters