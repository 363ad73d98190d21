#pragma once
// A see-saw with a chair at each end: one sitter tips it down to that side,
// two set it rocking, a second's swing each way, for as long as both sit.
#include <string>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace Game::inline Objects { class IOChair; }
namespace Game::inline Props {


class IOSeeSaw : public Core::IObject {
  ENGINE_COMPONENT(IOSeeSaw)
 public:
  // --- authored ---
  // The tilt, degrees about z, with the left / the right end down.
  float leftAngle = 15;
  float rightAngle = -15;
  engine::Ref<IOChair> leftChair;
  engine::Ref<IOChair> rightChair;
  std::string squeakSound;

  // --- state ---
  engine::RoutineHandle coroutine;
  // Sitters on the two seats, 0..2.
  int childCount = 0;

  void Init() override;
  // The object record + "name" and "children": the left chair's record, then the right's.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  void OnCharacterAttachedToSeeSaw(Core::IObject* child);
  void OnCharacterRemovedFromSeeSaw(Core::IObject* child);

 private:
  bool subscribed_ = false;
  // The current tilt as a signed angle.
  float SignedTilt() const;
  engine::Routine TriggerSeeSawAction();
  engine::Routine TriggerSeeSawOneSide();
};

}  // namespace Game::Props