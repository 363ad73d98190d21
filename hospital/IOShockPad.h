#pragma once
// The defibrillator's pads on their tether: picked up the two pads slide
// apart; over an adult they finish the shock complaint and shake the
// patient in a way that fits where the patient is (lying, standing, seated).
#include <string>
#include <vector>

#include "characters/ICureSource.h"
#include "hospital/IORackTool.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Hospital {


class IOShockPad : public IORackTool, public ICureSource {
  ENGINE_COMPONENT(IOShockPad)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::ShockPad); }
  static constexpr int kShockLayer = 4;
  static constexpr float kSlideSeconds = 0.5f;

  engine::Vector3 leftHoldPosition, rightHoldPosition, leftRestPosition, rightRestPosition;
  engine::Ref<engine::Transform> leftPad, rightPad;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> padAudioSource;
  engine::Ref<engine::AudioSource> characterAudioSource;
  std::string padSound;
  std::vector<std::string> characterShockAudioClips;

  // The shake picked for a patient where it is now, and the state it goes
  // back to afterwards ("" for either when it is on something else).
  struct Shock {
    std::string animation;
    std::string after;
  };
  static Shock ShockFor(CharacterBehaviour* c);
  // The state the last shocked patient goes back to.
  const std::string& LastState() const { return lastState_; }

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  bool TakesAnchorDepth() const override { return false; }

 private:
  void Slide(bool apart);
  std::string lastState_ = "Idle";
};

}  // namespace Game::Hospital