#pragma once
// A secret compartment opened by pressing its buttons in the right order.
// Each right press lights its button; a wrong one turns every light red and,
// a second later, starts the sequence over. Once open it stays open.
#include <string>
#include <vector>

#include "core/IObject.h"
#include "objects/IOAnimatedDoor.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Hospital {


class IOSecretDoor : public Core::IObject {
  ENGINE_COMPONENT(IOSecretDoor)
 public:
  static constexpr float kWrongDelay = 0.1f;
  static constexpr float kRedTime = 0.2f;
  static constexpr float kResetDelay = 1.0f;

  // --- authored ---
  engine::Ref<IOAnimatedDoor> door;
  // Button numbers in the order that opens it.
  std::vector<int> sequencePattern;
  std::vector<engine::Ref<engine::SceneObject>> highlightedSprite;
  std::string btnSound;

  // --- state ---
  int sequenceCount = 0;
  int currentIndex = 0;
  int sequenceNo = -1;
  bool isDoorOpened = false;

  void Init() override;
  // Bound to each button with its number; called before HighlightObject.
  void ButtonPressed(int number);
  // Bound to each button with its own light.
  void HighlightObject(engine::SceneObject* highlight);
  // From a button's event, "ButtonPressed" with its number: the press, then
  // that button's own light (numbers count from 1 along highlightedSprite).
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine WrongPress();
  void Open();
  void PaintHighlights(bool shown, engine::Color c, float seconds);
  bool lastPressRight_ = false;
  engine::RoutineHandle wrong_;
};

}  // namespace Game::Hospital
