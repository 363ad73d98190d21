#pragma once
// A control that reports clicks. Scenes can wire one without code:
//   {"type": "Button", "sendMessage": {"target": 12, "method": "OpenDoor"}}
// calls SendMessage("OpenDoor") on object 12 after the onClick listeners
// (on the button's own object when "target" is left out).
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)
 public:
  Signal<> onClick;

  // The authored message: sent to `target` on every click (null: none).
  SceneObject* messageTarget() const { return messageTarget_.get(); }
  const std::string& messageMethod() const { return messageMethod_; }
  void SetMessage(SceneObject* target, const std::string& method, const std::string& parameter = "");

  // Clicks the button as a pointer would (when interactable).
  void Press();

  void OnPointerClick(PointerEventData& e) override;
  void SerializeFields(Fields& f) override;

 private:
  Ref<SceneObject> messageTarget_;
  std::string messageMethod_;
  std::string messageParameter_;
};

}  // namespace engine
