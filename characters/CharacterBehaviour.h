#pragma once
// An adult character (kind 500). Dropped on furniture it lets the furniture
// place it first, then takes the pose that fits: asleep in a bed, seated on
// a chair or slide, bouncing on a trampoline, or back into the palette.
#include <string>
#include <vector>

#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"

namespace Game {

class BodyPart;
class PlayCharacterAnimation;
class ThoughtBehaviour;

class CharacterBehaviour : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(CharacterBehaviour)
 public:
  // May be null.
  engine::Ref<ThoughtBehaviour> thought;

  // --- animation ---
  // Setting: the boy animation sets instead of the girl ones.
  bool isBoyCharacter = false;
  // A prop holds it in an animation of its own; random idles wait.
  bool isSpecialAnimation = false;
  std::string specialAnimationName;
  // The pieces that sway while it is dragged.
  std::vector<engine::Ref<BodyPart>> bodyParts;
  engine::RoutineHandle animationRoutine;
  engine::RoutineHandle playCharacterAnimationRoutine;

  // Restarts the random idles: only with empty hands and standing free.
  void PlayRandomAnimation();
  void StopRandomAnimation();
  // Plays the surface's (or held object's) animation; a single-time one
  // plays its sound once and gives way to the random idles afterwards.
  void CheckForAnimationToPlay(PlayCharacterAnimation* anim);
  // True when no hand holds anything (a character without hands has empty hands).
  bool IsHandEmpty() const;
  // Its animator (the settings' one, else the one on its object).
  engine::Animator* CharacterAnimator() const;

  void OnThoughtEnable();
  void OnThoughtDisable();

  void Init() override;
  // Picked up, it stops its random idles.
  void OnSelected() override;
  Kind FurnitureKind() const override { return Kind::Adult; }
  // Awake again, it goes back to thinking.
  void OnLeftBed() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine RandomIdleRoutine();
  engine::Routine SurfaceAnimationRoutine(engine::Ref<PlayCharacterAnimation> anim);
};

}  // namespace Game
