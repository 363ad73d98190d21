#pragma once
// The mood machine of the machine station: a character seated in it gets
// four bars (health, immunity, strength, energy) and a mood picture. Every
// medicine the character takes while seated moves the bars a little at
// random; the four "increase" medicines first raise their own bar. The
// picture shows level 2 when every bar is over 2, level 1 when every bar is
// over 1, else level 0.
#include <array>
#include <memory>

#include "hospital/IMachine.h"
#include "hospital/Medicine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Objects { class IOChair; }
namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Hospital {

class CharacterWeirdBehaviour;
class IOMedicine;

class IOMoodMachine : public IMachine {
  ENGINE_COMPONENT(IOMoodMachine)
 public:
  static constexpr float kLowest = 0.42f, kHighest = 3;
  static constexpr float kRaiseLeast = 0.4f, kRaiseMost = 1;
  static constexpr float kDrift = 0.32f;
  static constexpr float kFadeSeconds = 0.15f;
  static constexpr float kGlideRate = 5;

  // --- authored ---
  engine::Ref<IOChair> chair;
  engine::Ref<engine::SpriteRenderer> healthBar, immunityBar, strengthBar, energyBar;
  engine::Ref<engine::SpriteRenderer> displayRenderer;
  std::array<std::shared_ptr<engine::Sprite>, 3> displaySprites;
  float minValue = 0, maxValue = 3;

  // --- state ---
  bool isMachineOn = false;
  engine::Ref<CharacterBehaviour> character;
  float healthValueSoft = kLowest, healthValue = kLowest;
  float immunityValueSoft = kLowest, immunityValue = kLowest;
  float strengthValueSoft = kLowest, strengthValue = kLowest;
  float energyValueSoft = kLowest, energyValue = kLowest;
  int moodLevel = -1;

  void StartMachine(Core::IObject* seated);
  void StopMachine(Core::IObject* left);
  void UpdateMoodData(Medicine medicine);
  void CalculateMoodAverage();
  void ResetDisplayData();
  void UpdateDisplay(int index);

  void Init() override;
  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Unsubscribe();
  int medicineListener_ = 0;
  engine::Ref<CharacterWeirdBehaviour> listenedTo_;
};

}  // namespace Game::Hospital
