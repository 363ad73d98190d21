#pragma once
// A tappable object that scales a popup in (with its backdrop); the closer,
// pressed, scales it back out and then hides itself. Each snaps to its end
// once it is 55% (opening) or 25% (closing) of its duration in.
#include "app/navigation/TapOnlyObject.h"

namespace Game::inline App {

class CustomSelectionScreenPopup : public TapOnlyObject {
  ENGINE_COMPONENT(CustomSelectionScreenPopup)
 public:
  static constexpr float kSnapAt = 0.55f;

  engine::Ref<engine::SceneObject> popUp, popUpBg;
  float popupDuration = 2;
  float popupTimer = 0;
  bool isPopping = false;
  engine::RoutineHandle coroutine;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

class CustomSelectionScreenPopupClose : public TapOnlyObject {
  ENGINE_COMPONENT(CustomSelectionScreenPopupClose)
 public:
  static constexpr float kSnapAt = 0.25f;

  engine::Ref<engine::SceneObject> popUp;
  float popupDuration = 2;
  float popupTimer = 0;
  bool isPopping = false;
  engine::RoutineHandle coroutine;

  void Init() override;
  // Starts the closing; the pointer goes on to what lies below.
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App