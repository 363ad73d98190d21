// What a room stand shows of a design: the shop's shirt stand puts the
// outfit's pictures on its dress form, keeps them across a restart, and
// empties the form when the child takes the outfit off it; the hat stand
// sets the hat on the crown of its head form.
#include <gtest/gtest.h>

#include "ObjectCreatorFixture.h"
#include "characters/wearables/wear/BodyWear.h"
#include "characters/wearables/wear/HeadWear.h"
#include "creators/object/CustomDressItemDisplay.h"
#include "creators/object/CustomHatItemDisplay.h"

namespace {

// Plays the whole road from the empty shop stand through the creator and back, then checks what
// the stand's display component draws, again after a restart, and once more when the item is
// dragged off. The two displays work differently: the shirt form draws the outfit's parts with its
// own renderers while the outfit's renderer stays blank, whereas the hat is drawn itself, placed
// at the form's seat. Loading a scene makes earlier pointers stale, so stands, displays and
// wearables are looked up again after each one.
class ObjectRoomStandTest : public ObjectCreatorTest {
 protected:
  Game::CustomDressItemDisplay* Form() const {
    engine::Transform* t = Part("ShirtDisplayStand");
    return t ? t->GetComponent<Game::CustomDressItemDisplay>() : nullptr;
  }
  // Every renderer of the form shows the outfit's matching part.
  void ExpectFormShows(Game::BodyWear* wear) {
    auto* form = Form();
    ASSERT_NE(form, nullptr);
    const auto& p = wear->parts;
    // The order must match PartRenderers(), as entries are compared by index; note that the right
    // leg comes before the left. The loop reads kPartCount entries, so a part added there needs
    // its sprite added here.
    const std::shared_ptr<engine::Sprite> want[] = {p.leftUpperHand, p.leftLowerHand, p.rightUpperHand, p.rightLowerHand,
                                                    p.shirt,         p.lower,         p.drape,          p.rightUpperLeg,
                                                    p.rightLowerLeg, p.leftUpperLeg,  p.leftLowerLeg};
    const auto renderers = form->PartRenderers();
    for (int i = 0; i < Game::CustomDressItemDisplay::kPartCount; ++i) {
      ASSERT_NE(renderers[i], nullptr) << i;
      EXPECT_EQ(renderers[i]->sprite(), want[i]) << i;
    }
    // Parts the outfit lacks match as null against null, so this makes sure that at least the
    // torso is really drawn.
    EXPECT_NE(p.shirt, nullptr);
    EXPECT_FALSE(form->plusIcon->enabled());
    // The outfit itself is on the stand, unseen.
    EXPECT_EQ(wear->Renderer()->sprite(), nullptr);
  }
};

TEST_F(ObjectRoomStandTest, TheShirtStandWearsTheDesignOnItsFormUntilTheChildTakesItAway) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  ASSERT_NE(Form(), nullptr);
  for (engine::SpriteRenderer* r : Form()->PartRenderers()) EXPECT_EQ(r->sprite(), nullptr);
  EXPECT_TRUE(Form()->plusIcon->enabled());

  TapObject("ShirtDisplayStand");
  ASSERT_TRUE(WaitCreator());
  TapCell("Item_1");
  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Seconds(1);
  auto* wear = dynamic_cast<Game::BodyWear*>(Stand("ShirtDisplayStand")->createdObject.get());
  ASSERT_NE(wear, nullptr);
  ExpectFormShows(wear);

  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1);
  // The restart built the room anew, so the outfit is fetched from the stand again.
  wear = dynamic_cast<Game::BodyWear*>(Stand("ShirtDisplayStand")->createdObject.get());
  ASSERT_NE(wear, nullptr);
  ExpectFormShows(wear);

  // Dragged off the stand onto the shop floor beside it.
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("ShirtDisplayStand", x, y));
  // A fifth of the screen to the left at the same height. On a screen 1000 wide with the stand at
  // 600, the target is 400 and the ten moves go 580, 560 and so on down to 400.
  const float to = x - engine::Screen::width() * 0.2f;
  nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
  for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x + (to - x) * i / 10, y}}, {"id", 0}});
  // The finger rests at the target for 30 frames before it lifts.
  steps.push_back({{"frames", 30}});
  steps.push_back({{"up", {to, y}}, {"id", 0}});
  Run(steps);
  // Waits for both: the outfit let go of, and its own renderer, blank on the stand, showing a
  // picture again.
  ASSERT_TRUE(RunUntil([&] { return !wear->IsSelected() && wear->Renderer()->sprite() != nullptr; }));
  EXPECT_EQ(Stand("ShirtDisplayStand")->createdObject.get(), nullptr);
  for (engine::SpriteRenderer* r : Form()->PartRenderers()) EXPECT_EQ(r->sprite(), nullptr);
  EXPECT_TRUE(Form()->plusIcon->enabled());
  // Off the form the outfit is drawn as one folded picture instead of separate parts.
  EXPECT_EQ(wear->Renderer()->sprite(), wear->folded);
}

