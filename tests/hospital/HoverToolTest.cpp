// Hover tools carried by a finger in the shipped Clinic: the thermometer
// reads a head, eye drops and tooth pliers cure after their time over the
// eye or mouth, the dental mirror cures as it leaves the mouth, and every
// cure ends with the happy animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HospitalRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHead.h"
#include "characters/CharacterMouth.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "hospital/CareHoverActions.h"
#include "hospital/HairColorChangeHoverAction.h"
#include "hospital/IOHover.h"
#include "hospital/VfxHoverAction.h"
#include "engine/render/ParticleSystem.h"

namespace {

using Game::CharacterBehaviour;
using Game::Thought;

// Each test starts in a freshly opened Clinic with one character, gives him a complaint if the
// case needs one, and carries a tool to him with CarryTo. The finger stays down after that, so
// hover time runs on through Seconds until LetGo lifts it. Timed cures are checked on both sides
// of their limit, once just before and once just after. The tool's hoverInteractor is checked
// along the way, so a missed target shows up as such and not as a failed cure.
class HoverTool : public HospitalRoomTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    Open("Clinic");
    // A failed ASSERT inside Open returns only from the function it stands in, so SetUp has to
    // stop here itself before it looks for the boy.
    if (HasFatalFailure()) return;
    boy = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
    ASSERT_NE(boy, nullptr);
  }
  // Gives null both when the name is not in the room and when the object is no IOHover, hence the
  // check in each test before use.
  Game::IOHover* Tool(const std::string& name) const { return dynamic_cast<Game::IOHover*>(Named(name)); }
  // Hides the two-argument Think of the base, so the call has to be qualified.
  void Think(Thought t) { HospitalRoomTest::Think(boy, t); }
  // Plays also accepts the state the animator is blending into, so this holds as soon as the
  // transition starts.
  bool Happy() const { return Plays(boy, "Happy_After_Medicine"); }
  Thought Current() const { return boy->thought->CurrentThought(); }

  CharacterBehaviour* boy = nullptr;
};

TEST_F(HoverTool, TheThermometerReadsNormalForAWellCharacterAndFeverForOneWithAComplaint) {
  Game::IOHover* thermometer = Tool("Thermometer");
  ASSERT_NE(thermometer, nullptr);
  auto* action = thermometer->GetComponent<Game::ThermometerHoverAction>();
  ASSERT_NE(action, nullptr);
  auto* head = boy->GetComponentInChildren<Game::CharacterHead>();
  ASSERT_NE(head, nullptr);
  // Both limits count as inside the range.
  struct Case {
    bool complaint;
    double lo, hi;
  };
  for (const Case c : {Case{false, 97.1, 98.9}, Case{true, 99.1, 105.9}}) {
    // The well case comes first and clears any thought the boy already has, as a leftover
    // complaint would give a fever reading.
    if (c.complaint) Think(Thought::Headache);
    else if (boy->thought->IsThoughtPresent()) boy->thought->CheckThought(boy->thought->CurrentThought());
    CarryTo(thermometer, head->transform()->position() + engine::Vector3{0, 0.3f, 0});
    ASSERT_EQ(thermometer->hoverInteractor.get(), head) << "hovering the head";
    const std::string reading = action->Reading();
    ASSERT_FALSE(reading.empty());
    EXPECT_EQ(reading.find(','), std::string::npos);
    // Exactly one digit after the point: "98.6" has size 4 with its point at 2, which leaves 2.
    EXPECT_EQ(reading.size() - reading.find('.'), 2u) << reading;
    const double v = std::atof(reading.c_str());
    EXPECT_GE(v, c.lo) << reading;
    EXPECT_LE(v, c.hi) << reading;
    LetGo();
    // The reading goes with the hover, so the second case cannot pass on the first one's value.
    EXPECT_TRUE(action->Reading().empty());
  }
}

TEST_F(HoverTool, EyeDropsCureOnlyAfterTwoSecondsOverTheEye) {
  Think(Thought::EyeDrop);
  Game::IOHover* drops = Tool("EyeDrops");
  ASSERT_NE(drops, nullptr);
  ASSERT_NE(boy->eyeCollider.get(), nullptr);
  CarryTo(drops, boy->eyeCollider->bounds().center);
  ASSERT_EQ(drops->hoverInteractor.get(), boy);
  // The hover may begin during CarryTo's later rounds, which only correct the position, so this
  // wait stays well below two seconds; the next brings the total to 2.2.
  Seconds(1.5);
  EXPECT_EQ(Current(), Thought::EyeDrop) << "not yet";
  Seconds(0.7);
  EXPECT_EQ(Current(), Thought::AllNormal);
  EXPECT_TRUE(Happy());
  LetGo();
}

TEST_F(HoverTool, EyeDropsAwayFromTheEyeAreRefused) {
  Think(Thought::EyeDrop);
  Game::IOHover* drops = Tool("EyeDrops");
  ASSERT_NE(drops, nullptr);
  CarryTo(drops, boy->Position() + engine::Vector3{0, -1.0f, 0});
  // Longer than the cure takes, so only the wrong place can explain the unchanged thought.
  Seconds(2.5);
  EXPECT_NE(drops->hoverInteractor.get(), boy);
  EXPECT_EQ(Current(), Thought::EyeDrop);
  LetGo();
}

