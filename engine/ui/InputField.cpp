/*
 * Keeps one string and mirrors it into a text component and a placeholder. The setters and typing
 * both go through Assign, which cuts to the limit, drops changes that change nothing, refreshes
 * the display and signals if asked. Focus is one reference shared by the fields, and Update takes
 * input just while it points at this one.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Ref<InputField>& Focused() {
  static Ref<InputField> f;
  return f;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Strips trailing continuation bytes, then the lead byte: for "é" (C3 A9) the loop removes A9 and
// the last pop removes C3. An empty string stays empty.
void PopCodePoint(std::string& s) {
  while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (!s.empty()) s.pop_back();
}

// One line: control characters (newlines, tabs) are dropped.
std::string Printable(const std::string& in) {
  std::string out;
  // Unsigned bytes matter here: those from 0x80 up pass the test, so multi-byte UTF-8 characters
  // survive.
  for (unsigned char c : in)
    if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
  return out;
}
}  // namespace

InputField::~InputField() {
  if (Focused().get() == this) Focused() = nullptr;
}

Text* InputField::textComponent() const { return textComponent_.get(); }

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  ShowText();
}

Graphic* InputField::placeholder() const { return placeholder_.get(); }

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  ShowText();
}

void InputField::Assign(std::string t, bool notify) {
  // Zero or a negative limit means no cut. Otherwise whole characters go from the end: limit 3
  // turns "abcde" into "abc".
  if (characterLimit > 0)
    while (CodePoints(t) > static_cast<size_t>(characterLimit)) PopCodePoint(t);
  // Compared after the cut, so typing into a full field fires no signal.
  if (t == text_) return;
  text_ = std::move(t);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& t) { Assign(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Assign(t, false); }

void InputField::ShowText() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

bool InputField::isFocused() const { return Focused().get() == this; }

void InputField::ActivateInputField() {
  if (!IsInteractable() || isFocused()) return;
  // The other field's onEndEdit runs before this one takes the focus.
  if (InputField* other = Focused().get()) other->DeactivateInputField();
  Focused() = this;
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // Cleared before the signal, so handlers already see the field unfocused and a nested call
  // returns early.
  Focused() = nullptr;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!isFocused()) return;
  // Edits a copy and assigns once, so a frame gives at most one change signal.
  std::string t = text_;
  t += Printable(Input::textThisFrame());
  if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(t);
  Assign(t, true);
  // Comes after Assign so that onEndEdit carries this frame's characters.
  if (Input::GetKeyDown(KeyCode::Return) || Input::BackPressed()) DeactivateInputField();
}

void InputField::SerializeFields(Fields& f) {
  Selectable::SerializeFields(f);
  f("text", text_);
  f("characterLimit", characterLimit);
  f.ref("textComponent", textComponent_);
  f.ref("placeholder", placeholder_);
}

}  // namespace engine
