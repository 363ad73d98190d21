#pragma once
// A one-line text entry. A click focuses it; while focused it takes the text
// typed each frame, Backspace deletes, Return (or Escape) ends the edit and
// fires onEndEdit. Only one field is focused at a time.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(InputField)
 public:
  ~InputField() override;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  // 0: no limit. Counted in characters (UTF-8 code points).
  int characterLimit = 0;

  Text* textComponent() const;
  void SetTextComponent(Text* t);
  // Shown while the text is empty.
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* g);

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SerializeFields(Fields& f) override;

 private:
  void Assign(std::string t, bool notify);
  void ShowText();
  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};

}  // namespace engine
