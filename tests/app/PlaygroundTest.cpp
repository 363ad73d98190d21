// The playground's see-saw, slide and bounce mat with real adults: one
// sitter tips the see-saw to that side in about a second, two rock it a
// second each way, the one who stays tips it back; the slide takes one
// adult at a time up and down to its foot, where the adult stands; a ball
// in the bounce mat bounces between its walls and is never shown above the
// top of the world.
#include <gtest/gtest.h>

#include <cmath>

#include "CharacterRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "engine/app/ScriptRunner.h"
#include "objects/IOChair.h"
#include "props/mechanics/IESlide.h"
#include "props/mechanics/IOBall.h"
#include "props/mechanics/IOBounceArea.h"
#include "props/mechanics/IOSeeSaw.h"

namespace {

class PlaygroundTest : public CharacterRoomTest {
 protected:
  void SetUp() override {
    CharacterRoomTest::SetUp();
    OpenRoom("Mansion02");
    seesaw = Find<Game::IOSeeSaw>("SeeSaw");
    ASSERT_NE(seesaw, nullptr);
  }
  template <class T>
  static T* Find(const std::string& name) {
    engine::SceneObject* o = engine::ScriptRunner::FindActive(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  float Tilt() const {
    const float z = seesaw->transform()->localRotation().eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // An adult out of the palette, let go just above the seat.
  Game::PaletteObject* SitOn(const char* guid, Game::IOChair* seat) {
    const engine::Vector3 p = seat->transform()->position();
    return PlaceCharacter(guid, {p.x, p.y + 1.2f, 0});
  }
  // The see-saw counts a sitter once it has slid onto the seat.
  bool Settled(int sitters) {
    for (int i = 0; i < 60 && seesaw->childCount != sitters; ++i) Frames(1);
    return seesaw->childCount == sitters;
  }
  Game::IOSeeSaw* seesaw = nullptr;
};

TEST_F(PlaygroundTest, OneSitterTipsTheSeeSawTwoRockItAndTheOneWhoStaysTipsItBack) {
  Game::IOChair* left = seesaw->leftChair.get();
  Game::IOChair* right = seesaw->rightChair.get();
  ASSERT_TRUE(left && right);
  // Empty, it rests with its right end down.
  EXPECT_NEAR(Tilt(), seesaw->rightAngle, 1e-3f);
  Game::PaletteObject* boy = SitOn(kBoy, left);
  ASSERT_NE(boy, nullptr);
  ASSERT_EQ(left->child.get(), boy);
  ASSERT_TRUE(Settled(1));
  // Eased: level after half a second, down on the left after about one.
  Seconds(0.5f);
  EXPECT_NEAR(Tilt(), 0.0f, 1.5f);
  Seconds(0.6f);
  EXPECT_NEAR(Tilt(), seesaw->leftAngle, 0.05f);

  // A second sitter sets it rocking from the present tilt: right end down a
  // second later, left end down a second after that.
  Game::PaletteObject* girl = SitOn(kGirl, right);
  ASSERT_NE(girl, nullptr);
  ASSERT_TRUE(Settled(2));
  Seconds(1.0f);
  EXPECT_NEAR(Tilt(), seesaw->rightAngle, 1.5f);
  Seconds(1.0f);
  EXPECT_NEAR(Tilt(), seesaw->leftAngle, 1.5f);

  // The girl gets off: it tips to the boy's side; the boy gets off: it stays.
  girl->SetParent(nullptr, nullptr);
  EXPECT_EQ(seesaw->childCount, 1);
  Seconds(1.3f);
  EXPECT_NEAR(Tilt(), seesaw->leftAngle, 0.05f);
  Seconds(0.5f);
  boy->SetParent(nullptr, nullptr);
  EXPECT_EQ(seesaw->childCount, 0);
  const float resting = Tilt();
  Seconds(1.0f);
  EXPECT_NEAR(Tilt(), resting, 1e-3f);
}

TEST_F(PlaygroundTest, TheSlideTakesOneAdultDownToItsFootWhereItStands) {
  auto* slide = Find<Game::IESlide>("Slide");
  ASSERT_NE(slide, nullptr);
  const engine::Vector3 top = slide->moveFrom->position();
  auto* girl = dynamic_cast<Game::CharacterBehaviour*>(PlaceCharacter(kGirl, {-4, -8, 0}));
  ASSERT_NE(girl, nullptr);
  // Let go over the slide, the boy is taken straight away.
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(PlaceCharacter(kBoy, {top.x, top.y - 1.5f, 0}));
  ASSERT_NE(boy, nullptr);
  ASSERT_EQ(slide->obj.get(), boy);
  // Busy: a second adult is refused.
  EXPECT_FALSE(slide->OnHandleInteractee(girl));
  // Up in ten frames, then 1 / speed seconds down.
  Frames(11);
  EXPECT_NEAR(boy->transform()->position().x, top.x, 0.05f);
  const engine::Vector3 foot = slide->moveTo->position();
  Seconds(1.0f / slide->speed + 0.2f);
  EXPECT_EQ(slide->obj.get(), nullptr);
  EXPECT_NE(boy->Parent(), slide);
  EXPECT_EQ(StateOf(boy), "Stand");
  EXPECT_NEAR(boy->transform()->position().x, foot.x, 0.3f);
  EXPECT_TRUE(slide->OnHandleInteractee(girl));
}

TEST_F(PlaygroundTest, ABallInTheBounceMatBouncesBetweenItsWallsAndIsNeverShownAboveTheWorld) {
  auto* area = Find<Game::IOBounceArea>("BounceArea");
  ASSERT_NE(area, nullptr);
  auto* ball = MakeItem<Game::IOBall>("5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03", {area->transform()->position().x, -5.0f, 0});
  ASSERT_NE(ball, nullptr);
  Frames(2);
  // Too low: the mat does not take it.
  ball->transform()->SetPosition({area->transform()->position().x, area->Bottom() - 1.0f, 0});
  EXPECT_FALSE(area->OnHandleInteractee(ball));
  // Thrown hard up and sideways from inside the mat.
  ball->transform()->SetPosition({area->transform()->position().x, -5.0f, 0});
  ASSERT_TRUE(area->OnHandleInteractee(ball));
  EXPECT_FLOAT_EQ(ball->newPosition.z, area->zValue);
  ball->oldPosition = ball->newPosition - engine::Vector3{0.4f, 0.6f, 0};
  int hits = 0;
  ball->OnGroundHit.AddListener([&hits] { ++hits; });
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    ASSERT_LE(ball->Position().y, 0.0f);
    // A step may carry the shown ball past a wall; the next starts from the wall.
    ASSERT_GE(ball->newPosition.x, ball->leftLimit - 1e-3f);
    ASSERT_LE(ball->newPosition.x, ball->rightLimit + 1e-3f);
  }
  EXPECT_GT(hits, 1);
  EXPECT_NEAR(ball->leftLimit, area->transform()->TransformPoint({area->leftBoundary, 0, 0}).x + 0.5f, 1e-4f);
  // After a basket it bounces from the floor line and depth it is given.
  ball->Bounce(-7.0f, 3.0f);
  EXPECT_FLOAT_EQ(ball->groundLevel, -7.0f + ball->colliderSize.y);
  EXPECT_FLOAT_EQ(ball->newPosition.z, 3.0f);
}

}  // namespace

namespace {

TEST_F(PlaygroundTest, TheSeeSawRecordsItsTwoSeatsInOrder) {
  ASSERT_NE(SitOn(kBoy, seesaw->leftChair.get()), nullptr);
  ASSERT_TRUE(Settled(1));
  const nlohmann::json record = seesaw->ToJSON(nlohmann::json::object());
  EXPECT_EQ(record.value("name", ""), "SeeSaw");
  ASSERT_TRUE(record["children"].is_array());
  ASSERT_EQ(record["children"].size(), 2u);
  EXPECT_EQ(record["children"][0].value("name", ""), "SeeSawSeatLeft");
  EXPECT_EQ(record["children"][1].value("name", ""), "SeeSawSeatRight");
  // A record without seats leaves both chairs as they are.
  seesaw->FromJSON(nlohmann::json::object());
  EXPECT_TRUE(seesaw->leftChair->IsChild());
}

}  // namespace
