#pragma once
// A mouth that food and drink hover over: it opens for them and closes when
// they move away. Implemented by the characters' mouths.
namespace Core {
class IObject;
}

namespace Game::inline Objects {

class IMouth {
 public:
  virtual ~IMouth() = default;
  // Something edible started hovering over the mouth.
  virtual void OpenMouth(Core::IObject* eatable) = 0;
  // It stopped hovering (or is about to be handed over).
  virtual void CloseMouth(Core::IObject* eatable) = 0;
  // A drink was brought to the mouth: it answers a thirst.
  virtual void OfferDrink(Core::IObject* /*drink*/) {}
};

}  // namespace Game::Objects