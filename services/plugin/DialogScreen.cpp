/*
 * Builds a modal alert from UI objects and forwards its taps to the UIManager. Show may be called
 * repeatedly: the canvas is made once, while the old card is thrown away and rebuilt. A button
 * only reports its label through Callback(); Update then lets the manager run the handlers each
 * frame. manager is set from outside, and while it is null taps and updates do nothing.
 */
#include "services/plugin/DialogScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/plugin/UIManager.h"

namespace Game::inline Services {

namespace {
// Callers use the result untested, so pass only objects made by CreateUI, which are expected to
// have a RectTransform.
engine::RectTransform* Rect(engine::SceneObject* o) { return dynamic_cast<engine::RectTransform*>(o->transform()); }

engine::SceneObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                         engine::Color colour) {
  engine::SceneObject* o = engine::SceneObject::CreateUI(name, parent);
  engine::RectTransform* r = Rect(o);
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetAnchoredPosition(pos);
  r->SetSizeDelta(size);
  o->AddComponent<engine::Image>()->SetColor(colour);
  return o;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
                    engine::Vector2 pos, engine::Vector2 box, engine::Color colour) {
  engine::SceneObject* o = engine::SceneObject::CreateUI(name, parent);
  engine::RectTransform* r = Rect(o);
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetAnchoredPosition(pos);
  r->SetSizeDelta(box);
  auto* t = o->AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  t->SetColor(colour);
  // A button's label lies over it, so the text lets touches through to the image below.
  t->SetRaycastTarget(false);
  return t;
}
}  // namespace

void DialogScreen::Show(const std::vector<std::string>& strings) {
  shown_ = strings;
  auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) {
    canvas = gameObject()->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    // Over every other canvas: nothing else may be touched meanwhile.
    canvas->SetSortingOrder(30000);
    auto* scaler = gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;
  }
  // Walks a copy, since destroying a child may change the list being iterated.
  for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children()))
    engine::Destroy(child->gameObject());
  // The dimmed screen takes every touch that misses the card's buttons.
  engine::SceneObject* dim = engine::SceneObject::CreateUI("Dim", transform());
  Rect(dim)->SetAnchors({0, 0}, {1, 1});
  Rect(dim)->SetSizeDelta({0, 0});
  dim->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.45f});
  // Without the test, fewer than two strings would wrap the unsigned subtraction to a huge count.
  const size_t labels = strings.size() > 2 ? strings.size() - 2 : 0;
  // Two labels need 520, so the minimum of 560 applies; three give 740.
  const float width = std::max(560.0f, 220.0f * static_cast<float>(labels) + 80.0f);
  engine::SceneObject* card = Box("Card", dim->transform(), {0, 0}, {width, 330}, {1, 0.97f, 0.88f, 1});
  Label("Title", card->transform(), strings.size() > 0 ? strings[0] : "", 40, {0, 105}, {width - 40, 60},
        {0.85f, 0.35f, 0.05f, 1});
  Label("Message", card->transform(), strings.size() > 1 ? strings[1] : "", 32, {0, 25}, {width - 60, 90},
        {0.2f, 0.2f, 0.25f, 1});
  for (size_t i = 0; i < labels; ++i) {
    const std::string label = strings[i + 2];
    // Centres the row: two labels sit at -110 and 110, three at -220, 0 and 220, which leaves 30
    // between buttons 190 wide.
    const float x = (static_cast<float>(i) - (static_cast<float>(labels) - 1) / 2) * 220.0f;
    const engine::Color colour = i == 0 ? engine::Color{0.32f, 0.81f, 0.4f, 1} : engine::Color{1, 0.55f, 0.25f, 1};
    engine::SceneObject* b = Box(kButtonPrefix + label, card->transform(), {x, -95}, {190, 84}, colour);
    auto* button = b->AddComponent<engine::Button>();
    Label("Label", b->transform(), label, 32, {0, 0}, {180, 70}, engine::Color::white());
    // The Ref turns null if the screen is destroyed before a tap arrives. manager is read at the
    // tap, so it may be set after Show.
    engine::Ref<DialogScreen> self(this);
    button->onClick.AddListener([self, label] {
      if (DialogScreen* s = self.get(); s && s->manager) s->manager->Callback().onButtonTapped(label);
    });
  }
}

void DialogScreen::Update() {
  if (manager) manager->RunTappedButtons();
}

}  // namespace Game::Services
