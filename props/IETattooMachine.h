#pragma once
// A tattoo station beside a chair: arrows choose a face tattoo from the
// preview; tapping the machine while an adult sits in the chair runs it for
// a second and puts the tattoo on the sitter's face, unless the sitter got
// up meanwhile.
#include <memory>
#include <string>
#include <vector>

#include "core/IEntity.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Objects { class IOChair; }
namespace Game::inline Props {

class IOToggleButton;

class IETattooMachine : public Core::IEntity {
  ENGINE_COMPONENT(IETattooMachine)
 public:
  // Seconds the machine works before the tattoo goes on, and after.
  static constexpr float kWorkSeconds = 1.0f;
  static constexpr float kSettleSeconds = 0.5f;

  // --- authored ---
  engine::Ref<IOChair> chair;
  engine::Ref<engine::Animator> animator;
  std::vector<std::shared_ptr<engine::Sprite>> tattooSprites;
  std::vector<std::string> tattooGuid;
  engine::Ref<engine::SpriteRenderer> tattooRenderer;
  engine::Ref<engine::ParticleSystem> poofParticle;
  std::string tapSound;
  // The buttons that run the machine and step the preview.
  engine::Ref<IOToggleButton> machineButton;
  engine::Ref<IOToggleButton> previousButton;
  engine::Ref<IOToggleButton> nextButton;

  // --- state ---
  int currentTattoo = 0;
  engine::Ref<CharacterBehaviour> character;
  engine::RoutineHandle work;

  bool IsWorking() const { return work.IsRunning(); }

  void Init() override;
  void OnTapMachine();
  void ChangeTattoo(int step);
  void GetCharacter(Core::IObject* object);
  void RemoveCharacter(Core::IObject* object);

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Work();
};

}  // namespace Game::Props