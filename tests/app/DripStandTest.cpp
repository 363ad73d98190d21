// The clinic's drip stand: its saline band reaches only so far from the
// stand, goes back there when let go in the open or when its wearer walks
// off, and drains the bag while an adult wears it; the stand's slots come
// back as they were left. And the animated party glasses: picked up they
// rest, put on they twinkle over the face.
#include <gtest/gtest.h>

#include <cmath>

#include "ShippedRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hospital/IOSalinePack.h"
#include "hospital/IObjectHolder.h"
#include "characters/wearables/wear/EyeWearAdvance.h"
#include "characters/wearables/wear/IOSalineBand.h"
#include "ShippedGuids.h"

namespace {

class DripStandTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    Open("Clinic");
  }
  Game::CharacterBehaviour* Adult(const char* guid) const { return dynamic_cast<Game::CharacterBehaviour*>(Placed(guid)); }
  template <class T>
  T* Find(const std::string& name) const {
    Core::IObject* o = Named(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static float Reach(Core::IObject* a, Core::IObject* b) {
    const engine::Vector3 p = a->transform()->position(), q = b->transform()->position();
    return std::hypot(p.x - q.x, p.y - q.y);
  }
  void Drag(const std::string& what, engine::Vector2 to, int settle = 60) {
    float x0 = 0, y0 = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(what, x0, y0));
    nlohmann::json steps = nlohmann::json::array({{{"down", {x0, y0}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x0 + (to.x - x0) * i / 10, y0 + (to.y - y0) * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", 20}});
    Run(steps);
    held = Find<Game::IOSalineBand>(what);
    if (held) reachWhileHeld = Reach(held, Find<Game::IObjectHolder>("BandHolder"));
    Run(nlohmann::json::array({{{"up", {to.x, to.y}}, {"id", 0}}, {{"frames", settle}}}));
  }
  Core::IObject* held = nullptr;
  float reachWhileHeld = 0;
};

TEST_F(DripStandTest, TheBandStaysInReachGoesBackAndDrainsTheBagWhileWorn) {
  auto* band = Find<Game::IOSalineBand>("DripBand");
  auto* holder = Find<Game::IObjectHolder>("BandHolder");
  auto* bagSlot = Find<Game::IObjectHolder>("BagHolder");
  ASSERT_TRUE(band && holder && bagSlot);
  auto* bag = dynamic_cast<Game::IOSalinePack*>(bagSlot->GetHoldObject());
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(band->Parent(), holder);
  EXPECT_TRUE(band->rope->activeSelf());
  EXPECT_NEAR(bag->Level(), 1.0f, 1e-4f);

  // Pulled up toward the ceiling it stops at the rim of its reach, and let
  // go in the open it goes back onto the stand.
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("DripBand", x, y));
  Drag("DripBand", {x, static_cast<float>(engine::Screen::height()) - 5});
  EXPECT_LE(reachWhileHeld, band->moveRadius + 1e-3f);
  EXPECT_GT(reachWhileHeld, band->moveRadius - 0.05f);
  EXPECT_EQ(band->Parent(), holder);

  // Worn by the girl beside the stand, the bag drains at its speed.
  Game::CharacterBehaviour* girl = Adult(kGirl);
  ASSERT_NE(girl, nullptr);
  DragOnto("DripBand", girl->GetName());
  ASSERT_EQ(girl->wearablesData.salineBandHandler.current.get(), band);
  EXPECT_EQ(band->Parent(), girl);
  EXPECT_TRUE(holder->GetHoldObject() == nullptr);
  const float before = bag->Level();
  Seconds(1);
  EXPECT_NEAR(before - bag->Level(), bag->fillerSpeed, 0.01f);

  // The girl walks off: the band is pulled off and goes back to the stand.
  girl->transform()->SetPosition({holder->transform()->position().x + 6, girl->transform()->position().y,
                                  girl->transform()->position().z});
  Seconds(0.5);
  EXPECT_EQ(band->Parent(), holder);
  EXPECT_EQ(girl->wearablesData.salineBandHandler.current.get(), nullptr);
  const float left = bag->Level();

  // Leaving and coming back: the band is on its stand, the bag as it was.
  LeaveToTown();
  const nlohmann::json saved = SavedRoom("Clinic");
  const nlohmann::json& items = saved["SceneItems"];
  EXPECT_EQ(items["BandHolder"].value("objectGuid", ""), "5545cbba4d6879eecfa4c1787a84b1e0");
  EXPECT_NEAR(items["BagHolder"]["child"].value("fillValue", -1.0f), left, 1e-3f);
  Open("Clinic");
  Seconds(1);
  band = Find<Game::IOSalineBand>("DripBand");
  holder = Find<Game::IObjectHolder>("BandHolder");
  bagSlot = Find<Game::IObjectHolder>("BagHolder");
  ASSERT_TRUE(band && holder && bagSlot);
  EXPECT_EQ(band->Parent(), holder);
  bag = dynamic_cast<Game::IOSalinePack*>(bagSlot->GetHoldObject());
  ASSERT_NE(bag, nullptr);
  EXPECT_NEAR(bag->Level(), left, 1e-3f);
}

TEST_F(DripStandTest, ABandWornWhenTheRoomIsLeftComesBackOnceOnItsStand) {
  Game::CharacterBehaviour* girl = Adult(kGirl);
  ASSERT_NE(girl, nullptr);
  DragOnto("DripBand", girl->GetName());
  ASSERT_NE(girl->wearablesData.salineBandHandler.current.get(), nullptr);
  LeaveToTown();
  Open("Clinic");
  Seconds(1);
  int bands = 0;
  // The clinic's loose care band aside, the stand's band is there once.
  for (auto* b : Room()->GetComponentsInChildren<Game::IOSalineBand>(true))
    bands += b->gameObject()->activeInHierarchy() && b->GetName() == "DripBand";
  EXPECT_EQ(bands, 1);
  auto* band = Find<Game::IOSalineBand>("DripBand");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->Parent(), Find<Game::IObjectHolder>("BandHolder"));
  girl = Adult(kGirl);
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->wearablesData.salineBandHandler.current.get(), nullptr);
}

TEST_F(DripStandTest, ObjectHolderRefusesAWrongKindAndASecondObject) {
  auto* bagSlot = Find<Game::IObjectHolder>("BagHolder");
  auto* band = Find<Game::IOSalineBand>("DripBand");
  ASSERT_TRUE(bagSlot && band);
  Core::IObject* bag = bagSlot->GetHoldObject();
  ASSERT_NE(bag, nullptr);
  EXPECT_FALSE(bagSlot->OnHandleInteractee(band));  // not a saline bag
  // Taken out, the slot is free; a second bag is refused while one is held.
  bag->SetParent(nullptr, nullptr);
  EXPECT_EQ(bagSlot->GetHoldObject(), nullptr);
  EXPECT_FALSE(band->rope->activeSelf());
  EXPECT_TRUE(bagSlot->OnHandleInteractee(bag));
  EXPECT_TRUE(band->rope->activeSelf());
  EXPECT_FALSE(bagSlot->OnHandleInteractee(bag));
}

TEST_F(DripStandTest, PartyGlassesTwinkleOnlyWhileWorn) {
  auto* glasses = Find<Game::EyeWearAdvance>("PartyGlasses");
  Game::CharacterBehaviour* boy = Adult(kBoy);
  ASSERT_TRUE(glasses && boy);
  EXPECT_TRUE(glasses->animator->GetCurrentAnimatorStateInfo(0).IsName("anim0"));
  DragOnto("PartyGlasses", boy->GetName());
  ASSERT_EQ(boy->wearablesData.eyeWearHandler.current.get(), glasses);
  EXPECT_TRUE(glasses->animator->GetCurrentAnimatorStateInfo(0).IsName("anim1"));
  ASSERT_FALSE(glasses->spriteRenderers.empty());
  for (auto& r : glasses->spriteRenderers) EXPECT_EQ(r->sortingOrder(), Game::EyeWearAdvance::animatingSortingOrder);
  // Picked up again it stops twinkling.
  glasses->OnPointerDown({glasses->Position().x, glasses->Position().y}, 3);
  EXPECT_TRUE(glasses->animator->GetCurrentAnimatorStateInfo(0).IsName("anim0"));
}

}  // namespace
