// Scene objects, transforms, the component lifecycle, instantiate and destroy.
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

using namespace engine;
using testing_support::StepFrames;

namespace {

// Builds small hierarchies, changes them, steps the world by whole frames and reads back
// transforms, components or lifecycle calls. Recorder appends a line to g_calls from its engine
// callbacks, and all recorders share that list, so a test can compare exact call order. The
// fixture empties the list before a test begins. Destruction and Start are tied to the frame, so
// several tests look once before StepFrames and once after it. The math tests at the end need
// neither world nor fixture.
std::vector<std::string> g_calls;

// The tag prefixes every logged call, so recorders with different tags can be told apart. The
// updates counter is left out of SerializeFields, unlike the other three fields.
class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  std::string tag = "r";
  int updates = 0;
  Recorder* peer = nullptr;
  Transform* target = nullptr;
  void Awake() override { g_calls.push_back(tag + ":Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ":OnEnable"); }
  void Start() override { g_calls.push_back(tag + ":Start"); }
  void Update() override {
    ++updates;
    g_calls.push_back(tag + ":Update");
  }
  void LateUpdate() override { g_calls.push_back(tag + ":LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ":OnDestroy"); }
  // Pointers go through f.ref rather than plain f, because a copy has to treat them differently: a
  // reference into the copied tree is redirected to the clone, one to the outside is kept.
  void SerializeFields(Fields& f) override {
    f("tag", tag);
    f.ref("peer", peer);
    f.ref("target", target);
  }
};

// Adds a component in the middle of the update pass. The null check limits this to the first
// Update, so later frames leave the spawned recorder alone.
class Spawner : public Component {
  ENGINE_COMPONENT(Spawner)
 public:
  Recorder* spawned = nullptr;
  void Update() override {
    if (!spawned) spawned = gameObject()->AddComponent<Recorder>();
  }
};

// Compares axis by axis with an absolute tolerance, because positions that pass through a rotation
// rarely come out as exact floats.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class SceneObjectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The log is global and outlives a test. Without this, the exact comparisons would also see
    // calls left by the test before.
    g_calls.clear();
    ComponentRegistry::Register<Recorder>();
  }
};

TEST_F(SceneObjectTest, WorldTransformFollowsParentChain) {
  auto* parent = SceneObject::Create("parent");
  auto* child = SceneObject::Create("child");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  // False keeps the child's local values, so its local rotation stays zero and it takes on the
  // parent's 90 degrees. Keeping the world pose would cancel that turn.
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition({1, 0, 0});
  // Scaled by 2, turned 90 degrees anticlockwise, moved by 10.
  ExpectNear(child->transform()->position(), {10, 2, 0});
  // The point (10, 2, 0) is the child's own origin, so it maps back to zero.
  ExpectNear(child->transform()->InverseTransformPoint({10, 2, 0}), {0, 0, 0});
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);
  // The parent chain is undone in reverse: minus (10, 0, 0) gives (2, 0, 5), turned back 90
  // degrees gives (0, -2, 5), divided by the scale (2, 2, 1) gives (0, -1, 5).
  child->transform()->SetPosition({12, 0, 5});
  ExpectNear(child->transform()->localPosition(), {0, -1, 5});
}

TEST_F(SceneObjectTest, ReparentKeepsOrResetsWorldPosition) {
  auto* a = SceneObject::Create("a");
  auto* b = SceneObject::Create("b");
  auto* c = SceneObject::Create("c");
  a->transform()->SetPosition({5, 5, 0});
  c->transform()->SetPosition({1, 2, 3});
  // True holds the world position, so the local one is recomputed: (1, 2, 3) minus (5, 5, 0) is
  // (-4, -3, 3).
  c->transform()->SetParent(a->transform(), true);
  ExpectNear(c->transform()->position(), {1, 2, 3});
  ExpectNear(c->transform()->localPosition(), {-4, -3, 3});
  // False carries the local numbers over unchanged, so this time the world position is what may
  // move.
  c->transform()->SetParent(b->transform(), false);
  ExpectNear(c->transform()->localPosition(), {-4, -3, 3});
  EXPECT_EQ(a->transform()->childCount(), 0);
  EXPECT_EQ(b->transform()->GetChild(0), c->transform());
  // A cycle is refused.
  b->transform()->SetParent(c->transform());
  EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST_F(SceneObjectTest, SiblingOrderAndFind) {
  auto* root = SceneObject::Create("root");
  std::vector<SceneObject*> kids;
  for (const char* n : {"k0", "k1", "k2"}) {
    kids.push_back(SceneObject::Create(n));
    kids.back()->transform()->SetParent(root->transform());
  }
  // Moving k2 to the front shifts the others up by one: k0 goes to index 1 and k1 to 2.
  kids[2]->transform()->SetSiblingIndex(0);
  EXPECT_EQ(root->transform()->GetChild(0)->GetName(), "k2");
  EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);
  auto* deep = SceneObject::Create("deep");
  deep->transform()->SetParent(kids[1]->transform());
  // The path is relative to root and does not contain root's own name. If the last step is missing
  // the result is null, not the deepest match.
  EXPECT_EQ(root->Find("k1/deep"), deep);
  EXPECT_EQ(root->Find("k1/none"), nullptr);
}

TEST_F(SceneObjectTest, LifecycleOrder) {
  auto* o = SceneObject::Create("o");
  auto* r = o->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent. Start waits for the first frame, where it comes
  // just before the first Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  StepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
  g_calls.clear();
  o->SetActive(false);
  StepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:OnDisable"}));
  g_calls.clear();
  o->SetActive(true);
  r->SetEnabled(false);
  r->SetEnabled(true);
  // No frame was stepped, so these calls come straight from the setters. Start is not repeated
  // when a component is enabled again.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:OnEnable", "r:OnDisable", "r:OnEnable"}));
  g_calls.clear();
  Destroy(o);
  EXPECT_TRUE(o->IsAlive());  // deferred to the end of the frame
  StepFrames(1);
  // The doomed object still gets its updates in this last frame, and is disabled and destroyed
  // after them.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
  EXPECT_EQ(World::Get().liveObjectCount(), 0);
}

TEST_F(SceneObjectTest, InactiveObjectsWakeOnFirstActivation) {
  auto* parent = SceneObject::Create("p");
  // The parent must be inactive before the component is added. Otherwise the recorder would wake
  // inside AddComponent.
  parent->SetActive(false);
  auto* child = SceneObject::Create("c");
  child->transform()->SetParent(parent->transform());
  auto* r = child->AddComponent<Recorder>();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  StepFrames(2);
  EXPECT_EQ(r->updates, 0);
  parent->SetActive(true);
  StepFrames(1);
  // The postponed Awake runs before anything else, and the first Update still falls in the same
  // frame as the activation.
  EXPECT_EQ(g_calls.front(), "r:Awake");
  EXPECT_EQ(r->updates, 1);
}

TEST_F(SceneObjectTest, LookupsInChildrenAndParents) {
  auto* root = SceneObject::Create("root");
  auto* a = SceneObject::Create("a");
  auto* b = SceneObject::Create("b");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(a->transform());
  auto* ra = a->AddComponent<Recorder>();
  auto* rb = b->AddComponent<Recorder>();
  // Root has no recorder of its own, so the search goes down and meets the one on a before the one
  // on b.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra);
  // The upward search starts at the object itself, so b's own recorder wins over its parent's.
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
  b->SetActive(false);
  // Components on inactive objects are skipped unless true is passed.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_EQ(b->GetComponent<Transform>(), b->transform());
}

TEST_F(SceneObjectTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  auto* outside = SceneObject::Create("outside");
  auto* root = SceneObject::Create("tmpl");
  auto* kid = SceneObject::Create("kid");
  kid->transform()->SetParent(root->transform());
  kid->transform()->SetLocalPosition({1, 2, 3});
  auto* r1 = root->AddComponent<Recorder>();
  auto* r2 = kid->AddComponent<Recorder>();
  r1->tag = "copy";
  r1->peer = r2;                      // inside the copied tree
  r1->target = outside->transform();  // outside: kept as is
  root->transform()->SetPosition({4, 0, 0});

  SceneObject* clone = Instantiate(root);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetName(), "tmpl (Clone)");
  auto* c1 = clone->GetComponent<Recorder>();
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->tag, "copy");
  EXPECT_NE(c1->peer, r2);
  // The peer must be the recorder on the clone's own kid. If it still pointed at r2, the copy
  // would be tied to the template.
  EXPECT_EQ(c1->peer, clone->Find("kid")->GetComponent<Recorder>());
  EXPECT_EQ(c1->target, outside->transform());
  ExpectNear(clone->transform()->position(), {4, 0, 0});
  ExpectNear(clone->Find("kid")->transform()->localPosition(), {1, 2, 3});
}

