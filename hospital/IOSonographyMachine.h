#pragma once
// The sonography cart: a sick adult stepping on its standing place starts
// the treatment game on its screen that matches the complaint (the pain
// laser, the virus taps, the acidity test, the waiting screen); anyone else
// sees the all-normal panel. Stepping off resets and hides the game.
#include <vector>

#include "core/IObject.h"

namespace engine {
class SceneObject;
}

namespace Core {
class IECounterStandingSurface;
}

namespace Game::inline Hospital {

class IOMachine;

class IOSonographyMachine : public Core::IObject {
  ENGINE_COMPONENT(IOSonographyMachine)
 public:
  // --- authored ---
  std::vector<engine::Ref<IOMachine>> machines;
  engine::Ref<engine::SceneObject> allNormalPanel;
  engine::Ref<Core::IECounterStandingSurface> standingSurface;

  // --- state ---
  engine::Ref<IOMachine> _currentMachine;

  void Init() override;
  void OnCharacterArrived(Core::IObject* arrived);
  void OnCharacterLeft(Core::IObject* left);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
