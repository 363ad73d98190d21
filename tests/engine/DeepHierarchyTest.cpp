// Hierarchies far deeper than the call stack, values that are no number on
// transforms, and pointers far off the screen.
#include <cmath>
#include <limits>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// One test is enough for infinities and NaN alike, since std::isfinite is false for both.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class DeepHierarchyTest : public EngineTest {};

TEST_F(DeepHierarchyTest, AChainTwoHundredThousandDeepWorksWithoutRecursion) {
  constexpr int kDepth = 200000;
  Scene* scene = SceneManager::CreateScene("Deep");
  // Built from the leaf up: each new link becomes the parent of the chain.
  SceneObject* leaf = SceneObject::Create("leaf", scene);
  leaf->AddComponent<BoxCollider2D>();
  Transform* last = leaf->transform();
  SceneObject* top = leaf;
  // Counting starts at 1 because the leaf is already the first object, so the finished chain has
  // 200000 objects and 199999 parent links.
  for (int i = 1; i < kDepth; ++i) {
    SceneObject* o = SceneObject::Create("link", scene);
    // The old top is moved under the new object first and given its local offset and turn
    // afterwards. The object that ends up on top therefore has no turn of its own, which is why
    // the expected angle below uses kDepth - 1.
    top->transform()->SetParent(o->transform(), false);
    top->transform()->SetLocalPosition({0.001f, 0, 0});
    top->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 0.001f}));
    top = o;
  }
  EXPECT_TRUE(Finite(last->position()));
  // 199999 links of 0.001 degrees add up to 199.999 degrees, still below a full turn. The half
  // degree of tolerance leaves room for rounding that builds up over so many products.
  EXPECT_NEAR(last->rotation().eulerAngles().z, std::fmod((kDepth - 1) * 0.001f, 360.0f), 0.5f);
  EXPECT_TRUE(Finite(last->lossyScale()));
  // The collider sits on the leaf, so the search from the top has to walk the whole chain before
  // it finds its one match.
  EXPECT_NE(top->GetComponentInChildren<BoxCollider2D>(), nullptr);
  EXPECT_EQ(top->GetComponentsInChildren<BoxCollider2D>().size(), 1u);

  // The flag is changed at the far end of the chain from the object that is checked, so the leaf's
  // state has to follow from its ancestors.
  top->SetActive(false);
  EXPECT_FALSE(last->gameObject()->activeInHierarchy());
  top->SetActive(true);
  EXPECT_TRUE(last->gameObject()->activeInHierarchy());

  // Moving the chain to another scene takes every link along.
  SceneObject* other = SceneObject::Create("other", SceneManager::CreateScene("Other"));
  top->transform()->SetParent(other->transform(), true);
  EXPECT_EQ(last->gameObject()->scene(), other->scene());
  top->transform()->SetLocalPosition({1, 2, 3});
  EXPECT_TRUE(Finite(last->position()));
  // The chain hangs under this object by now, so destroying it tears down the full depth as well.
  DestroyImmediate(other);
}

struct BadValue {
  const char* name;
  float value;
};

class NonFiniteTransformTest : public EngineTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(NonFiniteTransformTest, EverySetterKeepsTheLastGoodValue) {
  const float bad = GetParam().value;
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* o = SceneObject::Create("o");
  o->transform()->SetParent(parent->transform(), false);
  o->transform()->SetLocalPosition({1, 2, 3});
  // The parent has not been moved, so this is (1, 2, 3). Both values are taken before the bad
  // calls and serve as the reference.
  const Vector3 world = o->transform()->position();
  const Quaternion rot = o->transform()->rotation();

  // The bad number sits in a different component from call to call, so a setter that looked at x
  // alone would be caught.
  o->transform()->SetLocalPosition({bad, 0, 0});
  o->transform()->SetPosition({0, bad, 0});
  o->transform()->SetLocalScale({1, 1, bad});
  o->transform()->SetLocalRotation({bad, 0, 0, 1});
  o->transform()->SetRotation({0, 0, 0, bad});
  // A child's world position is built from its parent's, so a bad value accepted here would show
  // up in o.
  parent->transform()->SetPosition({bad, bad, bad});
  // NaN compares unequal even to itself, so these equality checks would also fail if a NaN had
  // slipped in.
  EXPECT_EQ(o->transform()->position(), world);
  EXPECT_EQ(o->transform()->localScale(), Vector3::one());
  EXPECT_EQ(o->transform()->rotation(), rot);
}

INSTANTIATE_TEST_SUITE_P(Values, NonFiniteTransformTest,
                         ::testing::Values(BadValue{"nan", std::numeric_limits<float>::quiet_NaN()},
                                           BadValue{"inf", std::numeric_limits<float>::infinity()},
                                           BadValue{"minus_inf", -std::numeric_limits<float>::infinity()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FarPoint {
  const char* name;
  Vector2 in;
  Vector2 out;  // on a 640 x 360 screen, the pointer last at (10, 20)
};

class FarPointerInputTest : public EngineTest, public ::testing::WithParamInterface<FarPoint> {};

TEST_P(FarPointerInputTest, PointerEventsStayNearTheScreen) {
  Screen::SetSize(640, 360);
  Input::Reset();
  // The press at a good point gives the pointer the last position that the NaN cases fall back to.
  Input::PointerDown(0, {10, 20});
  Input::PointerMove(0, GetParam().in);
  Input::PointerUp(0, GetParam().in);
  const auto events = Input::TakePointerEvents();
  ASSERT_EQ(events.size(), 3u);
  // Event 0 is the press at (10, 20), so the comparison starts with the move and the release.
  for (size_t i = 1; i < events.size(); ++i) {
    EXPECT_EQ(events[i].position.x, GetParam().out.x);
    EXPECT_EQ(events[i].position.y, GetParam().out.y);
  }
  // The screen size is static state that outlives the test, so it is set back for those that
  // follow.
  Screen::SetSize(1280, 720);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Positions are kept within one screen size beyond the edges: x from -640 to 1280 and y from -360
// to 720. So (-300, 500) passes unchanged and 1e38 becomes 1280. A NaN component falls back on its
// own: (NaN, 5000) keeps x at 10 while y is clamped to 720.
INSTANTIATE_TEST_SUITE_P(Points, FarPointerInputTest,
                         ::testing::Values(FarPoint{"inside", {100, 200}, {100, 200}},
                                           FarPoint{"past_the_edge", {-300, 500}, {-300, 500}},
                                           FarPoint{"huge", {1e38f, -1e38f}, {1280, -360}},
                                           FarPoint{"inf", {-kInf, kInf}, {-640, 720}},
                                           FarPoint{"nan", {kNaN, kNaN}, {10, 20}},
                                           FarPoint{"nan_x", {kNaN, 5000}, {10, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
