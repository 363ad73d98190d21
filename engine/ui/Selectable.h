#pragma once
// Base of the controls: an interactable flag (also gated by CanvasGroups)
// and a colour tint of the target graphic for the normal, highlighted,
// pressed and disabled states.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  ~Selectable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // interactable, enabled, and not switched off by a CanvasGroup.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic tinted by state; defaults to the graphic on this object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);

  State currentState() const;
  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SerializeFields(Fields& f) override;

 protected:
  Selectable() = default;
  void ApplyState();

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  Ref<Graphic> targetGraphic_;
  State shown_ = State::Normal;
  bool shownValid_ = false;
};

}  // namespace engine
