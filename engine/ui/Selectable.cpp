/*
 * Turns pointer events, the interactable flag and CanvasGroup gating into one state, then tints
 * the target graphic to match. Pointer handlers store flags and call ApplyState, which asks
 * currentState for the state and repaints when it differs from the cached shown_. Clearing
 * shownValid_ forces the next ApplyState to paint, which is needed after the graphic is swapped,
 * the component is enabled or its fields are loaded.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/scene/EnumField.h"

namespace engine {

namespace {
// Entries follow the order of Transition.
constexpr const char* kTransitionNames[] = {"None", "ColorTint"};

void ColorBlockField(Fields& f, ColorBlock& c) {
  if (f.writing()) {
    nlohmann::json j;
    j["normalColor"] = c.normalColor;
    j["highlightedColor"] = c.highlightedColor;
    j["pressedColor"] = c.pressedColor;
    j["disabledColor"] = c.disabledColor;
    j["colorMultiplier"] = c.colorMultiplier;
    f.node()["colors"] = j;
    return;
  }
  // A missing block leaves the current colours as they are, and so does one that is not an object.
  if (!f.has("colors")) return;
  nlohmann::json& j = f.node()["colors"];
  if (!j.is_object()) {
    LogFieldError("colors", "expected an object");
    return;
  }
  Fields inner(Fields::Mode::Read, j, nullptr);
  inner("normalColor", c.normalColor);
  inner("highlightedColor", c.highlightedColor);
  inner("pressedColor", c.pressedColor);
  inner("disabledColor", c.disabledColor);
  inner("colorMultiplier", c.colorMultiplier);
}
}  // namespace

Selectable::~Selectable() = default;

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }

void Selectable::SetTargetGraphic(Graphic* g) {
  // The graphic being let go returns to white, or it would keep the tint of the last state.
  if (Graphic* old = targetGraphic_.get(); old && old != g) old->SetTintColor(Color::white());
  targetGraphic_ = g;
  shownValid_ = false;
  ApplyState();
}

Selectable::State Selectable::currentState() const {
  // The order sets the priority: a pressed control stays Pressed when the pointer slides off it,
  // because leaving clears only pointerInside_.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState() {
  const State s = currentState();
  if (shownValid_ && s == shown_) return;
  shown_ = s;
  // Recorded even without a graphic; SetTargetGraphic clears it again so that a graphic assigned
  // later still gets painted.
  shownValid_ = true;
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  if (transition != Transition::ColorTint) {
    g->SetTintColor(Color::white());
    return;
  }
  Color c = colors.normalColor;
  switch (s) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  g->SetTintColor(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // No interactable check here, so a press begun before the control was switched off is still
  // cleared.
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Tracked while disabled too, so a control switched back on under the pointer goes straight to
  // Highlighted.
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState();
}

void Selectable::Awake() {
  // A graphic that is already assigned wins over the one on this object.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  shownValid_ = false;
  ApplyState();
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  shownValid_ = false;
  // White is set directly because ApplyState would pick a tint from the state.
  if (Graphic* g = targetGraphic_.get()) g->SetTintColor(Color::white());
}

// CanvasGroups above can change interactability at any time; catch up here.
void Selectable::Update() { ApplyState(); }

void Selectable::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("interactable", interactable_);
  detail::EnumField(f, "transition", transition, kTransitionNames);
  ColorBlockField(f, colors);
  f.ref("targetGraphic", targetGraphic_);
  if (f.reading()) shownValid_ = false;
}

}  // namespace engine
