#pragma once
// The X-ray cabinet: a character stepping on its standing place switches it
// on and shows the picture; a tap (or its print button) slides a sheet out
// of the slot with the picture the camera saw. One sheet at a time: once it
// is taken out the cabinet may print another.
#include <string>

#include "core/IObject.h"
#include "engine/tween/Ease.h"

namespace engine {
class SceneObject;
}

namespace Core {
class IECounterStandingSurface;
}

namespace Game::inline Props { class ClampedDraggableObject; }
namespace Game::inline Hospital {


class IOXRayMachine : public Core::IObject {
  ENGINE_COMPONENT(IOXRayMachine)
 public:
  // The sheet's own picture: the child of this name on the sheet.
  static constexpr const char* kSheetPictureName = "XrayRenderer";

  // --- authored ---
  engine::Ref<Core::IECounterStandingSurface> standingSurface;
  engine::Ref<engine::SceneObject> xRayDisplay, slot, cameraSceneNode, xrayRenderer;
  // GUID of the sheet's template.
  std::string xRayPrefab;
  engine::Ref<ClampedDraggableObject> draggableObject;
  float lerpTime = 0.5f;
  // Local points of the machine the sheet slides between.
  engine::Vector3 startPoint, endPoint;
  engine::Ease easeType = engine::Ease::InBack;
  std::string sound;

  // --- state ---
  bool _isMachineOn = false;
  engine::Ref<Core::IObject> _child;

  void Init() override;
  // Prints a sheet when the machine is on and holds none.
  void OnButtonPress();
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void OnChildRemoved(Core::IEntity* child) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void TurnOn(bool on);
};

}  // namespace Game::Hospital
