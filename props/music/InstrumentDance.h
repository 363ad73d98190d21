#pragma once
// The band stage: every 2 s, while any stage instrument in the room sounds,
// each adult standing on the stage gets a dance of its own ("Dance_1" to
// "Dance_3"); with all of them silent, "Idle". Adults let go on the stage
// join in at once. Those busy with their own animation (holding an
// instrument, dancing to the fader, seated on an animating seat) are left be.
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Props {


class InstrumentDance : public Core::IObject {
  ENGINE_COMPONENT(InstrumentDance)
 public:
  static constexpr float kInterval = 2.0f;

  // --- state ---
  // The looping sounds of the room's stage instruments.
  std::vector<engine::Ref<engine::AudioSource>> instrumentsAudio;
  engine::RoutineHandle routine;

  void Init() override;
  // Always false: the drop goes on to the floor.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  bool OnBackButton() override;

  // True when no gathered instrument sounds (also when there are none).
  bool IsAllMuted() const;
  // Every adult in the room: "Idle" when silent, else a random dance each.
  void SetCharacterAnimation();

 private:
  engine::Routine Cycle();
  std::string NextMove() const;
  void Apply(const std::string& animationName, CharacterBehaviour* character);
};

}  // namespace Game::Props