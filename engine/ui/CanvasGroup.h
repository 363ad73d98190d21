#pragma once
// Fades and gates a whole UI subtree: alpha multiplies every graphic below,
// interactable=false disables controls, blocksRaycasts=false makes its
// graphics invisible to pointer hit tests. Groups nest unless
// ignoreParentGroups is set.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined effect of the groups on `o` and above it.
  static float AlphaFor(const SceneObject* o);
  static bool InteractableFor(const SceneObject* o);
  static bool BlocksRaycastsFor(const SceneObject* o);

  void SerializeFields(Fields& f) override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
