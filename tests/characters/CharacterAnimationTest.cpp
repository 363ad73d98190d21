// The adults' animation: random idles while they stand free, the animation a
// surface gives them, the sway parts, and the controller's clips reaching
// the parts of every adult. Set PELK_POSE_SHOTS to a folder to get a
// 1280x720 picture of each pose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/BodyPart.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/LimbBodyPart.h"
#include "characters/PlayCharacterAnimation.h"
#include "characters/ThoughtBehaviour.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "objects/IOChair.h"
#include "objects/IOSimple.h"
#include "ShippedGuids.h"

using engine::Animator;
using engine::Vector3;
using Game::CharacterBehaviour;

namespace {

// The clips a boy may pick. The girls' list includes the plain "Idle", so for them a return to the
// standing loop counts as a pick, while for boys IdleStarts passes over it.
const std::vector<std::string> kBoyIdles = {"Boy_Idle_1", "Boy_Idle_2", "Boy_Idle_3"};
const std::vector<std::string> kGirlIdles = {"Girl_Idle_1", "Girl_Idle_2", "Idle"};

// The base layer's state, or the one it is fading to.
int BaseStateHash(Animator* a) {
  // A hash of 0 means no cross-fade is under way. Reading the target of a fade first makes a new
  // idle show on the frame its fade begins, not when it ends.
  const engine::AnimatorStateInfo next = a->GetNextAnimatorStateInfo(0);
  return next.shortNameHash != 0 ? next.shortNameHash : a->GetCurrentAnimatorStateInfo(0).shortNameHash;
}

bool IsOneOf(int hash, const std::vector<std::string>& names) {
  for (const auto& n : names)
    if (Animator::StringToHash(n) == hash) return true;
  return false;
}

class CharacterAnimation : public CharacterRoomTest {
 protected:
  // Reports a failure with EXPECT because the ASSERT macros cannot be used in a function that
  // returns a value. The test goes on, so callers still have to check for null themselves.
  CharacterBehaviour* Place(const char* guid, Vector3 at = {0, -8, 0}) {
    auto* c = dynamic_cast<CharacterBehaviour*>(PlaceCharacter(guid, at));
    EXPECT_NE(c, nullptr) << guid;
    if (c) {
      EXPECT_NE(c->CharacterAnimator(), nullptr);
    }
    return c;
  }

  // Seconds (from now) at which the base layer cross-faded into one of
  // `idles`, watched over `seconds`; any other state change is reported.
  std::vector<float> IdleStarts(CharacterBehaviour* c, float seconds, const std::vector<std::string>& idles) {
    std::vector<float> starts;
    Animator* a = c->CharacterAnimator();
    // Whatever plays at the start is the baseline and is not counted. Stepping one frame at a time
    // then dates each change to a sixtieth of a second: one first seen in frame 480 is stored as
    // 8.0.
    int last = BaseStateHash(a);
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 1; f <= frames; ++f) {
      Frames(1);
      const int now = BaseStateHash(a);
      if (now == last) continue;
      // Back to the standing loop after a one-shot idle is not a new pick.
      if (now != Animator::StringToHash("Idle") || IsOneOf(now, idles)) {
        if (IsOneOf(now, idles)) starts.push_back(f / 60.0f);
        else ADD_FAILURE() << "unexpected state change at " << f / 60.0f << " s";
      }
      // Updated for a skipped return to "Idle" as well; otherwise picking the same clip twice,
      // with the standing loop in between, would look like no change.
      last = now;
    }
    return starts;
  }
};

TEST_F(CharacterAnimation, StandingFreeWithEmptyHandsChangesIdleEverySixToFifteenSeconds) {
  CharacterBehaviour* boy = Place(kBoy);
  ASSERT_NE(boy, nullptr);
  ASSERT_EQ(StateOf(boy), "Stand");
  ASSERT_TRUE(boy->animationRoutine.IsRunning()) << "landing on the floor starts the idles";
  // With gaps of 6 to 15 s, 70 s hold at least 4 picks (at 15, 30, 45 and 60) and at most 11, so
  // the limits of 4 and 12 fit. The extra 0.1 s on either side of the gap bounds allows for a few
  // frames of delay.
  const std::vector<float> starts = IdleStarts(boy, 70, kBoyIdles);
  ASSERT_GE(starts.size(), 4u);
  EXPECT_LE(starts.size(), 12u);
  EXPECT_GE(starts[0], 5.9f);
  EXPECT_LE(starts[0], 15.1f);
  for (size_t i = 1; i < starts.size(); ++i) {
    const float gap = starts[i] - starts[i - 1];
    EXPECT_GE(gap, 5.9f) << i;
    EXPECT_LE(gap, 15.1f) << i;
  }
}

