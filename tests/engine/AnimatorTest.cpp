/*
 * Runs animators over small controllers and checks what reaches the objects: transforms, colours,
 * sprites, floats, messages and state info. Controllers come from content files or from JSON built
 * in the test, and time is moved either by calling Update with a chosen step or by stepping whole
 * frames of 1/60 s. Tint receives animated values and EventLog receives clip events, so both sit
 * on the objects being animated. Values an object holds when the animator binds to it are the ones
 * it returns to later, so tests set them before the first update.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorWaits.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// Something with a colour, a sprite and named floats, as a renderer would have.
class Tint : public Component, public IAnimatable {
  ENGINE_COMPONENT(Tint)
 public:
  Color color = Color::white();
  std::string sprite;
  std::map<std::string, float> floats;
  bool GetAnimatedColor(Color& out) const override { out = color; return true; }
  void SetAnimatedColor(const Color& c) override { color = c; }
  // A name not yet set reads as 0 and still reports success, so a curve can drive any float. Uses
  // find because operator[] would insert and cannot be called in a const method.
  bool GetAnimatedFloat(const std::string& n, float& out) const override {
    auto it = floats.find(n);
    out = it == floats.end() ? 0.0f : it->second;
    return true;
  }
  void SetAnimatedFloat(const std::string& n, float v) override { floats[n] = v; }
  bool GetAnimatedSprite(std::string& key) const override { key = sprite; return true; }
  void SetAnimatedSprite(const std::string& key) override { sprite = key; }
};

// Keeps messages with their arguments in order of arrival, so tests can check order as well as
// number.
class EventLog : public Component {
  ENGINE_COMPONENT(EventLog)
 public:
  std::vector<std::pair<std::string, MessageArg>> calls;
  bool ReceiveMessage(const std::string& m, const MessageArg& a) override {
    calls.push_back({m, a});
    return true;
  }
  int Count(const std::string& m) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (auto& c : calls) n += c.first == m;
    return n;
  }
};

// Sets a trigger from its own Update, to show the animator sees it that frame.
class TriggerOnUpdate : public Component {
  ENGINE_COMPONENT(TriggerOnUpdate)
 public:
  Animator* target = nullptr;
  // Clearing the target after the first call means the trigger is set once, not again in later
  // frames.
  void Update() override { if (target) target->SetTrigger("Open"); target = nullptr; }
};

class AnimatorTest : public EngineTest {
 protected:
  // Puts the animator on a new object named "Rig". Pass `out` when the test also needs the object,
  // to read its transform or add components.
  Animator* MakeAnimator(const std::string& controllerKey, SceneObject** out = nullptr) {
    SceneObject* o = SceneObject::Create("Rig");
    auto* a = o->AddComponent<Animator>();
    a->SetController(Assets::Load<AnimatorController>(controllerKey));
    if (out) *out = o;
    return a;
  }
  // A one-layer controller playing `clip` in state "Main".
  static std::shared_ptr<AnimatorController> Single(const std::string& clip) {
    // The clip key is spliced between two raw strings, so it must not hold characters that JSON
    // would need escaped.
    return AnimatorController::FromJson(nlohmann::json::parse(
        R"({"layers": [{"states": [{"name": "Main", "clip": ")" + clip + R"("}]}]})"));
  }
  static float X(SceneObject* o) { return o->transform()->localPosition().x; }
};

TEST_F(AnimatorTest, ClipMovesChildAndFadesColourThroughItsKeys) {
  SceneObject* rig = SceneObject::Create("Rig");
  SceneObject* child = SceneObject::Create("Child");
  child->transform()->SetParent(rig->transform(), false);
  auto* tint = child->AddComponent<Tint>();
  auto* anim = rig->AddComponent<Animator>();
  anim->SetController(Single("test/anim/move_fade.anim.json"));

  // Each dt adds to the last, so the clip is sampled at 0, 0.25, 0.5, 1 and 1.5 s. The rotation
  // eases as 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and 90 times this is
  // 14.0625. The last row lies past the end, where the final values hold.
  struct Expect { float dt, x, alpha, rot; };
  // Key values at key times; linear between plain keys, eased where tangents are flat.
  const Expect steps[] = {{0, 0, 1, 0}, {0.25f, 1, 0.75f, 14.0625f}, {0.25f, 2, 0.5f, 45}, {0.5f, 3, 0, 90},
                          {0.5f, 3, 0, 90}};
  for (const auto& s : steps) {
    anim->Update(s.dt);
    EXPECT_NEAR(X(child), s.x, 1e-4f);
    EXPECT_NEAR(tint->color.a, s.alpha, 1e-4f);
    EXPECT_NEAR(tint->color.r, 1, 1e-6f);  // channels no curve names are left alone
    EXPECT_NEAR(child->transform()->localEulerAngles().z, s.rot, 1e-2f);
  }
  // The pose stops at the end of a clip that does not loop, but the normalised time counts on: 1.5
  // s of a 1 s clip.
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-5f);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAndAtTheEnd) {
  struct Case { const char* state; int starts, mids, ends; };
  // 2.5 s of a 1 s clip with events at 0, 0.5 and 1.
  const Case cases[] = {{"Looping", 3, 3, 2}, {"Once", 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    SceneObject* o = nullptr;
    Animator* anim = MakeAnimator("test/anim/events.controller.json", &o);
    // Added before the first update, or the event at time 0 would have no receiver.
    auto* log = o->AddComponent<EventLog>();
    anim->Play(c.state);
    // Twenty steps of 0.125 s, which binary floats hold exactly, land right on 2.5 s. The looping
    // state therefore passes its start at 0, 1 and 2, its middle at 0.5, 1.5 and 2.5, and its end
    // at 1 and 2.
    for (int i = 0; i < 20; ++i) anim->Update(0.125f);
    EXPECT_EQ(log->Count("OnStart"), c.starts);
    EXPECT_EQ(log->Count("OnMid"), c.mids);
    EXPECT_EQ(log->Count("OnEnd"), c.ends);
    // The animator's own count must agree with the messages delivered.
    EXPECT_EQ(anim->EventCount("OnMid"), c.mids);
    ASSERT_FALSE(log->calls.empty());
    EXPECT_EQ(log->calls.front().first, "OnStart");  // the entry event comes first
  }
}

TEST_F(AnimatorTest, EventCarriesItsArguments) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/events.controller.json", &o);
  auto* log = o->AddComponent<EventLog>();
  // One step of 0.6 s passes the event at 0.5 but not the one at 1, so the middle event is the
  // last call recorded.
  anim->Update(0.6f);
  ASSERT_EQ(log->Count("OnMid"), 1);
  const MessageArg& arg = log->calls.back().second;
  EXPECT_EQ(arg.stringParameter, "half");
  EXPECT_FLOAT_EQ(arg.floatParameter, 0.5f);
  EXPECT_EQ(arg.intParameter, 7);
}

TEST_F(AnimatorTest, TriggerTransitionsWithAndWithoutExitTime) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/door.controller.json", &o);
  anim->Update(0.1f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
  EXPECT_NEAR(X(o), 1, 1e-5f);

  // No exit time: taken in the same update, and the trigger is used up.
  anim->SetTrigger("Open");
  anim->Update(0.1f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_FALSE(anim->GetBool("Open"));
  // A zero step applies the pose of Open without moving its time on.
  anim->Update(0);
  EXPECT_NEAR(X(o), 5, 1e-5f);

  // Exit time 1: the trigger waits for the end of the clip.
  anim->SetTrigger("Close");
  // Counted from the step that entered it, Open has run 0.5, then 0.95, then 1.05 s. Only the
  // third step crosses the exit point, and until then the trigger stays set.
  anim->Update(0.5f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_TRUE(anim->GetBool("Close"));
  anim->Update(0.45f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  anim->Update(0.1f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
  EXPECT_FALSE(anim->GetBool("Close"));
}

TEST_F(AnimatorTest, TriggerSetInUpdateIsSeenThatFrame) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/door.controller.json", &o);
  // The component is added after the animator, yet a single frame has to cover both the Update
  // that sets the trigger and the animator step that uses it.
  o->AddComponent<TriggerOnUpdate>()->target = anim;
  testing_support::StepFrames(1);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_NEAR(X(o), 5, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStates) {
  auto ctrl = AnimatorController::FromJson(nlohmann::json::parse(R"({"layers": [{"states": [
      {"name": "A", "clip": "test/anim/x_at_1.anim.json"}, {"name": "B", "clip": "test/anim/x_at_5.anim.json"}]}]})"));
  // A lasts 1 s, so half of it as a normalised duration is 0.5 s.
  struct Case { bool fixed; float duration, step; };
  // Either row takes four steps: 1.0 / 0.25 and 0.5 / 0.125. These values are exact in binary, so
  // the fourth step ends the fade instead of falling just short.
  const Case cases[] = {{true, 1.0f, 0.25f}, {false, 0.5f, 0.125f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixed ? "fixed" : "normalised");
    // A new rig for each case, so the bound position and scale start at their defaults again.
    SceneObject* o = SceneObject::Create("Rig");
    auto* anim = o->AddComponent<Animator>();
    anim->SetController(ctrl);
    anim->Update(0.1f);
    EXPECT_NEAR(X(o), 1, 1e-5f);

    if (c.fixed) anim->CrossFadeInFixedTime("B", c.duration);
    else anim->CrossFade("B", c.duration);
    const float expected[] = {2, 3, 4};  // a quarter of the way each step, from 1 to 5
    for (float e : expected) {
      anim->Update(c.step);
      EXPECT_TRUE(anim->IsInTransition(0));
      // During the fade the state being left is still the current one and the target is only the
      // next; they change over when the fade completes.
      EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("A"));
      EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("B"));
      EXPECT_NEAR(X(o), e, 1e-4f);
    }
    anim->Update(c.step);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(X(o), 5, 1e-5f);
    // scale.y was animated by A only, so it goes back to where it was bound.
    EXPECT_NEAR(o->transform()->localScale().y, 1, 1e-5f);
  }
}

TEST_F(AnimatorTest, ExitTimeInALoopComesRoundEachPass) {
  auto ctrl = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"states": [{"name": "Spin", "clip": "test/anim/x_at_1.anim.json"}, {"name": "Stop"}],
        "transitions": [{"from": "Spin", "to": "Stop", "exitTime": 0.5,
                         "conditions": [{"param": "Go", "mode": "If"}]}]}]})"));
  struct Case { float setAt, leavesAt; };
  // Set before the exit point: leave at it; set after: wait for it in the next pass.
  const Case cases[] = {{0.25f, 0.5f}, {0.75f, 1.5f}, {1.375f, 1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setAt);
    auto* anim = SceneObject::Create("Rig")->AddComponent<Animator>();
    anim->SetController(ctrl);
    float t = 0, left = -1;
    // The limit of 3 s ends the loop if the transition is never taken; `left` then stays -1 and
    // the check fails instead of hanging.
    while (t < 3 && left < 0) {
      // Exact comparison works because t grows by 0.125, and each setAt is a multiple of that.
      if (t == c.setAt) anim->SetTrigger("Go");
      anim->Update(0.125f);
      t += 0.125f;
      // t has already moved on, so `left` is the time at the end of the step that changed state. A
      // trigger set at 0.75 misses the exit at 0.5 and leaves at 1.5.
      if (anim->GetCurrentAnimatorStateInfo(0).IsName("Stop")) left = t;
    }
    EXPECT_FLOAT_EQ(left, c.leavesAt);
  }
}

TEST_F(AnimatorTest, TransitionDurationFadesToAStateThatAnimatesNothing) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/door.controller.json", &o);
  o->transform()->SetLocalPosition({-3, 0, 0});  // before the first update: the bound value
  anim->Update(0.1f);
  EXPECT_NEAR(X(o), 1, 1e-5f);
  anim->SetTrigger("Fade");  // Any -> Faded over 0.5 s
  // This step only starts the transition; its 0.1 s does not count towards the fade.
  anim->Update(0.1f);
  EXPECT_TRUE(anim->IsInTransition(0));
  anim->Update(0.25f);
  // Faded has no curve for x, so its side of the blend is the bound value -3. Half way from 1 that
  // gives 1 - 4 * 0.5 = -1.
  EXPECT_NEAR(X(o), 1 + (-3 - 1) * 0.5f, 1e-4f);
  anim->Update(0.25f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Faded"));
  EXPECT_NEAR(X(o), -3, 1e-5f);
  // Any-state transitions do not re-enter their own state by default.
  anim->SetTrigger("Fade");
  anim->Update(0.1f);
  EXPECT_FALSE(anim->IsInTransition(0));
  // No transition took the trigger, so it stays set.
  EXPECT_TRUE(anim->GetBool("Fade"));
}

TEST_F(AnimatorTest, ConditionsOnParameters) {
  // One float carries the value for each parameter type: it is cast for Int and compared with 0
  // for Bool.
  struct Case {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool moves;
  };
  // The rows where value and threshold are equal pin down that Greater and Less are strict.
  const Case cases[] = {
      {"Float", "Greater", 0.5f, 0.6f, true}, {"Float", "Greater", 0.5f, 0.5f, false},
      {"Float", "Less", 0.5f, 0.4f, true},    {"Float", "Less", 0.5f, 0.5f, false},
      {"Int", "Equals", 3, 3, true},          {"Int", "Equals", 3, 2, false},
      {"Int", "NotEqual", 3, 2, true},        {"Int", "NotEqual", 3, 3, false},
      {"Int", "Greater", 2, 3, true},         {"Int", "Less", 2, 2, false},
      {"Bool", "If", 0, 1, true},             {"Bool", "If", 0, 0, false},
      {"Bool", "IfNot", 0, 0, true},          {"Bool", "IfNot", 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.mode + " " + std::to_string(c.value));
    // In nlohmann's brace syntax a list made up only of pairs that begin with a string becomes an
    // object, and other lists become arrays. The extra braces around single entries make them
    // arrays of one object; removing a level changes the shape.
    nlohmann::json j = {
        {"parameters", {{{"name", "P"}, {"type", c.type}}}},
        {"layers",
         {{{"states", {{{"name", "Idle"}}, {{"name", "Target"}}}},
           {"transitions",
            {{{"from", "Idle"},
              {"to", "Target"},
              {"conditions", {{{"param", "P"}, {"mode", c.mode}, {"threshold", c.threshold}}}}}}}}}}};
    auto* anim = SceneObject::Create("Rig")->AddComponent<Animator>();
    anim->SetController(AnimatorController::FromJson(j));
    const std::string type = c.type;
    if (type == "Float") anim->SetFloat("P", c.value);
    if (type == "Int") anim->SetInteger("P", static_cast<int>(c.value));
    if (type == "Bool") anim->SetBool("P", c.value != 0);
    // The transition has no exit time and no duration, so one update is enough to decide it.
    anim->Update(0.1f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).IsName("Target"), c.moves);
  }
}

TEST_F(AnimatorTest, LaterLayerOverridesByItsWeight) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/layers.controller.json", &o);
  ASSERT_EQ(anim->layerCount(), 2);
  // This starting weight comes from the controller file; the loop below then replaces it.
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.5f);
  struct Case { float weight, x; };
  // The base layer gives x = 1 and the second gives 5, so the result is 1 + 4 * weight: 0.25 gives
  // 2 and 0.5 gives 3.
  const Case cases[] = {{0.5f, 3}, {1, 5}, {0, 1}, {0.25f, 2}};
  for (const auto& c : cases) {
    anim->SetLayerWeight(1, c.weight);
    anim->Update(0.1f);
    EXPECT_NEAR(X(o), c.x, 1e-4f) << "weight " << c.weight;
    EXPECT_NEAR(o->transform()->localScale().y, 2, 1e-5f);  // only the base layer animates it
  }
  // The base layer's weight stays at 1 whatever is set.
  anim->SetLayerWeight(0, 0.2f);
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 1);
}

TEST_F(AnimatorTest, HeldCurvesDriveActiveEnabledSpriteAndFloats) {
  SceneObject* rig = SceneObject::Create("Rig");
  SceneObject* child = SceneObject::Create("Child");
  child->transform()->SetParent(rig->transform(), false);
  auto* tint = rig->AddComponent<Tint>();
  // Set before the animator binds, so this is the sprite that must come back when it is switched
  // off.
  tint->sprite = "sprites/start.svg";
  auto* anim = rig->AddComponent<Animator>();
  anim->SetController(Single("test/anim/toggles.anim.json"));

  // _Fill follows the clip's time, while the active flag, enabled flag, sprite and scale hold
  // their first value until a later key is passed.
  anim->Update(0.25f);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(tint->enabled());
  EXPECT_EQ(tint->sprite, "sprites/a.svg");
  EXPECT_NEAR(tint->floats["_Fill"], 0.25f, 1e-5f);
  EXPECT_NEAR(rig->transform()->localScale().x, 1, 1e-6f);  // a step key holds
  anim->Update(0.5f);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_FALSE(tint->enabled());
  // The sprite still changes although the same clip has disabled the component by now.
  EXPECT_EQ(tint->sprite, "sprites/b.svg");
  EXPECT_NEAR(tint->floats["_Fill"], 0.75f, 1e-5f);
  EXPECT_NEAR(rig->transform()->localScale().x, 3, 1e-6f);

  // Switching the animator off puts everything back as it was bound.
  anim->SetEnabled(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(tint->enabled());
  EXPECT_EQ(tint->sprite, "sprites/start.svg");
  EXPECT_NEAR(rig->transform()->localScale().x, 1, 1e-6f);
  // Without the keep-state option, disabling also takes the state back to its start.
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6f);
}

TEST_F(AnimatorTest, DrivesSpriteRendererColourSpriteAndPropertyBlock) {
  SceneObject* o = SceneObject::Create("Bottle");
  auto* r = o->AddComponent<SpriteRenderer>();
  // Red gets a value other than the default, so the test can tell that a curve on green leaves it
  // alone.
  r->SetColor(Color(0.5f, 1, 1, 1));
  auto* anim = o->AddComponent<Animator>();
  anim->SetController(Single("test/anim/renderer.anim.json"));

  anim->Update(0.25f);
  EXPECT_NEAR(r->color().g, 0.75f, 1e-5f);
  EXPECT_NEAR(r->color().r, 0.5f, 1e-6f);
  EXPECT_EQ(r->sprite(), nullptr);  // an empty key clears the sprite
  EXPECT_NEAR(r->propertyBlock().GetFloat("_ClipThreshold"), 0.25f, 1e-5f);
  anim->Update(0.5f);
  ASSERT_NE(r->sprite(), nullptr);
  EXPECT_EQ(r->sprite()->key(), "test/red_square.svg");
  EXPECT_NEAR(r->propertyBlock().GetFloat("_ClipThreshold"), 0.75f, 1e-5f);

  // Green returns to the 1 it had at binding, and the sprite to none, since none was set before
  // the clip ran.
  anim->SetEnabled(false);
  EXPECT_NEAR(r->color().g, 1, 1e-6f);
  EXPECT_EQ(r->sprite(), nullptr);
}

TEST_F(AnimatorTest, KeepStateOnDisableLeavesValuesAndTime) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/door.controller.json", &o);
  // Must be set before the animator is disabled, as disabling is what would restore the values and
  // reset the time.
  anim->SetKeepAnimatorStateOnDisable(true);
  anim->Update(0.5f);
  anim->SetEnabled(false);
  // With values restored, x would have left the 1 that the clip gives it.
  EXPECT_NEAR(X(o), 1, 1e-5f);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledAnimatorIsNotSteppedByTheFrame) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/door.controller.json", &o);
  // Six frames are 0.1 s. At speed 2 the next six add 0.2, which gives the 0.3 below.
  testing_support::StepFrames(6);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
  anim->SetSpeed(2);
  testing_support::StepFrames(6);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
  // Without this, disabling would reset the time to 0 and the last check could not show that the
  // frames were ignored.
  anim->SetKeepAnimatorStateOnDisable(true);
  anim->SetEnabled(false);
  testing_support::StepFrames(6);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, MissingClipAndStatesAreLoggedOnceWithoutCrashing) {
  // Capturing starts before the controller loads, because the missing clip is reported during
  // loading.
  LogCapture log;
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/missing_clip.controller.json", &o);
  EXPECT_TRUE(log.Contains("nope.anim.json"));
  anim->Update(0.5f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Ghost"));
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);  // an empty state lasts 1 s

  // Drops the loading messages, so the counts below cover only the calls that follow.
  log.Clear();
  anim->Play("Nowhere");
  // The repeated call must add no second line to the log.
  anim->Play("Nowhere");
  anim->SetTrigger("Nothing");
  anim->SetFloat("Go", 1);  // a trigger, not a float
  anim->GetCurrentAnimatorStateInfo(4);
  EXPECT_EQ(log.Count("Nowhere"), 1);
  EXPECT_EQ(log.Count("Nothing"), 1);
  EXPECT_TRUE(log.Contains("another type"));
  EXPECT_TRUE(log.Contains("out of range"));
  // None of the rejected calls may have changed the state.
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Ghost"));

  // The failed SetFloat on this name did no harm to the trigger, which still works.
  anim->SetTrigger("Go");
  anim->Update(0.1f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Next"));

  // No controller at all, and a controller key that does not exist.
  auto* bare = SceneObject::Create("Bare")->AddComponent<Animator>();
  bare->Update(0.1f);
  bare->Play("Idle");
  // Calls on an animator left without a usable controller must do nothing: the parameter set next
  // is not stored and reads back as false.
  bare->SetController(Assets::Load<AnimatorController>("test/anim/absent.controller.json"));
  bare->SetBool("X", true);
  EXPECT_FALSE(bare->GetBool("X"));
  EXPECT_EQ(bare->layerCount(), 0);
}

TEST_F(AnimatorTest, RebindFindsChildrenAddedLater) {
  LogCapture log;
  SceneObject* rig = SceneObject::Create("Rig");
  auto* anim = rig->AddComponent<Animator>();
  anim->SetController(Single("test/anim/move_fade.anim.json"));
  anim->Update(0.5f);
  // The missing child is reported when the curves are bound, and the animator goes on running.
  EXPECT_TRUE(log.Contains("no child 'Child'"));

  SceneObject* child = SceneObject::Create("Child");
  child->transform()->SetParent(rig->transform(), false);
  child->AddComponent<Tint>();
  anim->Update(0.1f);
  EXPECT_NEAR(X(child), 0, 1e-6f);  // bound before the child existed
  // Binding again also restarts the clip: 0.5 s later x is 2, its value at 0.5 s. Had the time run
  // on to 1.1 s, x would be 3.
  anim->Rebind();
  anim->Update(0.5f);
  EXPECT_NEAR(X(child), 2, 1e-5f);
}

TEST_F(AnimatorTest, BadClipDataIsLoggedAndSkipped) {
  LogCapture log;
  // One curve has an unknown property, one sets "enabled" without naming a component, and one has
  // an unreadable value in its first key. Only the last curve is kept.
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"curves": [
      {"property": "wobble.q", "keys": [{"t": 0, "v": 1}]},
      {"property": "enabled", "keys": [{"t": 0, "v": 1}]},
      {"property": "position.x", "keys": [{"t": 0, "v": "far"}, {"t": 2, "v": 4}]}],
    "events": [{"t": 1}]})"), "test/bad.anim.json");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->curves().size(), 1u);
  EXPECT_FLOAT_EQ(clip->length(), 2);  // no length given: the last key
  EXPECT_TRUE(log.Contains("wobble.q"));
  EXPECT_TRUE(log.Contains("component"));
  EXPECT_TRUE(log.Contains("without \"function\""));
  // The root must be an object; an array gives null, not an empty clip.
  EXPECT_EQ(AnimationClip::FromJson(nlohmann::json::array()), nullptr);
}

TEST_F(AnimatorTest, HashIsStableFnv1a) {
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("")), 2166136261u);
  // FNV-1a xors in a byte and then multiplies, so "a" gives (2166136261 ^ 0x61) * 16777619, cut to
  // 32 bits. The casts allow comparison with unsigned literals.
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("a")), 0xe40c292cu);
  Animator* anim = MakeAnimator("test/anim/door.controller.json");
  EXPECT_TRUE(anim->HasState(0, Animator::StringToHash("Open")));
  EXPECT_FALSE(anim->HasState(0, Animator::StringToHash("Ajar")));
  // Starting half way in shows at once, with no update in between.
  anim->Play(Animator::StringToHash("Open"), 0, 0.5f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Open"));
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
}

// A routine that records in `stage` how many of its waits have ended. Only the pointers are copied
// into the coroutine, so the animator and the int must outlive it.
Routine WaitForMid(Animator* a, int* stage) {
  co_await WaitForAnimationEvent(a, "OnMid");
  *stage = 1;
  co_await WaitForState(a, 0, "Once");
  *stage = 2;
}

TEST_F(AnimatorTest, RoutinesWaitForEventsAndStates) {
  SceneObject* o = nullptr;
  Animator* anim = MakeAnimator("test/anim/events.controller.json", &o);
  int stage = 0;
  Routines::Start(WaitForMid(anim, &stage));
  testing_support::StepFrames(25);  // 0.417 s: not yet half way
  EXPECT_EQ(stage, 0);
  // 35 frames in all make 0.583 s, past the event at 0.5.
  testing_support::StepFrames(10);
  EXPECT_EQ(stage, 1);
  // These frames show that the second wait really holds while the animator is in another state.
  testing_support::StepFrames(5);
  EXPECT_EQ(stage, 1);
  anim->Play("Once");
  testing_support::StepFrames(2);
  EXPECT_EQ(stage, 2);
}

TEST_F(AnimatorTest, SceneFilesNameTheController) {
  nlohmann::json node = {{"name", "Door"},
                         {"components", {{{"type", "Animator"}, {"controller", "test/anim/door.controller.json"},
                                          {"speed", 2}}}}};
  SceneObject* o = SceneLoader::BuildOne(node, nullptr, nullptr);
  ASSERT_NE(o, nullptr);
  auto* anim = o->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_FLOAT_EQ(anim->speed(), 2);
  EXPECT_TRUE(anim->HasState(0, Animator::StringToHash("Closed")));
  // Cloning the object must carry the controller over, and the copy shares it with the original
  // instead of having its own.
  SceneObject* copy = Instantiate(o);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->controller(), anim->controller());
}

}  // namespace
