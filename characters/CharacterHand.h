#pragma once
// One hand of an adult character (kind 501). It holds one object at a time,
// snapped in by the object's rest point, and fades the character's holding
// layer in while it holds something. A toddler or new-born is carried in the
// right hand with the carrying layer. The held object is saved in the
// character's record and comes back into the hand when the character does.
#include <functional>

#include <nlohmann/json.hpp>

#include "characters/CharacterPart.h"
#include "engine/routine/Routine.h"

namespace Core {
class IObject;
}

namespace Game::inline Characters {

class CharacterBehaviour;

class CharacterHand : public CharacterPart {
  ENGINE_COMPONENT(CharacterHand)
 public:
  // The character animator's layers the hands drive.
  static constexpr int LEFT_HAND_ANIM_LAYER = 1;
  static constexpr int RIGHT_HAND_ANIM_LAYER = 2;
  static constexpr int BabyInteractions = 5;
  // Holding layer fade rates, weight per second.
  static constexpr float kFadeInRate = 3.5f;
  static constexpr float kFadeOutRate = 4.5f;
  // Progress per frame of the snap into the hand (ten frames).
  static constexpr float kSnapStep = 0.1f;
  // Carrying layer weight added per frame.
  static constexpr float kCarryLayerStep = 0.1f;
  // A new-born looks smaller in arms.
  static constexpr float kNewBornCarryScale = 0.8f;

  // --- authored ---
  bool isLeftHand = false;
  // The palm: held objects are placed relative to it (the hand's own origin
  // when it is missing).
  engine::Ref<engine::Transform> holdPoint;

  // --- state ---
  float layerWeight = 0;
  engine::Ref<Core::IObject> child;
  engine::Ref<Core::IObject> hiddenChild;
  engine::Ref<CharacterBehaviour> characterBehaviour;
  std::function<void()> OnChildAddedCallback;
  std::function<void()> OnChildRemovedCallback;
  engine::RoutineHandle objectAnimationRoutine;
  bool isPlayingHandAnimation = false;

  bool IsLeftHand() const { return isLeftHand; }
  Core::IObject* Child() const { return child.get(); }
  int AnimLayer() const { return isLeftHand ? LEFT_HAND_ANIM_LAYER : RIGHT_HAND_ANIM_LAYER; }
  // The hand on the character's other side, or null.
  CharacterHand* OtherHand() const;

  // What it holds joins the character's room with it.
  void ReInitialize(PaletteObject* owner) override;
  void Init() override;
  // The holding layer fade; the character calls it every frame.
  void IEUpdate() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* leaving) override;
  // {"child": the held object's record with its local position in the hand};
  // nothing while empty or carrying a toddler or new-born.
  nlohmann::json ToJSON(nlohmann::json node) override;
  // Re-creates the saved object in the hand.
  void FromJSON(const nlohmann::json& node) override;

  // Lets go of the held object; the character decides where it goes, else
  // the floor takes it.
  void MakeHandEmpty();
  // Lets go of the held object and drops it into the room from just above
  // the bottom of the view (the character is going back to the palette).
  void RemoveItemFromHand() override;
  Core::IObject* HeldObject() const override { return child.get(); }
  // Plays the held object's hand animation again.
  void ReplayHeldAnimation() override;
  // Switches the hand off (keeping what it held aside) and on again.
  void SetActiveChild(bool status);

  void SerializeFields(engine::Fields& f) override;

 protected:
  // Why the hand will not take `interactee` now, or null when it may.
  const char* RefusalFor(Core::IObject* interactee) const;
  // Carries a character animation (an instrument): such an object takes
  // both hands.
  static bool Animates(const Core::IObject* o);
  // Snaps the object in by its rest point and holds it.
  void TakeObject(Core::IObject* interactee);

 private:
  engine::Routine CarryRoutine(engine::Ref<Core::IObject> baby, bool newBorn);
  void SetAnimatorLayer(int layer, float weight) const;
  // Detaches the held object with identity rotation and unit scale; null when empty.
  Core::IObject* ReleaseChild();
  // Inside the character's sorting group a held object would sort by its own
  // loose order, behind the torso: while held it sorts as one item just over
  // the hand, and gets its own order back when it leaves.
  void SortOverHand(Core::IObject* held);
  void RestoreHeldSorting(Core::IObject* held);

  int heldLooseOrder_ = 0;
  bool heldGroupAdded_ = false;
};

}  // namespace Game::Characters