TEST_F(ObjectRoomStandTest, TheHatStandSetsTheHatOnItsHeadFormUntilTheChildTakesItAway) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  engine::Transform* stand = Part("HatDisplayStand");
  ASSERT_NE(stand, nullptr);
  auto* form = stand->GetComponent<Game::CustomHatItemDisplay>();
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->headForm.get(), nullptr);
  ASSERT_NE(form->seat.get(), nullptr);
  // The hat stand's plus is the stand's own renderer, not a separate plusIcon as on the shirt
  // form.
  auto* plus = stand->GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(plus->enabled());
  EXPECT_TRUE(form->headForm->enabled() && form->headForm->sprite());

  TapObject("HatDisplayStand");
  ASSERT_TRUE(WaitCreator());
  TapCell("Item_2");
  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Seconds(1);
  // Looks everything up on each call, so it also works after the restart. It gives null when the
  // stand holds no hat or the display shows another one. The checks inside are EXPECTs because a
  // fatal ASSERT cannot be used in a function that returns a value.
  auto onForm = [&]() -> Game::HeadWear* {
    auto* shown = Part("HatDisplayStand")->GetComponent<Game::CustomHatItemDisplay>();
    auto* hat = dynamic_cast<Game::HeadWear*>(Stand("HatDisplayStand")->createdObject.get());
    if (!hat || shown->Shown() != hat) return nullptr;
    const engine::Vector3 at = hat->transform()->position(), seat = shown->seat->position();
    EXPECT_NEAR(at.x, seat.x, 1e-3);
    EXPECT_NEAR(at.y, seat.y, 1e-3);
    EXPECT_FALSE(Part("HatDisplayStand")->GetComponent<engine::SpriteRenderer>()->enabled());
    return hat;
  };
  ASSERT_NE(onForm(), nullptr);

  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1);
  Game::HeadWear* hat = onForm();
  ASSERT_NE(hat, nullptr);

  // Lifted off the form and let go beside the stand.
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("HatDisplayStand", x, y));
  // To the right this time: with a width of 1000 and the stand at 300, the target is 450, reached
  // in steps of 15.
  const float to = x + engine::Screen::width() * 0.15f;
  nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
  for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x + (to - x) * i / 10, y}}, {"id", 0}});
  steps.push_back({{"frames", 30}});
  steps.push_back({{"up", {to, y}}, {"id", 0}});
  Run(steps);
  ASSERT_TRUE(RunUntil([&] { return !hat->IsSelected(); }));
  // The earlier stand and form pointers date from before the creator and the restart, so both are
  // fetched again before use.
  stand = Part("HatDisplayStand");
  form = stand->GetComponent<Game::CustomHatItemDisplay>();
  EXPECT_EQ(Stand("HatDisplayStand")->createdObject.get(), nullptr);
  EXPECT_EQ(form->Shown(), nullptr);
  EXPECT_TRUE(stand->GetComponent<engine::SpriteRenderer>()->enabled());
  // The bare head stays visible with or without a hat; only the plus goes off and on.
  EXPECT_TRUE(form->headForm->enabled());
  EXPECT_NE(hat->Renderer()->sprite(), nullptr);
}

}  // namespace