TEST_F(HoverTool, ToothPliersPullOneToothAfterThreeSecondsAndRefuseWhileItExists) {
  Think(Thought::TeethRemoval);
  Game::IOHover* pliers = Tool("ToothPliers");
  ASSERT_NE(pliers, nullptr);
  auto* pull = pliers->GetComponent<Game::TeethRemoveHoverAction>();
  auto* mouth = boy->GetComponentInChildren<Game::CharacterMouth>();
  ASSERT_NE(mouth, nullptr);
  CarryTo(pliers, mouth->transform()->position());
  ASSERT_EQ(pliers->hoverInteractor.get(), mouth);
  Seconds(2.5);
  EXPECT_EQ(Current(), Thought::TeethRemoval);
  // 2.5 + 0.8 = 3.3 seconds, just past the three needed.
  Seconds(0.8);
  EXPECT_EQ(Current(), Thought::AllNormal);
  ASSERT_NE(pull->_spawnTeeth.get(), nullptr) << "a tooth came out";
  Frames(2);
  EXPECT_EQ(pliers->hoverInteractor.get(), nullptr) << "the hover ends while the tooth exists";
  // The finger still holds the pliers over the mouth, so the new complaint could be cured if the
  // existing tooth did not prevent it.
  Think(Thought::TeethRemoval);
  Seconds(3.5);
  EXPECT_EQ(Current(), Thought::TeethRemoval) << "no second tooth while the first is there";
  LetGo();
}

TEST_F(HoverTool, TheDentalMirrorCuresWhenItLeavesTheMouthAlsoWhenDroppedThere) {
  Think(Thought::DentalCheckup);
  Game::IOHover* mirror = Tool("DentalMirror");
  ASSERT_NE(mirror, nullptr);
  auto* mouth = boy->GetComponentInChildren<Game::CharacterMouth>();
  CarryTo(mirror, mouth->transform()->position());
  ASSERT_EQ(mirror->hoverInteractor.get(), mouth);
  engine::Animator* a = boy->CharacterAnimator();
  EXPECT_FLOAT_EQ(a->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 1.0f) << "the mouth opens";
  Seconds(3);
  EXPECT_EQ(Current(), Thought::DentalCheckup) << "only leaving cures";
  // Lifting the finger without moving it ends the hover, which counts as leaving the mouth.
  LetGo();
  EXPECT_EQ(Current(), Thought::AllNormal);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(Game::CharacterMouth::kOpenMouthLayer), 0.0f);
  EXPECT_TRUE(Happy());
}

TEST_F(HoverTool, TheHairSprayBlendsTheHairToItsColourInAboutASecondAndAThird) {
  Game::IOHover* spray = Tool("HairColourSpray");
  ASSERT_NE(spray, nullptr);
  auto* action = spray->GetComponent<Game::HairColorChangeHoverAction>();
  auto* head = boy->GetComponentInChildren<Game::CharacterHead>();
  ASSERT_NE(head->frontHair.get(), nullptr);
  // Copied before the spray arrives, because the blend changes the head's colour.
  const engine::Color before = head->HairColor();
  CarryTo(spray, head->transform()->position() + engine::Vector3{0, 0.4f, 0});
  ASSERT_EQ(spray->hoverInteractor.get(), head);
  Seconds(0.6);
  const engine::Color mid = head->HairColor();
  EXPECT_NE(mid, before);
  EXPECT_NE(mid, action->endColor) << "still blending";
  // 0.6 + 0.9 = 1.5 seconds, past the end of the blend; the channels are then compared with a
  // small tolerance.
  Seconds(0.9);
  const engine::Color after = head->HairColor(), end = action->endColor;
  EXPECT_NEAR(after.r, end.r, 1e-4f);
  EXPECT_NEAR(after.g, end.g, 1e-4f);
  EXPECT_NEAR(after.b, end.b, 1e-4f);
  LetGo();
}

TEST_F(HoverTool, ScissorsOverHairSnipAndCutHairOfItsColour) {
  Game::IOHover* scissors = Tool("Scissors");
  ASSERT_NE(scissors, nullptr);
  auto* snip = scissors->GetComponent<Game::IOSimpleScissor>();
  auto* vfx = scissors->GetComponent<Game::VfxHoverAction>();
  auto* head = boy->GetComponentInChildren<Game::CharacterHead>();
  CarryTo(scissors, head->transform()->position() + engine::Vector3{0, 0.4f, 0});
  EXPECT_TRUE(snip->IsSnipping());
  ASSERT_EQ(scissors->hoverInteractor.get(), head);
  ASSERT_NE(vfx->CurrentVfx(), nullptr);
  EXPECT_TRUE(vfx->CurrentVfx()->isEmitting());
  const engine::Color hair = head->HairColor();
  // White hair is the exception and gives black clippings; other hair gives its own colour.
  EXPECT_EQ(vfx->CurrentVfx()->startColor, hair == engine::Color::white() ? engine::Color::black() : hair);
  LetGo();
  EXPECT_FALSE(snip->IsSnipping());
  // The effect object is still there after the release and has only stopped emitting.
  EXPECT_FALSE(vfx->CurrentVfx()->isEmitting());
}

}  // namespace