TEST_F(CharacterAnimation, GirlsPickOnlyGirlIdles) {
  CharacterBehaviour* girl = Place(kGirl);
  ASSERT_NE(girl, nullptr);
  EXPECT_GE(IdleStarts(girl, 40, kGirlIdles).size(), 2u);
}

// Cases where a boy standing in the room must keep his idle.
enum class Hold { Cup, Chair, Thought, Jukebar };

class NoRandomIdle : public CharacterAnimation, public ::testing::WithParamInterface<Hold> {};

// The cases fall into two kinds. With a cup or a seat the routine is asked to start and must
// refuse; with a thought or in the Jukebar it is not asked again, and the idles begun on landing
// must not pick anything.
TEST_P(NoRandomIdle, IdleStaysWhileItHoldsSitsThinksOrSings) {
  CharacterBehaviour* boy = Place(kBoy);
  ASSERT_NE(boy, nullptr);
  switch (GetParam()) {
    case Hold::Cup: {
      engine::SceneObject* hand = boy->transform()->Find("Body/UpperArmL/LowerArmL/HandL")->gameObject();
      // The hand component is added just when the prefab's hand lacks one, so a second is not
      // created. The check after it shows that the hand starts empty, which makes the later change
      // the cup's doing.
      if (!hand->GetComponent<Game::CharacterHand>()) hand->AddComponent<Game::CharacterHand>();
      ASSERT_TRUE(boy->IsHandEmpty());
      engine::SceneObject* cup = engine::SceneObject::Create("Cup");
      cup->AddComponent<engine::BoxCollider2D>();
      auto* held = cup->AddComponent<Game::IOSimple>();
      cup->transform()->SetParent(hand->transform(), false);
      hand->GetComponent<Game::CharacterHand>()->child = held;
      EXPECT_FALSE(boy->IsHandEmpty());
      boy->PlayRandomAnimation();
      EXPECT_FALSE(boy->animationRoutine.IsRunning());
      break;
    }
    case Hold::Chair: {
      Game::IOChair* chair = MakeChair("Chair", "0c7a1d2e3f405162738495a6b7c8d9e0", {3, -6, 2});
      ASSERT_TRUE(boy->OnHandleInteractor(chair));
      Frames(30);
      EXPECT_EQ(StateOf(boy), "Sit");
      boy->PlayRandomAnimation();
      EXPECT_FALSE(boy->animationRoutine.IsRunning());
      break;
    }
    case Hold::Thought: {
      auto* t = boy->gameObject()->AddComponent<Game::ThoughtBehaviour>();
      boy->thought = t;
      t->FromJSON({{"thought", "Thirsty"}});
      break;
    }
    case Hold::Jukebar:
      // Only the active scene changes, and with it the scene's name; the boy stays in the same
      // room.
      engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Jukebar"));
      break;
  }
  // Twenty seconds is longer than the longest gap of 15 s, so an idle that was merely waiting for
  // its turn would show up here.
  for (int f = 0; f < 60 * 20; ++f) {
    Frames(1);
    ASSERT_FALSE(IsOneOf(BaseStateHash(boy->CharacterAnimator()), kBoyIdles)) << "at frame " << f;
  }
}

std::string HoldName(const ::testing::TestParamInfo<Hold>& info) {
  // Indexed by the enum's value, so the names must stay in the order in which Hold declares its
  // cases.
  static const char* const kNames[] = {"HoldingACup", "Seated", "Thinking", "InTheJukebar"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, NoRandomIdle, ::testing::Values(Hold::Cup, Hold::Chair, Hold::Thought, Hold::Jukebar),
                         HoldName);

TEST_F(CharacterAnimation, PickedUpItStopsItsIdles) {
  CharacterBehaviour* boy = Place(kBoy);
  ASSERT_TRUE(boy && boy->animationRoutine.IsRunning());
  boy->OnSelected();
  EXPECT_FALSE(boy->animationRoutine.IsRunning());
}

// One setup of the mat. The flag alone does not decide the outcome: the row with duration -1 asks
// for a single play and is named as looping, which is why the sound is compared with
// IsSingleTime() and not with the flag.
struct SurfaceCase {
  const char* label;
  bool singleTime;
  float duration;
};

class SurfaceAnimation : public CharacterAnimation, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceAnimation, SurfaceMakesTheCharacterPlayItsAnimation) {
  const SurfaceCase& c = GetParam();
  // Built inactive, so its fields are set before it wakes, as a loaded one's are.
  engine::SceneObject* mat = engine::SceneObject::Create("DanceMat");
  mat->SetActive(false);
  mat->transform()->SetParent(room->transform(), false);
  mat->transform()->SetPosition({4, -7.5f, 2});
  mat->AddComponent<engine::BoxCollider2D>()->SetSize({3, 2});
  auto* counter = mat->AddComponent<Core::IECounterStandingSurface>();
  counter->SetISystem(room);
  auto* music = mat->AddComponent<engine::AudioSource>();
  auto* anim = mat->AddComponent<Game::PlayCharacterAnimation>();
  anim->animationClipName = "Trampoline";
  anim->playSingleTime = c.singleTime;
  anim->animationDuration = c.duration;
  anim->audioSource = music;
  mat->SetActive(true);
  Frames(1);
  EXPECT_TRUE(music->mute()) << "a placed object starts silent";

