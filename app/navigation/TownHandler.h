#pragma once
// The town hub: its buttons open the custom town, the ready-made town or the
// character creator. A town opens as the town selection scene with the
// town's storage slot in its configuration.
#include <array>
#include <string>
#include <vector>

#include "core/IEntity.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Game::inline App {

class TownHandler : public Core::IEntity {
  ENGINE_COMPONENT(TownHandler)
 public:
  static constexpr const char* kTownSelectionScene = "TownHandlerSelection";
  static constexpr float kLayoutHeight = 1152;

  // Lay out townButtons (true), or size the hub's own layout rectangle.
  bool setButtonTransform = true;
  std::vector<engine::Ref<engine::Transform>> townButtons;
  // Gap between buttons and at the ends, world units.
  float spacing = 1;
  // Width of one button at scale one, world units.
  float buttonSize = 8;
  std::string sceneName = kTownSelectionScene;
  // [custom town, ready-made town]; set at Init.
  std::array<std::string, 2> slotIDs;
  engine::Ref<engine::Text> playText, buildText, ccText;

  // 0 the custom town, 1 the ready-made town.
  void LoadTown(int i);
  void LoadCc();
  // Opens a selection scene in the slot of the scene now open.
  void LoadSceneSelection(const std::string& selectionScene);
  // Places the buttons for a camera this many world units wide.
  void LayOut(float cameraWidth);

  void Init() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App