#pragma once
// The base of things that change while a matching drag tool is held over
// them: the tool says when its hover starts and ends, and the reaction runs
// as a routine in between. The base reaction does nothing.
#include "core/IObject.h"

namespace Game::inline Objects {

class IOHoverModify : public Core::IObject {
  ENGINE_COMPONENT(IOHoverModify)
 public:
  // Authored: the kind the matching tool looks for.
  int selfID = Core::ID::EMPTY;
  engine::RoutineHandle coroutine;

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  // The reaction while the tool hovers; subclasses put their effect here.
  virtual engine::Routine Change();
  void HoverEnterDetected();
  void HoverExitDetected();
  // The tool's hover calls arrive by name.
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects