// Adult hands in a real room: what a hand takes and how it holds it, gloves
// going to the glove slots of the hand's side, toddlers carried on the right
// arm, what a hand holds kept in the character's record across leaving and
// reopening the room, and letting go when the character goes back to the
// palette.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/IGloveWearer.h"
#include "characters/NewBornCharacter.h"
#include "characters/PlayCharacterAnimation.h"
#include "characters/ThoughtBehaviour.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/IOSimpleAdvanced.h"
#include "objects/RestPoint.h"
#include "services/analytics/AnalyticsManager.h"
#include "ShippedGuids.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Game::CharacterBehaviour;
using Game::CharacterHand;

namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
  // eps limits the length of the whole difference, not each axis on its own.
  if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// Glove slots of a character, one per side; a full slot refuses.
class TestGloveSlots : public engine::Component, public Game::IGloveWearer {
  ENGINE_COMPONENT(TestGloveSlots)
 public:
  engine::Ref<Core::IObject> left, right;
  std::vector<bool> asked;  // the side of each glove offered, true = left
  // The side is noted before the slot is looked at, so a refused glove also shows up in asked. A
  // refusal leaves the glove's parent untouched.
  bool WearGloveFromHand(Core::IObject* glove, bool leftHand) override {
    asked.push_back(leftHand);
    engine::Ref<Core::IObject>& slot = leftHand ? left : right;
    if (slot) return false;
    slot = glove;
    glove->SetParent(GetComponent<Core::IEntity>(), nullptr);
    return true;
  }
};

class Hands : public CharacterRoomTest {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so the tests can use boy, left and right
  // without null checks of their own.
  void SetUp() override {
    CharacterRoomTest::SetUp();
    boy = dynamic_cast<CharacterBehaviour*>(PlaceCharacter(kBoy, {0, -8, 0}));
    ASSERT_NE(boy, nullptr);
    Frames(60);
    // The hands are told apart by asking each for its side, so their order among the children does
    // not matter. A missing hand leaves its pointer null for the asserts below.
    for (CharacterHand* h : boy->GetComponentsInChildren<CharacterHand>(true)) (h->IsLeftHand() ? left : right) = h;
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
  }

  // The object is released as if a finger had let go of it and then gets 60 frames to settle. A
  // null result is reported with EXPECT because gtest's ASSERT cannot be used in a function that
  // returns a value.
  Core::IObject* Spawn(const std::string& guid, Vector3 pos) {
    Core::IObject* o = room->GenerateIObject({{"guid", guid}, {"pos", pos}});
    EXPECT_NE(o, nullptr);
    if (o) o->OnReleased();
    Frames(60);
    return o;
  }
  // Drags `o` so that it is let go right over `target` (the lift after the
  // pick-up taken into account).
  void DropOn(Core::IObject* o, Core::IEntity* target) {
    const Vector3 at = target->transform()->position();
    const Vector3 from = o->MainCollider()->bounds().center;
    const Vector3 grab = from - o->transform()->position();
    // grab is how far the collider's centre lies from the object's origin. With the target at (1,
    // 2), a grab of (0, 0.5) and a lift of 0.3, the finger ends at (1, 1.2).
    Drag({from.x, from.y}, {at.x - grab.x, at.y - grab.y - o->elevationOffset});
    Frames(30);
  }

  CharacterBehaviour* boy = nullptr;
  CharacterHand* left = nullptr;
  CharacterHand* right = nullptr;
};

// The test's rest point is turned by 30 degrees. The table expects +30 about z on the left hand
// and -30 on the right. With flip and rightFacing set it is -30 on both, and the right hand adds a
// half turn about y.
struct RestCase {
  // Becomes part of the test's name, so it must be unique in the suite and made of letters, digits
  // or underscores.
  const char* label;
  bool leftHand;
  bool withRestPoint;
  bool flip;
  bool rightFacing;
  float yTurn;  // expected turn about y (degrees)
  float zTurn;  // expected turn about z
};

class HandSnap : public Hands, public ::testing::WithParamInterface<RestCase> {};

TEST_P(HandSnap, DroppedObjectSnapsToItsRestPointAndFadesTheLayerIn) {
  const RestCase& c = GetParam();
  std::vector<Game::AnalyticsManager::Event> events;
  Game::AnalyticsManager::SetSender([&](const Game::AnalyticsManager::Event& e) { events.push_back(e); });
  Core::IObject* duck = Spawn(kDuck, {-6, -8, 0});
  ASSERT_NE(duck, nullptr);
  const Vector2 rest{0.2f, -0.3f};
  if (c.withRestPoint) {
    auto* rp = duck->gameObject()->AddComponent<Game::RestPoint>();
    rp->restPoint = rest;
    rp->rotationInDegrees = 30;
    rp->flipEntity = c.flip;
    rp->isRightFacing = c.rightFacing;
  }
  CharacterHand* hand = c.leftHand ? left : right;
  DropOn(duck, hand);
  // The sender writes into the local vector by reference, and that vector dies with the test.
  // Events sent after this line are not looked at.
  Game::AnalyticsManager::SetSender({});

  ASSERT_EQ(hand->Child(), duck);
  EXPECT_EQ(duck->Parent(), hand);
  EXPECT_EQ((c.leftHand ? right : left)->Child(), nullptr);
  const Quaternion r = Quaternion::Euler(0, c.yTurn, c.zTurn);
  const Vector3 palm = hand->holdPoint->localPosition();
  // The rest point is turned with the object and then subtracted, so that this point, not the
  // object's origin, lands on the palm. For 30 degrees, (0.2, -0.3) becomes about (0.323, -0.160),
  // which puts the origin at the palm plus (-0.323, 0.160, -1).
  const Vector3 offset = c.withRestPoint ? r * Vector3{rest.x, rest.y, 0} : Vector3::zero();
  EXPECT_TRUE(Near(duck->LocalPosition(), palm + Vector3{0, 0, -1} - offset));
  // Rotations are compared by where they send the x axis, so two quaternions of opposite sign that
  // mean the same turn count as equal.
  EXPECT_TRUE(Near(duck->LocalRotation() * Vector3{1, 0, 0}, r * Vector3{1, 0, 0}));
  // Held since the drop: the holding layer has faded fully in.
  EXPECT_FLOAT_EQ(hand->layerWeight, 1.0f);

  // One matching event is enough, and others sent during the drag do no harm. The value is read as
  // a string only once the parameter's name is Entity, because std::get throws on another type.
  bool sent = false;
  for (const auto& e : events)
    if (e.name == "Placed_On_Character")
      for (const auto& p : e.parameters)
        sent |= p.name == "Entity" &&
                std::get<std::string>(p.value) == std::string(c.leftHand ? "L_Hand_" : "R_Hand_") + duck->GetName();
  EXPECT_TRUE(sent);

  // Picked off again: the hand is empty and its layer fades out.
  const Vector3 at = duck->MainCollider()->bounds().center;
  Drag({at.x, at.y}, {-6, -7});
  Frames(30);
  EXPECT_EQ(hand->Child(), nullptr);
  EXPECT_NE(duck->Parent(), hand);
  EXPECT_FLOAT_EQ(hand->layerWeight, 0.0f);
  // Whatever scale the arm gave the duck must be undone once it is back in the room.
  EXPECT_TRUE(Near(duck->LocalScale(), Vector3::one()));
}

INSTANTIATE_TEST_SUITE_P(
    Rests, HandSnap,
    ::testing::Values(RestCase{"NoRestPointLeft", true, false, false, false, 0, 0},
                      RestCase{"TurnedLeft", true, true, false, false, 0, 30},
                      RestCase{"TurnedRight", false, true, false, false, 0, -30},
                      RestCase{"FlippedFacingOutLeft", true, true, true, true, 0, -30},
                      RestCase{"FlippedFacingInRight", false, true, true, true, 180, -30}),
    [](const auto& info) { return std::string(info.param.label); });

// arrange is a plain function pointer, so the lambdas in the table cannot capture anything. All
// they need comes in as arguments, and the item to offer goes back as the result.
struct RefusalCase {
  const char* label;
  // Sets the case up and answers what is offered to the left hand.
  Core::IObject* (*arrange)(CharacterBehaviour* boy, Core::IObject* duck, CharacterHand* hand,
                            Core::InteractiveSystem* room);
};

class HandRefuses : public Hands, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HandRefuses, WhatTheHandMayNotTake) {
  Core::IObject* duck = Spawn(kDuck, {-6, -8, 0});
  ASSERT_NE(duck, nullptr);
  Core::IObject* item = GetParam().arrange(boy, duck, left, room);
  ASSERT_NE(item, nullptr);
  // The item is offered directly, without a drag, so false is the hand's own answer and not the
  // result of a missed drop.
  EXPECT_FALSE(left->OnHandleInteractee(item));
  // Compared with the item rather than with null, because in the AFullHand case the hand rightly
  // still holds another duck.
  EXPECT_NE(left->Child(), item);
  EXPECT_NE(item->Parent(), left);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HandRefuses,
    ::testing::Values(
        RefusalCase{"WhileThinking",
                    [](CharacterBehaviour* b, Core::IObject* duck, CharacterHand*, Core::InteractiveSystem*) {
                      b->thought->FromJSON({{"thought", "Thirsty"}});
                      return duck;
                    }},
        RefusalCase{"APlaster",
                    [](CharacterBehaviour*, Core::IObject* duck, CharacterHand*, Core::InteractiveSystem*) {
                      // Only the id changes. The same prefab is accepted in the HandSnap tests, so
                      // the refusal must come from the id.
                      duck->id = Core::ID::PLASTER;
                      return duck;
                    }},
        RefusalCase{"ATableOnlyCarrier",
                    [](CharacterBehaviour*, Core::IObject*, CharacterHand*, Core::InteractiveSystem* room) {
                      engine::SceneObject* o = engine::SceneObject::Create("Cart");
                      // The cart is not made by GenerateIObject, so its parent, position, collider
                      // and system are all set by hand here.
                      o->transform()->SetParent(room->transform(), false);
                      o->transform()->SetPosition({6, -8, 0});
                      o->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
                      auto* carrier = o->AddComponent<Game::IOSimpleAdvanced>();
                      carrier->isHandleByTable = true;
                      carrier->SetISystem(room);
                      return static_cast<Core::IObject*>(carrier);
                    }},
        RefusalCase{"WhileTheCharacterTakesNothing",
                    [](CharacterBehaviour* b, Core::IObject* duck, CharacterHand*, Core::InteractiveSystem*) {
                      // The hand itself is left alone. Switching off the character's own collider
                      // must be enough to make his hands refuse.
                      b->InteracteeCollider()->SetEnabled(false);
                      return duck;
                    }},
        RefusalCase{"AFullHand",
                    [](CharacterBehaviour*, Core::IObject* duck, CharacterHand* hand, Core::InteractiveSystem* room) {
                      // A second duck fills the hand first. If it were not taken, the refusal that
                      // follows would prove nothing about a full hand, hence the check on the next
                      // line.
                      Core::IObject* other = room->GenerateIObject({{"guid", kDuck}, {"pos", Vector3{6, -8, 0}}});
                      EXPECT_TRUE(hand->OnHandleInteractee(other));
                      return duck;
                    }}),
    [](const auto& info) { return std::string(info.param.label); });

// Objects the character plays with (instruments) take both hands: they go to
// the hand they name, replace a plain held object, empty the other hand, and
// while one is held neither hand takes another thing.
struct InstrumentCase {
  const char* label;
  const char* leftHolds;   // "", "duck" or "instrument" (meant for the left hand)
  const char* rightHolds;  // the same for the right hand
  const char* offered;     // "duck", "instrument" (left hand's) or "rightInstrument"
  bool toLeft;             // offered to the left hand, else the right
  const char* leftAfter;   // what each hand holds afterwards: "", "offered" or its first object
  const char* rightAfter;
};

class HandInstruments : public Hands, public ::testing::WithParamInterface<InstrumentCase> {
 protected:
  // An empty word makes nothing and any other word makes a duck. All but the plain duck get a
  // PlayCharacterAnimation, which is what turns them into instruments. Only the word instrument
  // names the left hand, so rightInstrument ends up meant for the right.
  Core::IObject* Make(const std::string& what, float x) {
    if (what.empty()) return nullptr;
    Core::IObject* o = room->GenerateIObject({{"guid", kDuck}, {"pos", Vector3{x, -8, 0}}});
    if (o && what != "duck") {
      auto* anim = o->gameObject()->AddComponent<Game::PlayCharacterAnimation>();
      anim->handleByLeftHand = what == "instrument";
      anim->playSingleTime = false;
    }
    return o;
  }
};

TEST_P(HandInstruments, AnInstrumentTakesBothHands) {
  const InstrumentCase& c = GetParam();
  Core::IObject* leftFirst = Make(c.leftHolds, -6);
  Core::IObject* rightFirst = Make(c.rightHolds, -5);
  if (leftFirst) ASSERT_TRUE(left->OnHandleInteractee(leftFirst));
  if (rightFirst) ASSERT_TRUE(right->OnHandleInteractee(rightFirst));
  Frames(20);
  Core::IObject* offered = Make(c.offered, 6);
  ASSERT_NE(offered, nullptr);
  // The offer counts as taken if either hand ends up with the object. In GoesToTheHandItNames the
  // left hand is asked and must answer true, although the right hand is the one that holds it.
  const bool expectTaken = std::string(c.leftAfter) == "offered" || std::string(c.rightAfter) == "offered";
  EXPECT_EQ((c.toLeft ? left : right)->OnHandleInteractee(offered), expectTaken);
  Frames(60);
  // Any word other than offered or the empty one means the object the hand started with. In
  // EmptiesTheOtherHand the right hand starts with a duck, but its empty word asks for null.
  auto expected = [&](const std::string& after, Core::IObject* first) -> Core::IObject* {
    return after == "offered" ? offered : after.empty() ? nullptr : first;
  };
  EXPECT_EQ(left->Child(), expected(c.leftAfter, leftFirst));
  EXPECT_EQ(right->Child(), expected(c.rightAfter, rightFirst));
  // Whatever a hand let go of lies in the room, not on the arm.
  for (Core::IObject* o : {leftFirst, rightFirst})
    if (o && o != left->Child() && o != right->Child()) EXPECT_EQ(o->transform()->parent(), room->transform());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HandInstruments,
    ::testing::Values(
        InstrumentCase{"ReplacesAPlainHeldObject", "duck", "", "instrument", true, "offered", ""},
        InstrumentCase{"EmptiesTheOtherHand", "", "duck", "instrument", true, "offered", ""},
        InstrumentCase{"GoesToTheHandItNames", "", "", "rightInstrument", true, "", "offered"},
        InstrumentCase{"APlainObjectDoesNotReplaceIt", "instrument", "", "duck", true, "first", ""},
        InstrumentCase{"TheOtherHandTakesNothingMeanwhile", "instrument", "", "duck", false, "first", ""},
        InstrumentCase{"NorASecondInstrument", "instrument", "", "rightInstrument", false, "first", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// A thought that comes with a body animation needs both arms: the adult puts
// down what it holds. One without an animation leaves the hands as they are.
class ThoughtAndHands : public Hands, public ::testing::WithParamInterface<const char*> {};

TEST_P(ThoughtAndHands, AThoughtWithAnAnimationEmptiesBothHands) {
  const std::string animation = GetParam();
  Core::IObject* a = Spawn(kDuck, {-6, -8, 0});
  Core::IObject* b = Spawn(kDuck, {-5, -8, 0});
  ASSERT_TRUE(left->OnHandleInteractee(a));
  ASSERT_TRUE(right->OnHandleInteractee(b));
  Frames(20);
  Game::ThoughtBubble entry;
  // Both runs use the same thought type, so a difference in the result can only come from the
  // animation name.
  entry.thoughtType = Game::Thought::SickCough;
  entry.animationName = animation;
  boy->thought->ApplyThought(&entry, true);
  Frames(90);
  // Without this check the run with none could pass merely because no thought had started and
  // nothing had disturbed the hands.
  ASSERT_EQ(boy->thought->CurrentThought(), Game::Thought::SickCough);
  const bool puts = animation != "none";
  EXPECT_EQ(left->Child(), puts ? nullptr : a);
  EXPECT_EQ(right->Child(), puts ? nullptr : b);
  if (puts)
    for (Core::IObject* o : {a, b}) EXPECT_EQ(o->transform()->parent(), room->transform());
}

INSTANTIATE_TEST_SUITE_P(Thoughts, ThoughtAndHands, ::testing::Values("SickCough", "none"));

TEST_F(Hands, ThinkingCharacterLetsADroppedObjectFall) {
  boy->thought->FromJSON({{"thought", "Thirsty"}});
  Core::IObject* duck = Spawn(kDuck, {-6, -8, 0});
  DropOn(duck, left);
  EXPECT_EQ(left->Child(), nullptr);
  EXPECT_EQ(duck->transform()->parent(), room->transform());
  // The log line shows that the hand was reached and said no. Without it, a drag that missed the
  // hand would pass as well.
  EXPECT_TRUE(log.Contains("HandL does not take"));
}

TEST_F(Hands, GlovesGoToTheSlotOfTheHandsSideEvenWhileThinking) {
  auto* slots = boy->gameObject()->AddComponent<TestGloveSlots>();
  // Thinking makes a hand refuse ordinary objects, so this passes only if gloves are dealt with
  // before that rule applies.
  boy->thought->FromJSON({{"thought", "Thirsty"}});
  std::vector<Core::IObject*> gloves;
  for (float x : {-7.0f, -5.0f, 5.0f}) {
    gloves.push_back(Spawn(kDuck, {x, -8, 0}));
    // The gloves are ducks with a changed id, so the id alone decides that they go to the slots
    // and not into the palm.
    gloves.back()->id = Core::ID::GLOVE;
  }
  DropOn(gloves[0], right);
  DropOn(gloves[1], left);
  DropOn(gloves[2], right);

  // The third entry shows that the last glove was still offered to the right slot and turned down
  // there, rather than being stopped earlier by the hand.
  EXPECT_EQ(slots->asked, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(slots->right.get(), gloves[0]);
  EXPECT_EQ(slots->left.get(), gloves[1]);
  // Both worn: the third is refused and no hand holds it.
  EXPECT_EQ(gloves[2]->transform()->parent(), room->transform());
  EXPECT_EQ(left->Child(), nullptr);
  EXPECT_EQ(right->Child(), nullptr);
}

TEST_F(Hands, GloveOnACharacterWithoutGloveSlotsIsRefused) {
  Core::IObject* glove = Spawn(kDuck, {-6, -8, 0});
  glove->id = Core::ID::GLOVE;
  // With no wearer on the character, the glove must not fall back to being held like an ordinary
  // object.
  EXPECT_FALSE(left->OnHandleInteractee(glove));
  EXPECT_EQ(left->Child(), nullptr);
}

TEST_F(Hands, ToddlerDroppedOnTheLeftHandIsCarriedInTheRight) {
  Game::PaletteObject* baby = PlaceCharacter(kBaby, {-6, -8, 0});
  ASSERT_NE(baby, nullptr);
  Frames(60);
  DropOn(baby, left);
  Frames(30);
  EXPECT_EQ(left->Child(), nullptr);
  ASSERT_EQ(right->Child(), baby);
  EXPECT_EQ(baby->Parent(), right);
  // The toddler sits straight on the hand with z at +1. A duck is placed relative to holdPoint
  // instead, with z at -1.
  EXPECT_TRUE(Near(baby->LocalPosition(), {0, 0, 1}));
  EXPECT_EQ(StateOf(baby), "CharacterHand");
  EXPECT_TRUE(right->isPlayingHandAnimation);
  // The right arm is busy: nothing else goes into it.
  Core::IObject* duck = Spawn(kDuck, {6, -8, 0});
  EXPECT_FALSE(right->OnHandleInteractee(duck));

  // Picked up again by the part that shows beside the adult, the toddler
  // leaves the arm.
  const Vector3 at = baby->MainCollider()->bounds().center;
  // The toddler must stick out past the adult's right edge. Otherwise the press below, 0.1 inside
  // the toddler's own edge, could land on the adult instead.
  ASSERT_GT(baby->Right() - 0.1f, boy->Right());
  // (Its upper part: the test room's plate lies in front of its middle.)
  const float y = at.y + 0.3f * (baby->Top() - at.y);
  Drag({baby->Right() - 0.1f, y}, {-6, -7});
  Frames(30);
  EXPECT_EQ(right->Child(), nullptr);
  EXPECT_FALSE(right->isPlayingHandAnimation);
}

TEST_F(Hands, NewBornOfferedToTheLeftHandIsCarriedSmallerInTheRight) {
  engine::SceneObject* o = engine::SceneObject::Create("NewBorn");
  o->transform()->SetParent(room->transform(), false);
  o->transform()->SetPosition({6, -8, 0});
  o->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.6f});
  auto* newBorn = o->AddComponent<Game::NewBornCharacter>();
  newBorn->SetISystem(room);
  // The left hand answers true although it does not keep the newborn, which turns up in the right
  // hand after the frames below.
  ASSERT_TRUE(left->OnHandleInteractee(newBorn));
  // A second baby while the arms get ready is refused, not lost.
  Game::PaletteObject* baby = PlaceCharacter(kBaby, {-6, -8, 0});
  EXPECT_FALSE(left->OnHandleInteractee(baby));
  Frames(40);
  EXPECT_EQ(right->Child(), newBorn);
  EXPECT_EQ(left->Child(), nullptr);
  EXPECT_TRUE(Near(newBorn->LocalScale(), {0.8f, 0.8f, 1}));
  // The refused baby must not slip into the right arm later either, once the frames have run.
  EXPECT_NE(baby->Parent(), right);
}

TEST_F(Hands, EmptiedHandPutsTheObjectOnTheFloor) {
  Core::IObject* duck = Spawn(kDuck, {-6, -8, 0});
  ASSERT_TRUE(left->OnHandleInteractee(duck));
  Frames(20);
  // The hand is emptied by a direct call and not by a drag, so the object has to find its own way
  // back to the room. The 90 frames leave time for that before its parent and scale are checked.
  left->MakeHandEmpty();
  Frames(90);
  EXPECT_EQ(left->Child(), nullptr);
  EXPECT_EQ(duck->transform()->parent(), room->transform());
  EXPECT_TRUE(Near(duck->LocalScale(), Vector3::one()));
}

TEST_F(Hands, HeldObjectIsSavedWithTheCharacterAndBackInTheHandOnReopening) {
  Core::IObject* duck = Spawn(kDuck, {-6, -8, 0});
  ASSERT_TRUE(left->OnHandleInteractee(duck));
  Game::PaletteObject* baby = PlaceCharacter(kBaby, {6, -8, 0});
  ASSERT_TRUE(right->OnHandleInteractee(baby));
  Frames(40);
  ASSERT_EQ(right->Child(), baby);
  // Noted before leaving, since the duck is looked up afresh after the room is reopened and must
  // be back in exactly this place.
  const Vector3 heldAt = duck->LocalPosition();

  LeaveRoom();
  const nlohmann::json file = Game::StorageManager::ReadJsonNow("CharacterPalette.json", nlohmann::json());
  const nlohmann::json& parts = file[kBoy]["parts"];
  ASSERT_TRUE(parts.contains("HandL")) << parts.dump();
  EXPECT_EQ(parts["HandL"]["child"]["guid"], kDuck);
  // A carried toddler is a character of its own, not part of the record.
  EXPECT_FALSE(parts.contains("HandR")) << parts.dump();

  OpenRoom();
  // The character and his hand are looked up again, because boy and left were found in the room
  // that has been left.
  auto* back = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(back, nullptr);
  Frames(30);
  CharacterHand* handL = nullptr;
  for (CharacterHand* h : back->GetComponentsInChildren<CharacterHand>(true))
    if (h->IsLeftHand()) handL = h;
  ASSERT_NE(handL, nullptr);
  Core::IObject* held = handL->Child();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->PrefabGuid(), kDuck);
  EXPECT_EQ(held->Parent(), handL);
  EXPECT_EQ(held->HeldSystem(), room);
  EXPECT_TRUE(Near(held->LocalPosition(), heldAt));
  // Counts the ducks in the whole room. Two would mean that the held one was restored both from
  // the character's record and as an object of the room. Null entries are skipped.
  int ducks = 0;
  for (const auto& [key, e] : room->iEntities) ducks += e && e->PrefabGuid() == kDuck;
  EXPECT_EQ(ducks, 1);
}

TEST_F(Hands, UnknownHeldObjectIsKeptAndWrittenBackUntilTheHandTakesSomething) {
  // The guid matches no object, and the nested later value stands for data this code does not
  // know. Comparing the whole record further down shows that nothing in it is dropped or
  // rewritten.
  const nlohmann::json ghost = {{"guid", "no-such-object"}, {"pos", Vector3{0, 0, 0}}, {"later", {{"wings", 2}}}};
  left->FromJSON({{"child", ghost}});
  EXPECT_EQ(left->Child(), nullptr);
  EXPECT_TRUE(log.Contains("no-such-object Not found \n JSON : "));
  // Written with the character as it was read, through a leave.
  LeaveRoom();
  nlohmann::json file = Game::StorageManager::ReadJsonNow("CharacterPalette.json", nlohmann::json());
  EXPECT_EQ(file[kBoy]["parts"]["HandL"]["child"], ghost) << file[kBoy]["parts"].dump();
  OpenRoom();
  auto* back = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(back, nullptr);
  CharacterHand* handL = nullptr;
  for (CharacterHand* h : back->GetComponentsInChildren<CharacterHand>(true))
    if (h->IsLeftHand()) handL = h;
  ASSERT_NE(handL, nullptr);
  // Even after a second load the hand, though empty, must write the unknown record out unchanged.
  EXPECT_EQ(handL->ToJSON(nlohmann::json::object())["child"], ghost);
  // Something real in the hand takes the slot.
  Core::IObject* duck = Spawn(kDuck, {-6, -8, 0});
  ASSERT_TRUE(handL->OnHandleInteractee(duck));
  // The real object must replace the kept record, so the slot describes only what the hand now
  // holds.
  EXPECT_EQ(handL->ToJSON(nlohmann::json::object())["child"]["guid"], kDuck);
}

TEST_F(Hands, SavedObjectTheHandNoLongerTakesIsPutOnTheFloor) {
  // The thought is set before the record is read, so the hand is already refusing things when its
  // saved object comes back.
  boy->thought->FromJSON({{"thought", "Thirsty"}});
  const Vector3 at = left->transform()->position();
  // The record is written out by hand, with the hand's own place in the world as pos. The duck
  // must be created even though the hand will not take it.
  left->FromJSON({{"child", {{"guid", kDuck}, {"pos", at}, {"localPos", Vector3{0, 0, -1}}}}});
  Frames(60);
  EXPECT_EQ(left->Child(), nullptr);
  // The count must be exactly one: none would mean the saved object was lost, two that it was made
  // twice.
  int ducks = 0;
  for (const auto& [key, e] : room->iEntities)
    if (e && e->PrefabGuid() == kDuck) {
      ++ducks;
      EXPECT_EQ(e->transform()->parent(), room->transform());
    }
  EXPECT_EQ(ducks, 1);
}

TEST_F(Hands, BackIntoThePaletteTheHandsDropWhatTheyHeldIntoTheRoom) {
  Core::IObject* duck = Spawn(kDuck, {-6, -8, 0});
  ASSERT_TRUE(left->OnHandleInteractee(duck));
  Frames(20);
  // The palette is opened and given time to appear before it is offered to the character as the
  // thing that takes him back.
  palette->TogglePalette(Core::Palette::State::Visible);
  Frames(60);
  ASSERT_TRUE(boy->OnHandleInteractor(palette));
  Frames(90);
  EXPECT_EQ(left->Child(), nullptr);
  EXPECT_EQ(duck->transform()->parent(), room->transform());
  // The duck must remain active in the room and not vanish along with the character who held it.
  EXPECT_TRUE(duck->gameObject()->activeInHierarchy());
  EXPECT_EQ(Placed(kBoy), nullptr);
}

}  // namespace