TEST_F(SceneObjectTest, DestroyedObjectsReadAsNullThroughRef) {
  auto* o = SceneObject::Create("o");
  Ref<SceneObject> ref(o);
  Destroy(o);
  // Destroy only marks the object, so the Ref stays valid until the end of the frame and reads as
  // null from then on.
  EXPECT_TRUE(ref);
  StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(SceneObjectTest, DelayedDestroyWaitsItsTime) {
  auto* o = SceneObject::Create("o");
  Ref<SceneObject> ref(o);
  Destroy(o, 0.5f);
  // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s delay. The next 15 bring
  // it to about 0.58 s, so rounding near the deadline cannot matter.
  StepFrames(20);
  EXPECT_TRUE(ref);
  StepFrames(15);
  EXPECT_FALSE(ref);
}

TEST_F(SceneObjectTest, DestroyingAComponentKeepsTheObject) {
  auto* o = SceneObject::Create("o");
  auto* r = o->AddComponent<Recorder>();
  Destroy(r);
  StepFrames(1);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(o->IsAlive());
  // The transform is not counted in components(), so the list is empty although the object still
  // has one.
  EXPECT_EQ(o->components().size(), 0u);
}

TEST_F(SceneObjectTest, ObjectsAddedDuringUpdateStartNextFrame) {
  auto* o = SceneObject::Create("o");
  auto* s = o->AddComponent<Spawner>();
  StepFrames(1);
  ASSERT_NE(s->spawned, nullptr);
  // A component added during the update pass sits out the rest of that frame. Its first Update
  // comes in the next one.
  EXPECT_EQ(s->spawned->updates, 0);
  StepFrames(1);
  EXPECT_EQ(s->spawned->updates, 1);
}

TEST(MathTest, EulerRoundTripAndQuaternionLerp) {
  // These angles lie in the range that eulerAngles returns, so they can be compared directly: 270
  // must come back as 270, not -90.
  for (Vector3 e : {Vector3{0, 0, 45}, Vector3{30, 0, 0}, Vector3{10, 20, 30}, Vector3{0, 0, 270}}) {
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    EXPECT_NEAR(back.x, e.x, 1e-3f);
    EXPECT_NEAR(back.y, e.y, 1e-3f);
    EXPECT_NEAR(back.z, e.z, 1e-3f);
  }
  Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 0, 90);
  // At the midpoint the result is 45 degrees by symmetry. The next line shows that t is clamped:
  // 2.0 gives the end, not 180 degrees.
  EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerAngles().z, 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Lerp(a, b, 2.0f).eulerAngles().z, 90.0f, 1e-3f);
}

TEST(MathTest, SmoothDampReachesTargetWithoutOvershoot) {
  float v = 0, x = 0;
  float maxSeen = 0;
  // 600 steps of 1/60 s are ten seconds, over thirty times the 0.3 s smoothing time, so x has
  // settled.
  for (int i = 0; i < 600; ++i) {
    x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1e9f, 1.0f / 60.0f);
    // The highest value is tracked because a swing past 10 that came back would not show in the
    // final x.
    maxSeen = std::max(maxSeen, x);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  EXPECT_LE(maxSeen, 10.0f);
}

TEST(MathTest, ColourHexText) {
  Color c;
  ASSERT_TRUE(Color::TryParseHtml("#FF800040", c));
  EXPECT_EQ(c.ToHexRGBA(), "FF800040");
  // This text has the wrong length. The next has six characters, but G is not a hex digit.
  EXPECT_FALSE(Color::TryParseHtml("12345", c));
  EXPECT_FALSE(Color::TryParseHtml("GG0000", c));
}

}  // namespace