  CharacterBehaviour* boy = Place(kBoy, {-4, -8, 0});
  ASSERT_NE(boy, nullptr);
  const Vector3 at = boy->transform()->position();
  // The press is 0.5 above the boy's origin, on his body, and the release lies within the mat,
  // whose 3 by 2 box round (4, -7.5) reaches from y -8.5 to -6.5.
  Drag({at.x, at.y + 0.5f}, {4, -7});
  ASSERT_EQ(boy->Parent(), counter);
  Animator* a = boy->CharacterAnimator();
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Trampoline"));
  EXPECT_FALSE(boy->animationRoutine.IsRunning());
  Frames(60);
  // A looping one brings the object's own sound in once the character has arrived.
  EXPECT_EQ(music->mute(), anim->IsSingleTime());

  // Together with the 60 frames above this makes 4.1 s on the mat, past the 3 s duration, so the
  // routine has to be over. The clip itself must still be the current state.
  Seconds(3.1f);
  EXPECT_FALSE(boy->playCharacterAnimationRoutine.IsRunning());
  // Still on the surface: no random idle takes over.
  EXPECT_FALSE(boy->animationRoutine.IsRunning());
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Trampoline"));

  counter->OnChildRemoved(boy);
  EXPECT_TRUE(music->mute());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SurfaceAnimation,
                         ::testing::Values(SurfaceCase{"SingleTime", true, 3}, SurfaceCase{"Looping", false, 3},
                                           SurfaceCase{"NegativeDurationLoops", true, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

class Sway : public CharacterAnimation, public ::testing::WithParamInterface<float> {};

TEST_P(Sway, PartsTiltByTheAngleAndRestAgain) {
  const float angle = GetParam();
  CharacterBehaviour* girl = Place(kGirl);
  ASSERT_NE(girl, nullptr);
  ASSERT_EQ(girl->bodyParts.size(), 5u);
  struct Rest {
    Game::BodyPart* part;
    Vector3 pos;
    float z;
  };
  std::vector<Rest> rest;
  for (Game::ISwayPart* sway : girl->bodyParts) {
    auto* part = dynamic_cast<Game::BodyPart*>(sway);
    ASSERT_NE(part, nullptr);
    rest.push_back({part, part->transform()->localPosition(), part->transform()->localEulerAngles().z});
  }
  // Angles are compared as differences wrapped into -180 to 180. Without that, 359.99 and 0 would
  // seem a full turn apart instead of 0.01.
  auto wrap = [](float d) { return std::remainder(d, 360.0f); };
  for (const Rest& r : rest) {
    r.part->TiltPart(angle, girl->headTransform->position());
    const float m = r.part->rotationMultiplier;
    if (auto* limb = dynamic_cast<Game::LimbBodyPart*>(r.part)) {
      // A limb's angle is worked out from its startAngle, not by adding to where it happens to be:
      // with startAngle 10, angle 7 and multiplier 1 it must read 3.
      EXPECT_NEAR(wrap(limb->transform()->localEulerAngles().z - (limb->startAngle - angle) * m), 0, 0.01f)
          << limb->GetName();
      EXPECT_NEAR(wrap(r.z - limb->startAngle), 0, 0.01f);
    } else {
      // A body piece swings round its parent's origin: same distance, turned by -angle.
      const Vector3 p = r.part->transform()->localPosition();
      // The turn is the change in direction as seen from the parent's origin, in radians. The wrap
      // below covers a piece that crosses the 180 degree line, where atan2 jumps from plus to
      // minus.
      const float turned = std::atan2(p.y, p.x) - std::atan2(r.pos.y, r.pos.x);
      EXPECT_NEAR(wrap(turned * 180.0f / 3.14159265f), -angle * m, 0.01f);
      EXPECT_NEAR(std::hypot(p.x, p.y), std::hypot(r.pos.x, r.pos.y), 1e-4f);
    }
  }
  for (const Rest& r : rest) r.part->TiltPart(0, girl->headTransform->position());
  for (const Rest& r : rest) {
    const Vector3 p = r.part->transform()->localPosition();
    EXPECT_NEAR(p.x, r.pos.x, 1e-4f);
    EXPECT_NEAR(p.y, r.pos.y, 1e-4f);
    EXPECT_NEAR(wrap(r.part->transform()->localEulerAngles().z - r.z), 0, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, Sway, ::testing::Values(7.0f, -7.0f, 3.5f));

// Every state of every layer has a clip, and every curve of it reaches a
// part of each adult, so no pose silently animates nothing.
TEST_F(CharacterAnimation, EveryPoseAnimatesThePartsOfEveryAdult) {
  const std::vector<std::string> required = {
      "Idle", "Idle1", "idle", "Boy_Idle_1", "Boy_Idle_2", "Boy_Idle_3", "Girl_Idle_1", "Girl_Idle_2",
      "Girl_Sitting_1", "Girl_Sitting_2", "Girl_Sitting_3", "Boy_Sitting_2", "Boy_Sitting_3", "Floating1",
      "Sit", "BathtubSit", "SleepLeft", "SleepRight", "SleepUpright", "Trampoline", "Interaction_Idle",
      "Happy_After_Medicine", "anim0", "OpenMouth"};
  // Straight from the prefabs: the poses need no character behaviour.
  std::vector<Animator*> adults;
  float x = -4.5f;
  for (const char* name : {"Boy", "Girl", "Pregnant"}) {
    const std::string path = std::string("prefabs/characters/adults/") + name + ".json";
    auto* tpl = Game::AssetLoader::LoadAssetByPath<Animator>(path);
    ASSERT_NE(tpl, nullptr) << path;
    Animator* anim = engine::Instantiate(tpl, room->transform());
    anim->transform()->SetPosition({x, -6.5f, 0});
    // A running idle routine could cross-fade away from the pose being shown, so it is stopped on
    // an adult that carries the behaviour.
    if (auto* c = anim->GetComponent<CharacterBehaviour>()) c->StopRandomAnimation();
    adults.push_back(anim);
    x += 4.5f;
  }
  // The states and clips are read from the boy's controller alone, but each curve's path is looked
  // up under all three adults, so a part renamed in one prefab is caught.
  Animator* a = adults[0];
  ASSERT_NE(a->controller(), nullptr);
  ASSERT_EQ(a->layerCount(), 6);
  for (const std::string& name : required) {
    bool found = false;
    for (int l = 0; l < a->layerCount(); ++l) found = found || a->HasState(l, Animator::StringToHash(name));
    EXPECT_TRUE(found) << name;
  }
  for (const auto& layer : a->controller()->layers()) {
    for (const auto& state : layer.states) {
      ASSERT_NE(state.clip, nullptr) << state.name;
      for (const auto& curve : state.clip->curves())
        for (Animator* c : adults)
          EXPECT_NE(c->transform()->Find(curve.path), nullptr) << state.name << ": " << curve.path;
    }
  }
  for (const char* trigger : {"idle", "sit", "bathtub-sit", "sleep-right", "sleep-left", "sleep-vertical"})
    EXPECT_GE(a->controller()->FindParameter(Animator::StringToHash(trigger)), 0) << trigger;
  EXPECT_GE(a->controller()->FindParameter(Animator::StringToHash("offset")), 0);

  const char* dir = std::getenv("PELK_POSE_SHOTS");
  // The pictures are optional: with the variable unset or empty the test ends here, with the
  // checks already done.
  if (!dir || !*dir) return;
  // The pose sheet: each pose on all three, with the hand, face, mouth and
  // carrying layers shown one by one over the standing pose.
  const int w = engine::Screen::width(), h = engine::Screen::height();
  ASSERT_TRUE(engine::Display::Open(true, 1280, 720, "poses"));
  room->Camera()->SetEnabled(true);
  struct Shot {
    std::string state;
    int layer;
  };
  std::vector<Shot> shots;
  for (const auto& state : a->controller()->layers()[0].states) shots.push_back({state.name, 0});
  for (int l = 1; l < a->layerCount(); ++l) shots.push_back({"Idle", l});
  for (const Shot& s : shots) {
    for (Animator* ca : adults) {
      // Weights are set again for each shot, so a layer shown in one picture is back at 0 in the
      // next. For a base pose s.layer is 0, which turns all the upper layers off.
      for (int l = 1; l < ca->layerCount(); ++l) ca->SetLayerWeight(l, l == s.layer ? 1.0f : 0.0f);
      ca->Play(s.state, 0, 0);
    }
    Frames(40);
    // The layer number keeps the pictures apart: layer 2 is saved as Idle_layer2.png, beside the
    // Idle.png of the base layer.
    const std::string file = std::string(dir) + "/" + s.state + (s.layer ? "_layer" + std::to_string(s.layer) : "") + ".png";
    EXPECT_TRUE(engine::Display::SaveScreenshot(file)) << file;
  }
  room->Camera()->SetEnabled(false);
  engine::Display::Open(true, w, h, "tests");
}

}  // namespace
