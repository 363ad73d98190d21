#pragma once
// The heart monitor beside a height-adjustable bed. A patient lying down
// switches it on: a beating heart, a pulse figure near the heart rate and a
// trace whose speed follows it. Each medicine the patient takes moves the
// rate up or down a little (within 80..120); taking the patient off resets
// it to 95. The bed's up and down buttons move it between its heights.
#include <memory>
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class SceneObject;
class Sprite;
class SpriteMask;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Objects { class IEBed; }
namespace Game::inline Hospital {

class IOMedicine;

class IOElectroCardiogramMachine : public Core::IObject {
  ENGINE_COMPONENT(IOElectroCardiogramMachine)
 public:
  static constexpr float kSmoothing = 0.1f;
  static constexpr float kStandStretch = 1.5f;
  static constexpr float kHeartSwell = 1.15f;
  static constexpr float kRiseChance = 0.6f;
  // The trace material's speed property.
  static constexpr const char* kSpeedProperty = "_speed";

  // --- authored ---
  engine::Ref<IEBed> bed;
  engine::Ref<engine::Collider2D> moveUpCollider, moveDownCollider;
  float moveSpeed = 0.5f;
  float maxY = 0, minY = 0;
  engine::Ref<engine::Transform> bedStandTransform;
  engine::Ref<engine::SpriteMask> heartRateMask;
  engine::Ref<engine::Text> heartRateText;
  engine::Ref<engine::SpriteRenderer> heartRenderer;
  engine::Ref<engine::SpriteRenderer> ecgRenderer;
  engine::Ref<engine::SceneObject> displayOnState, displayOffState;
  float beatSpeed = 1;
  engine::Ref<engine::AudioSource> bedAudioSource;
  std::shared_ptr<engine::AudioClip> upClip, downClip;
  engine::Ref<engine::AudioSource> heartBeatAudioSource;
  std::vector<std::shared_ptr<engine::Sprite>> heartRateSprites;
  // Beep sound ids, slowest first.
  std::vector<std::string> heartRateSounds;
  // The machine's parts that save themselves, in "children" order.
  std::vector<engine::Ref<Core::IEntity>> entities;
  int refHeartBeat = 95;
  int minHeartRate = 80, maxHeartRate = 120;

  // --- state ---
  bool isMachineOn = false;
  bool isMoving = false;
  int moveDir = 1;
  engine::Vector3 currVelocity;
  engine::RoutineHandle displayCoroutine;
  int currHeartBeat = 95;
  engine::Ref<CharacterBehaviour> character;
  float startBeatSpeed = 1;
  // The figure the screen shows now.
  int shownHeartRate = 0;

  // The rate's place between the limits, 0..1 (0 when they are equal).
  float RateFraction(int rate) const;
  float TraceSpeed() const;
  // The beep sound id now in the beep source ("" when none).
  const std::string& CurrentBeep() const { return beep_; }

  void Init() override;
  void StartMachine(Core::IObject* lying);
  void StopMachine();
  void TurnOnDisplay();
  void TurnOffDisplay();
  void ResetDisplayData();
  void ModifyHeartRate(IOMedicine* medicine);
  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine SetDisplayData();
  void SetTraceSpeed(float t);
  void SetBeep(size_t index);
  // The patient's sickness model while subscribed to its medicines.
  engine::Ref<class CharacterWeirdBehaviour> listenedTo_;
  int listener_ = 0;
  int pointer_ = -1;
  std::string beep_;
};

}  // namespace Game::Hospital
