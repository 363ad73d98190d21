// The small UI pieces: loading dots, radio toggles, the safe-area panel and
// the panel resizer.
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "app/ui/AnimationEventsDelegate.h"
#include "app/ui/ExtendedSafeArea.h"
#include "app/ui/FadeInOutScroll.h"
#include "app/ui/PanelResizer.h"
#include "app/ui/RadioToggleGroup.h"
#include "app/ui/Utilities.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace {

// Builds small widgets in a bare test world and checks the text, anchors, sizes, pictures or
// messages they produce. The text, picture and resizing helpers are called directly, while the
// carousel, toggles and safe-area panel also react to starting up, frames or input. Their fields
// must therefore be filled in before the component starts, either by keeping its object inactive
// or by setting them before the first frame.
class UIWidgetTest : public EngineTest {
 protected:
  engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent = nullptr) {
    // Tests use the result unchecked, so this relies on CreateUI giving the object a
    // RectTransform. Without a parent the rect stands on its own.
    return dynamic_cast<engine::RectTransform*>(engine::SceneObject::CreateUI(name, parent)->transform());
  }
};

TEST_F(UIWidgetTest, LoadingDotsGrowToThreeAndStartAgain) {
  std::string dots;
  // Each result is fed back in, so three dots turn into an empty text and the empty text into one
  // dot. Any text that isn't part of this cycle, such as "loading", also starts at one dot.
  for (const char* expected : {".", "..", "...", ""}) {
    dots = Game::Utilities::GetIncreasingDots(dots);
    EXPECT_EQ(dots, expected);
  }
  EXPECT_EQ(Game::Utilities::GetIncreasingDots("loading"), ".");
}

// The amount is text because input that cannot be read as a number must come back exactly as it
// was given.
struct PriceCase {
  std::string amount;
  const char* code;
  std::string text;
};

TEST_F(UIWidgetTest, PricesAreWrittenAsTheCurrencysCountryWritesThem) {
  // Two failures differ: an unknown currency gives an empty text, an unreadable amount gives the
  // amount back, and an exponent counts as unreadable. The yen case also fixes the rounding:
  // 1234.5 becomes 1,235, where rounding halves to even would give 1,234.
  const PriceCase cases[] = {
      {"1234.5", "USD", "$1,234.50"},
      {"1234.5", "usd", "$1,234.50"},  // any case
      {"0.99", "GBP", "\u00a30.99"},
      {"1234.5", "EUR", "1.234,50\u00a0\u20ac"},
      {"1234.5", "JPY", "\uffe51,235"},  // no decimals
      {"-3", "USD", "-$3.00"},
      {"2", "XYZ", ""},             // no culture uses it
      {"two", "USD", "two"},        // not a number: unchanged
      {"1e3", "USD", "1e3"},
  };
  for (const PriceCase& c : cases) EXPECT_EQ(Game::Utilities::FormatCurrency(c.amount, c.code), c.text) << c.amount << " " << c.code;
  EXPECT_EQ(Game::Utilities::FormatCurrency(1000000.0, "usd"), "$1,000,000.00");
}

TEST_F(UIWidgetTest, AResampledPictureBlendsItsNeighboursAndKeepsItsEdges) {
  // Two columns, black and white: doubled, the inner pixels blend, the outer keep.
  engine::Texture2D source(2, 1);
  source.SetPixel32(0, 0, {0, 0, 0, 255});
  source.SetPixel32(1, 0, {255, 255, 255, 255});
  std::shared_ptr<engine::Texture2D> big = Game::Utilities::ScaleTexture(&source, 4, 2);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->width(), 4);
  EXPECT_EQ(big->height(), 2);
  // The expected reds fit sampling at x * 2 / 4 - 0.5 source columns, clamped to the picture: x =
  // 0 and 1 give column 0, x = 2 gives 0.5 and so half of 255, x = 3 gives column 1.
  EXPECT_EQ(big->GetPixel32(0, 0).r, 0);
  EXPECT_NEAR(big->GetPixel32(1, 0).r, 0, 1);
  EXPECT_NEAR(big->GetPixel32(2, 0).r, 128, 1);
  EXPECT_EQ(big->GetPixel32(3, 1).r, 255);
  EXPECT_EQ(big->GetPixel32(2, 1), big->GetPixel32(2, 0)) << "one row only: every row alike";
  // A missing source or a zero size yields null rather than an empty texture.
  EXPECT_EQ(Game::Utilities::ScaleTexture(nullptr, 4, 4), nullptr);
  EXPECT_EQ(Game::Utilities::ScaleTexture(&source, 0, 4), nullptr);
}

