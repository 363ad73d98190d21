#pragma once
// What the tutorial's first steps need of a town map and its building popup.
// The town map's controllers live above the tutorial, so they implement
// these and the steps find them in the scene on screen.
#include "foundation/config/IslandNames.h"
#include "engine/ui/Signal.h"

namespace Core {
class IObject;
}

namespace Game::inline Foundation { struct BuildingData; }
namespace Game::inline Tutorial {


class ITutorialTownMap {
 public:
  virtual ~ITutorialTownMap() = default;

  // The building slot the tutorial points at, or null.
  virtual Core::IObject* TutorialSlot() const = 0;
  // Raised by that slot when tapped, before its own tap handling; null
  // without a slot.
  virtual engine::Signal<bool>* TutorialSlotTapped() = 0;
  // The first building of that island, or null.
  virtual Core::IObject* SelectionItem(IslandNames island) const = 0;
  // Zooms in as the play button does, so the buildings take taps.
  virtual void EnterPlayMode() = 0;
  // Only the tutorial slot stays touchable.
  virtual void SetPlusModeActiveForTutorial() = 0;
  // Only the buildings of that island stay touchable.
  virtual void SetApartmentActiveForTutorial(IslandNames island) = 0;

  // The town map of the scene on screen, or null.
  static ITutorialTownMap* Find();
};

class ITutorialBuildingPopup {
 public:
  virtual ~ITutorialBuildingPopup() = default;
  // Raised with the building the child picked and whether it is kept.
  virtual engine::Signal<const BuildingData&, bool>& BuildingSelected() = 0;
};

}  // namespace Game::Tutorial