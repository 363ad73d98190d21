#pragma once
// The mouth of an adult character (kind 502). It opens while food, drink or
// a tool hovers over it and takes what is dropped on it: masks go on the
// face, medicines cure (or set off the sickness behaviour) and are eaten,
// even in bed; pulled teeth are swallowed; food completes "Hungry" and is
// eaten. Eaten things shrink to nothing and are destroyed, with a sound and
// a burst in the food's colour.
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterPart.h"
#include "characters/Thought.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "objects/IMouth.h"

namespace engine {
class Animator;
class Prefab;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Objects { class IOEatable; }
namespace Game::inline Characters {


class CharacterMouth : public CharacterPart, public IMouth {
  ENGINE_COMPONENT(CharacterMouth)
 public:
  // The character animator's open-mouth layer.
  static constexpr int kOpenMouthLayer = 4;
  static constexpr const char* kOpenMouthState = "OpenMouth";
  static constexpr const char* kDefaultEatingSound = "sfx_eating";
  // Scale progress per second of the eating shrink (0.2 s).
  static constexpr float kShrinkRate = 5;
  // Eaten things are brought this much nearer than the face.
  static constexpr float kInFrontOfFace = 0.5f;
  static constexpr float kToothMoveSeconds = 0.1f;
  static constexpr float kToothShrinkSeconds = 1.0f;
  // Refused objects are named in the log up to this many characters.
  static constexpr size_t kMaxLoggedName = 80;

  // --- authored ---
  std::vector<std::string> eatingAudio{kDefaultEatingSound};
  std::string openMouthAudio = "sfx_mouth open";
  std::shared_ptr<engine::Prefab> eatingEffect;
  std::shared_ptr<engine::Prefab> shineEffect;
  // From the mouth's position to where food is eaten.
  engine::Vector3 eatingPoint;
  // Where the eating effect appears; the mouth itself when unset.
  engine::Ref<engine::Transform> eatingEffectParent;
  engine::Ref<engine::SpriteRenderer> characterMouth;
  std::shared_ptr<engine::Sprite> openMouth;
  std::shared_ptr<engine::Sprite> normalCharacterMouth;

  // --- state ---
  // Whether the next eating effect plays a sound (a medicine goes down quietly).
  bool playEatingSound = true;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;

  void OpenMouth(Core::IObject* eatable) override;
  void CloseMouth(Core::IObject* eatable) override;
  void OfferDrink(Core::IObject* drink) override;
  // Completes `thought` when it is the owner's current one.
  void InvokeThought(Thought thought);
  // Brings the food in front of the face, shrinks it away in 0.2 s and
  // destroys it.
  void Eat(IOEatable* eatable);
  // Moves the tooth into the mouth, shrinks it in 1 s and destroys it.
  void EatTeeth(Core::IObject* tooth);
  void PlayEatingEffect(engine::Color color);

  void SerializeFields(engine::Fields& f) override;

 protected:
  // The owner's animator, or null.
  engine::Animator* OwnerAnimator() const;
  // The eating effect's parent: the authored one or the mouth.
  engine::Transform* EffectParent();
  // Where eaten things go: the mouth's position (plus the eating point for
  // an adult), nearer than the face.
  engine::Vector3 EatingPosition(bool withEatingPoint) const;
  void LogRefusal(Core::IObject* interactee, const char* why) const;
  // Puts the food at `at`, shrinks it away in 0.2 s, destroys it and plays
  // the eating effect in its colour.
  void Swallow(IOEatable* food, engine::Vector3 at);

 private:
  static engine::Routine ShrinkAndDestroy(engine::Ref<IOEatable> food);
};

}  // namespace Game::Characters