// The carousel: a swipe to the right goes back a panel (wrapping), one to the
// left or a tap goes on; the background switches at once, the picture fades
// in, and a swipe during a change is ignored.
TEST_F(UIWidgetTest, TheCarouselStepsBySwipesWrapsAndFadesThePictureIn) {
  auto* o = engine::SceneObject::Create("Carousel");
  auto* bg = engine::SceneObject::Create("Bg")->AddComponent<engine::Image>();
  auto* picture = engine::SceneObject::Create("Picture")->AddComponent<engine::Image>();
  auto* carousel = o->AddComponent<Game::FadeInOutScroll>();
  // These fields are set after the component is added but before the first frame, which is when
  // the first panel gets shown.
  carousel->scrollBg = bg;
  carousel->displayImage = picture;
  carousel->showPagination = false;
  carousel->bgColors.assign(3, engine::Color::white());
  for (int i = 0; i < 3; ++i) {
    Game::FadeInOutScroll::DisplayData d;
    // Every panel gets sprites of its own, so comparing pointers tells which panel is shown.
    d.bgImage = engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f}, 100);
    d.displayImage = engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f}, 100);
    d.textLocalizationKey = "panel_" + std::to_string(i) + " ~ more";
    carousel->displayData.push_back(d);
  }
  testing_support::StepFrames(1);
  EXPECT_EQ(picture->sprite(), carousel->displayData[0].displayImage);
  // The tilde separates two ids; it is dropped, and each id is followed by a space, also the last.
  EXPECT_EQ(carousel->displayData[1].GetDisplayText(), "panel_1 more ") << "ids without text show as they are";
  // No frame passes within a swipe, so the checks right after one see the change at its very
  // start.
  auto swipe = [&](float dx) {
    engine::PointerEventData e;
    e.position = {100, 100};
    carousel->OnPointerDown(e);
    e.position = {100 + dx, 100};
    carousel->OnDrag(e);
    carousel->OnPointerUp(e);
  };
  swipe(40);  // to the right: back, from 0 to 2
  EXPECT_EQ(carousel->currentIndex, 2);
  EXPECT_EQ(bg->sprite(), carousel->displayData[2].bgImage) << "the background switches at once";
  EXPECT_LT(picture->color().a, 0.5f) << "the picture fades in";
  // If it were taken, this swipe would wrap from 2 to 0.
  swipe(-40);  // during the change: ignored
  EXPECT_EQ(carousel->currentIndex, 2);
  // Lets the fade finish; until then the carousel takes no new swipe.
  testing_support::StepFrames(30);
  EXPECT_FLOAT_EQ(picture->color().a, 1.0f);
  swipe(-40);  // to the left: on, from 2 to 0
  EXPECT_EQ(carousel->currentIndex, 0);
  EXPECT_EQ(picture->sprite(), carousel->displayData[0].displayImage);
}

TEST_F(UIWidgetTest, ExactlyOneRadioToggleStaysOn) {
  engine::RectTransform* root = MakeRect("Radio");
  // Kept inactive while the toggles are added, so that the group starts with its full list and can
  // turn the first one on.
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
  // Switching off the current toggle would leave none on, so the group turns it back on.
  t[2]->SetIsOn(false);  // the child switches the current one off
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
}

TEST_F(UIWidgetTest, TheSafeAreaPanelTakesAllOrOneAxisOfTheArea) {
  engine::RectTransform* panel = MakeRect("Panel");
  // Anchors that match no full screen, so that a change by the component shows.
  panel->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
  panel->gameObject()->SetActive(false);
  auto* safe = panel->gameObject()->AddComponent<Game::ExtendedSafeArea>();
  // Activation alone applies the area; no call is made here.
  panel->gameObject()->SetActive(true);
  // The whole screen: the full anchors.
  EXPECT_EQ(panel->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(panel->anchorMax(), (engine::Vector2{1, 1}));

  panel->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
  safe->safeAreaType = Game::ExtendedSafeArea::SafeAreaType::Width;
  // The area runs from x = 100 to 100 + 1000 = 1100 of 1200, giving anchors of about 0.083 and
  // 0.917. With the Width type the y anchors keep their 0.2 and 0.8.
  safe->ApplySafeArea({100, 0, 1000, 720}, 1200, 720);  // a notch on each side
  EXPECT_NEAR(panel->anchorMin().x, 100.0f / 1200, 1e-6f);
  EXPECT_NEAR(panel->anchorMax().x, 1100.0f / 1200, 1e-6f);
  EXPECT_FLOAT_EQ(panel->anchorMin().y, 0.2f);
  EXPECT_FLOAT_EQ(panel->anchorMax().y, 0.8f);
}

TEST_F(UIWidgetTest, PanelsTakeTheFirstPanelsWidthAtTheirFixedAspect) {
  engine::RectTransform* root = MakeRect("Panels");
  auto* resizer = root->gameObject()->AddComponent<Game::PanelResizer>();
  // The second width and both heights of 50 must be overwritten: the first panel's 516 sets the
  // width, and the height of 244 follows from the fixed aspect.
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

// Counts one kind of message. The true it returns marks the message as handled, and the relay's
// own result depends on that.
class EventCounter : public engine::Component {
  ENGINE_COMPONENT(EventCounter)
 public:
  int heard = 0;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg&) override {
    // The relay puts "AE_" before the event name, so "AnimationEnd" arrives here under this name.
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
  // The relay sits between the two counters, so each direction can reach just one of them and a
  // message sent the wrong way shows up in the other's count.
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
