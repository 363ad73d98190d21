#pragma once
// The data-reset gate after an incompatible update: when saves from an older
// build are found, it offers to erase them; a fresh install is marked current
// without asking.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game::inline Foundation {

class GameUpdater : public engine::Component {
  ENGINE_COMPONENT(GameUpdater)
 public:
  std::string resetKey = "reset_key";
  std::string resetValue = "v17";
  std::string resetInfo;
  std::string versionKey = "Version";
  float newAvailableVersion = 0;
  engine::Ref<engine::SceneObject> resetPanel;
  engine::Ref<engine::SceneObject> resetAnim;

  // The panel's confirm control: erases the files in the storage root.
  void ResetData();
  void CloseResetPanel();

  void Start() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine HideAnimLater();
};

// Bound to a control: opens "SelectionScreen" without a configuration.
class GM_Delegate : public engine::Component {
  ENGINE_COMPONENT(GM_Delegate)
 public:
  void Play();
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
};

// A marker with no behaviour.
class DebugBehaviour : public engine::Component {
  ENGINE_COMPONENT(DebugBehaviour)
};

}  // namespace Game::Foundation