/*
 * Answers the "DoAction" message by raising the serialized event with the component's own name,
 * and hands other messages to the base component.
 */
#include "hospital/PointerEventAction.h"

#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

bool PointerEventAction::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "DoAction") return engine::Component::ReceiveMessage(method, arg);
  DoAction();
  return true;
}

void PointerEventAction::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  pointerEvent.Serialize(f, "pointerEvent");
}

}  // namespace Game::Hospital
