#pragma once
// A character's sickness and the funny medicines. A sick character plays a
// coughing, weak or cold animation with a sick face; the medicines turn it
// see-through, change its skin colour or its height for a while; a matching
// cure makes it well, and a while later it falls sick again. Sick characters
// pass their sickness to those standing close (bound to an event of the
// sickness animations). The thought bubble is a separate state: the
// character's IsSick is "has a complaint", this model's IsSick "plays a
// sickness".
#include <string>

#include "characters/ISicknessBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Signal.h"
#include "hospital/Medicine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Characters { struct ThoughtBubble; }
namespace Game::inline Hospital {

class IOMedicine;

class CharacterWeirdBehaviour : public engine::Component, public ISicknessBehaviour {
  ENGINE_COMPONENT(CharacterWeirdBehaviour)
 public:
  // The three sickness animations.
  static constexpr Medicine kSicknesses[3] = {Medicine::SickCough, Medicine::SickWeakness, Medicine::SickCold};
  static constexpr const char* kWellnessState = "Happy_After_Medicine";
  static constexpr int kFaceLayer = 3;
  // Seconds before the next sickness after a cure: 60 to 299.
  static constexpr int kMinInterval = 60;
  static constexpr int kMaxInterval = 300;
  static constexpr float kSicknessFade = 0.2f;
  static constexpr float kWellnessFade = 0.1f;
  // Seconds an effect takes to blend in, and how long each one stays.
  static constexpr float kEffectSeconds = 1.0f;
  static constexpr float kColorBlendSeconds = kEffectSeconds;
  static constexpr float kColorStaySeconds = 10.0f;
  static constexpr float kSeeThroughSeconds = 5.0f;
  static constexpr float kHeightSeconds = 10.0f;
  // How near another character must stand to catch a sickness.
  static constexpr float kContagionDx = 2.5f;
  static constexpr float kContagionDy = 3.0f;

  // --- authored ---
  // A doctor never falls sick by itself (the clinic and contagion still
  // make it play a sickness).
  bool isDoctor = false;
  // The sickness a cure must name.
  Medicine _currentSickness = Medicine::SickCough;

  // --- state ---
  bool isCharacterSelected = false;
  float faceExpressionsLayerWeight = 0;
  int _nextSicknessInterval = kMaxInterval;
  // Every medicine this character takes, whatever it does.
  engine::Signal<IOMedicine*> OnMedicineConsumed;

  bool IsSick() const { return isSick_; }
  // The sickness animation last started ("" before any).
  const std::string& SicknessAnimation() const { return sicknessAnimation_; }
  bool IsWaitingForSickness() const { return sicknessWait_.IsRunning(); }
  CharacterBehaviour* Character() const { return character_.get(); }

  void Init(CharacterBehaviour* character) override;
  void SetCharacterSelected(bool selected) override { isCharacterSelected = selected; }
  void ApplyWeirdBehaviour(IMedicine* medicine) override;
  void ApplyWeirdBehaviour(IOMedicine* medicine);

  // A thought's animation (a random thought's when null); nothing for a
  // doctor or a character already sick.
  void ApplySickness(const ThoughtBubble* thoughtBubble);
  // The animation named after the value; always plays.
  void ApplySickness(Medicine value);
  void ApplyRandomSickness();
  static const ThoughtBubble* GetRandomSickness();
  // Only the authored sickness cures: well again, and a new wait for the
  // next sickness (the earlier wait is dropped).
  void CureSickness(Medicine value);
  void CureSickness(IOMedicine* medicine);

  void ResetCharacterToDefault();
  void SetWellness();
  void SetSickness(bool sick) { isSick_ = sick; }
  // Every renderer but the eyes fades to `alphaValue` in 1 s; back to 1
  // after `backToNormalTime` seconds when that is above zero.
  void TransparentCharacter(float alphaValue, float backToNormalTime);
  // The skin blends to `c` in 1 s; back to the true colour after
  // `backToNormalTime` seconds when above zero. A new change cancels the
  // pending return of the last one.
  void ChangeBodyColor(engine::Color c, float backToNormalTime);
  void DefaultBodyColor();
  // Scales `t` to (x, y) in 1 s; back to (1, 1) after `backToNormalTime`.
  void ScaleAnyTransform(engine::Transform* t, float x, float y, float backToNormalTime);
  // The colour medicines, as the character's tests and tools name them.
  void TransparentSkin() { ChangeBodyColor(engine::Color::clear(), kColorStaySeconds); }
  void ColorChange(engine::Color medicineColor) { ChangeBodyColor(medicineColor, kColorStaySeconds); }
  void RandomBodyColor();

  // Contagion: every adult of the room within reach.
  void DetectNearbyCharacters();
  void HandleSicknessInteraction(CharacterBehaviour* other);
  // The game data's germs at the character's mouth.
  void SpawnGermsVfx(CharacterBehaviour* character);
  // Every character of the loaded scenes still in the character palette
  // catches a random sickness (the clinic does this as it opens).
  static void SickenWaitingCharacters();

  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void Update() override;
  void LateUpdate() override;
  void SerializeFields(engine::Fields& f) override;
  // Hiding the character stops its routines: a colour change in progress
  // ends at once, and a pending return to the true colour happens now.
  void OnDisable() override;

 private:
  engine::Animator* CharacterAnimator() const;
  void PlayState(const std::string& state, float fade);
  engine::Routine SicknessWait();
  engine::Routine ReturnToTrueColor(float seconds);
  engine::Routine FadeRoutine(float alpha, float backToNormalTime);
  engine::Routine ScaleRoutine(engine::Ref<engine::Transform> t, engine::Vector2 to, float backToNormalTime);
  static int DrawInterval();

  engine::Ref<CharacterBehaviour> character_;
  bool isSick_ = false;
  std::string sicknessAnimation_;
  engine::RoutineHandle colorEffect_, fadeEffect_, scaleEffect_, sicknessWait_;
};

}  // namespace Game::Hospital