// The small UI pieces: loading dots, radio toggles, the safe-area panel and
// the panel resizer.
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "app/ui/AnimationEventsDelegate.h"
#include "app/ui/ExtendedSafeArea.h"
#include "app/ui/PanelResizer.h"
#include "app/ui/RadioToggleGroup.h"
#include "app/ui/Utilities.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace {

class UIWidgetTest : public EngineTest {
 protected:
  engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent = nullptr) {
    return dynamic_cast<engine::RectTransform*>(engine::SceneObject::CreateUI(name, parent)->transform());
  }
};

TEST_F(UIWidgetTest, LoadingDotsGrowToThreeAndStartAgain) {
  std::string dots;
  for (const char* expected : {".", "..", "...", ""}) {
    dots = Game::Utilities::GetIncreasingDots(dots);
    EXPECT_EQ(dots, expected);
  }
  EXPECT_EQ(Game::Utilities::GetIncreasingDots("loading"), ".");
}

TEST_F(UIWidgetTest, ExactlyOneRadioToggleStaysOn) {
  engine::RectTransform* root = MakeRect("Radio");
  root->gameObject()->SetActive(false);
  auto* group = root->gameObject()->AddComponent<Game::RadioToggleGroup>();
  std::vector<engine::Toggle*> t;
  for (int i = 0; i < 3; ++i) {
    t.push_back(MakeRect("Toggle" + std::to_string(i), root)->gameObject()->AddComponent<engine::Toggle>());
    group->toggles.emplace_back(t.back());
  }
  root->gameObject()->SetActive(true);
  auto states = [&] { return std::vector<bool>{t[0]->isOn(), t[1]->isOn(), t[2]->isOn()}; };
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
  t[2]->SetIsOn(true);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(group->currentOn.get(), t[2]);
  t[2]->SetIsOn(false);  // the child switches the current one off
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
}

TEST_F(UIWidgetTest, TheSafeAreaPanelTakesAllOrOneAxisOfTheArea) {
  engine::RectTransform* panel = MakeRect("Panel");
  panel->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
  panel->gameObject()->SetActive(false);
  auto* safe = panel->gameObject()->AddComponent<Game::ExtendedSafeArea>();
  panel->gameObject()->SetActive(true);
  // The whole screen: the full anchors.
  EXPECT_EQ(panel->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(panel->anchorMax(), (engine::Vector2{1, 1}));

  panel->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
  safe->safeAreaType = Game::ExtendedSafeArea::SafeAreaType::Width;
  safe->ApplySafeArea({100, 0, 1000, 720}, 1200, 720);  // a notch on each side
  EXPECT_NEAR(panel->anchorMin().x, 100.0f / 1200, 1e-6f);
  EXPECT_NEAR(panel->anchorMax().x, 1100.0f / 1200, 1e-6f);
  EXPECT_FLOAT_EQ(panel->anchorMin().y, 0.2f);
  EXPECT_FLOAT_EQ(panel->anchorMax().y, 0.8f);
}

TEST_F(UIWidgetTest, PanelsTakeTheFirstPanelsWidthAtTheirFixedAspect) {
  engine::RectTransform* root = MakeRect("Panels");
  auto* resizer = root->gameObject()->AddComponent<Game::PanelResizer>();
  for (float w : {516.0f, 300.0f}) {
    engine::RectTransform* r = MakeRect("Panel", root);
    r->SetSizeDelta({w, 50});
    resizer->rects.emplace_back(r);
  }
  resizer->Resize();
  for (auto& r : resizer->rects) {
    EXPECT_FLOAT_EQ(r->sizeDelta().x, 516.0f);
    EXPECT_FLOAT_EQ(r->sizeDelta().y, 244.0f);
  }
}

}  // namespace

namespace {

class EventCounter : public engine::Component {
  ENGINE_COMPONENT(EventCounter)
 public:
  int heard = 0;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg&) override {
    if (method != "AE_AnimationEnd") return false;
    ++heard;
    return true;
  }
};

TEST_F(UIWidgetTest, AnimationEventsGoUpToTheParentsOrDownToTheChildren) {
  engine::SceneObject* top = engine::SceneObject::Create("Screen");
  engine::SceneObject* mid = engine::SceneObject::Create("Animated");
  engine::SceneObject* low = engine::SceneObject::Create("Child");
  mid->transform()->SetParent(top->transform(), false);
  low->transform()->SetParent(mid->transform(), false);
  auto* up = top->AddComponent<EventCounter>();
  auto* down = low->AddComponent<EventCounter>();
  auto* relay = mid->AddComponent<Game::AnimationEventsDelegate>();
  EXPECT_TRUE(relay->SendEventUpwards("AnimationEnd"));
  EXPECT_EQ(up->heard, 1);
  EXPECT_EQ(down->heard, 0);
  EXPECT_TRUE(relay->SendEvent("AnimationEnd"));
  EXPECT_EQ(down->heard, 1);
  EXPECT_EQ(up->heard, 1);
  EXPECT_FALSE(relay->SendEvent("Unheard"));
}

}  // namespace
