#pragma once
// A slide: a character dropped on it is taken up to the top, slides down to
// the foot and, an adult, stands up there again. One slider at a time.
#include <string>

#include "core/IEntity.h"
#include "engine/routine/Routine.h"

namespace Game::inline Props {

class IESlide : public Core::IEntity {
  ENGINE_COMPONENT(IESlide)
 public:
  // --- authored ---
  engine::Ref<engine::Transform> moveFrom;
  // The foot, read as a local position under `content`.
  engine::Ref<engine::Transform> moveTo;
  // Where the slider hangs while it slides.
  engine::Ref<engine::Transform> content;
  // Slide progress per second.
  float speed = 1;
  std::string slideAudio;
  // Only adults may slide.
  bool onlyCharacter = false;

  // --- state ---
  engine::Ref<Core::IObject> obj;

  void Init() override;
  // Refused while busy, and for all but adults when `onlyCharacter`.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Slide();
};

}  // namespace Game::Props