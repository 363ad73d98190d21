// The utility library and the two singleton bases.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "library/Easing.h"
#include "library/Collider2DExtension.h"
#include "library/ComponentExtension.h"
#include "library/CustomExtensions.h"
#include "library/DateTimeExtension.h"
#include "library/DictionaryExtension.h"
#include "library/FixtureExtensions.h"
#include "library/ListExtension.h"
#include "library/PersistentSingletonFixture.h"
#include "library/SingletonFixture.h"
#include "library/TransformExtension.h"
#include "library/Utilities.h"
#include "library/Vector2Extension.h"
#include "library/Vector3Extension.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"

using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Checks the helper library at its edge values, with plain data where that is enough and small
// hand-built object trees where an engine is needed. Tests that touch scene objects, stored
// preferences or delayed calls run under the engine fixture and move time on by stepping frames.
// Two bare components serve as search targets, and two empty singletons give the singleton bases a
// concrete type. The engine's random generator is shared state, so the checks on random spread
// seed it first.
class Marker : public engine::Component {
  ENGINE_COMPONENT(Marker)
 public:
  // Tells markers apart, so that a search result can be compared as a list of numbers, order
  // included.
  int value = 0;
};

// A second type shows that a search by type walks past objects carrying only a different
// component.
class OtherMarker : public engine::Component {
  ENGINE_COMPONENT(OtherMarker)
};

// The class passes itself to its base as the template argument, which gives it an instance slot
// separate from other singletons.
class SceneSingleton : public Quib::GameUtils::SingletonFixture<SceneSingleton> {
  ENGINE_COMPONENT(SceneSingleton)
};

class AppSingleton : public Quib::GameUtils::PersistentSingletonFixture<AppSingleton> {
  ENGINE_COMPONENT(AppSingleton)
};

class LibraryTest : public EngineTest {
 protected:
  // Children keep the order in which they are made here, and the expected lists in the search
  // tests depend on that order.
  SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetParent(parent->transform(), false);
    return o;
  }
};

// --- vectors -----------------------------------------------------------------

TEST(Vectors, LerpClampsAndWritesScratch) {
  using V3 = ::Library::Vector3Extension;
  const Vector3 a(1, 2, 3), b(5, 6, 7);
  // Progress is clamped before easing: 1.7 counts as 1 and gives b, and -0.2 counts as 0 and gives
  // a. Unclamped, squaring -0.2 would give 0.04 and move the result off a.
  EXPECT_EQ(V3::Lerp(Core::Easing::EaseInQuad, a, b, 1.7f), b);
  EXPECT_EQ(V3::Lerp(Core::Easing::EaseInQuad, a, b, -0.2f), a);
  // The scratch value is static and holds the latest result, so the next Lerp overwrites it.
  EXPECT_EQ(V3::tmp, a);
  // Each component of b is 4 above that of a, so a quarter of the way adds 1 to each.
  const Vector3 mid = V3::Lerp(Core::Easing::Linear, a, b, 0.25f);
  EXPECT_EQ(mid, Vector3(2, 3, 4));
  // A null easing function means a straight line: half way from (0, 0) to (2, 4) is (1, 2).
  EXPECT_EQ(::Library::Vector2Extension::Lerp(nullptr, Vector2(0, 0), Vector2(2, 4), 0.5f), Vector2(1, 2));
  EXPECT_EQ(V3::SetY(a, 9), Vector3(1, 9, 3));
  EXPECT_EQ(V3::SetXYZ(a, 7, 8, 9), Vector3(7, 8, 9));
}

TEST(Vectors, RotateCounterClockwiseAboutOrigin) {
  const Vector3 r = ::Library::Vector3Extension::Rotate2D(Vector3(1, 0, 5), Vector2(0, 0), 90.0f);
  EXPECT_NEAR(r.x, 0.0f, 1e-6f);
  EXPECT_NEAR(r.y, 1.0f, 1e-6f);
  // The input's z of 5 is not carried over; the result has z 0.
  EXPECT_EQ(r.z, 0.0f);
  // Relative to the pivot (2, 1) the point is (1, 0); half a turn makes it (-1, 0), which is (1,
  // 1) after adding the pivot back.
  const Vector2 q = ::Library::Vector2Extension::Rotate(Vector2(3, 1), Vector2(2, 1), 180.0f);
  EXPECT_NEAR(q.x, 1.0f, 1e-5f);
  EXPECT_NEAR(q.y, 1.0f, 1e-5f);
}

// --- lists and random picks ----------------------------------------------------

TEST(Lists, RandomIndexValueStaysInItsRange) {
  engine::Random::InitState(7);
  const std::vector<int> list = {10, 11, 12, 13, 14};
  std::set<int> seen;
  // The second argument is the first index allowed, and the result is the element, not its index.
  // Indices 2, 3 and 4 give 12, 13 and 14, and 500 draws are ample to meet all three.
  for (int i = 0; i < 500; ++i) seen.insert(::Library::ListExtension::RandomIndexValue(list, 2));
  EXPECT_EQ(seen, (std::set<int>{12, 13, 14}));  // start included, end excluded

  engine::LogCapture log;
  // A start equal to the size leaves nothing to pick, so the element type's default comes back and
  // a message is logged, just as for an empty list.
  EXPECT_EQ(::Library::ListExtension::RandomIndexValue(list, 5), 0);
  EXPECT_EQ(::Library::ListExtension::RandomIndexValue(std::vector<std::string>{}), "");
  EXPECT_EQ(log.Count("RandomIndexValue"), 2);
  EXPECT_EQ(::Library::Utilities::GetRandomElement(std::vector<int>{}), 0);
  EXPECT_TRUE(log.Contains("GetRandomElement"));
}

TEST(Lists, ShuffleKeepsTheFirstFour) {
  std::vector<int> five = {1, 2, 3, 4, 5};
  ::Library::ListExtension::Shuffle(five);
  // With the first four fixed, only the fifth element could move, and it has nowhere to go.
  EXPECT_EQ(five, (std::vector<int>{1, 2, 3, 4, 5}));

  engine::Random::InitState(3);
  // One shuffle may happen to give back the original order, so movement is only required somewhere
  // in the 20 rounds.
  bool movedAny = false;
  for (int round = 0; round < 20; ++round) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ::Library::ListExtension::Shuffle(list);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    // Sorting a copy shows that the shuffle only reorders: no value is lost or doubled. The sorted
    // copy is also the starting order, so it serves to detect movement below.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    movedAny = movedAny || list != sorted;
  }
  EXPECT_TRUE(movedAny);
}

TEST(Lists, SeededShuffleRepeats) {
  std::vector<int> a(20), b(20), c(20);
  for (int i = 0; i < 20; ++i) a[i] = b[i] = c[i] = i;
  ::Library::Utilities::ShuffleArray(a, 42);
  engine::Random::InitState(999);  // the engine's random state plays no part
  ::Library::Utilities::ShuffleArray(b, 42);
  ::Library::Utilities::ShuffleArray(c, 43);
  // The same seed gives the same order even though the engine's generator was reseeded between the
  // two calls.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  std::sort(c.begin(), c.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(c[i], i);
  // A plain array goes through the span form, which shuffles the caller's storage in place.
  int arr[3] = {1, 2, 3};
  ::Library::Utilities::ShuffleArray(std::span<int>(arr), 1);
  std::sort(arr, arr + 3);
  EXPECT_EQ(arr[2], 3);
}

TEST(Lists, SmallConveniences) {
  struct Case {
    const char* text;
    bool expected;
  };
  // The match is exact: a capital letter or a leading blank makes the text count as a real value.
  for (const Case& c : {Case{nullptr, true}, Case{"", true}, Case{"none", true}, Case{"None", false},
                        Case{" none", false}, Case{"apple", false}})
    EXPECT_EQ(::Library::ListExtension::IsNullEmptyOrNone(c.text), c.expected) << (c.text ? c.text : "null");

  const std::set<std::string> set = {"a", "b", "c"};
  // The index follows the set's own sorted order, so 1 is "b". An index equal to the size gives no
  // value instead of failing.
  EXPECT_EQ(::Library::ListExtension::GetValue(set, 1), std::optional<std::string>("b"));
  EXPECT_EQ(::Library::ListExtension::GetValue(set, 3), std::nullopt);

  std::map<std::string, int> dict;
  ::Library::DictionaryExtension::AddSafe(dict, "k", 1);
  ::Library::DictionaryExtension::AddSafe(dict, "k", 2);
  EXPECT_EQ(dict.size(), 1u);
  // Adding an existing key replaces its value rather than keeping the first one or throwing.
  EXPECT_EQ(::Library::DictionaryExtension::GetSafe(dict, "k", -1), 2);
  EXPECT_EQ(::Library::DictionaryExtension::GetSafe(dict, "missing", -1), -1);
}

// --- Unix time ---------------------------------------------------------------

TEST(UnixTime, WholeSecondsFromTheEpoch) {
  using D = ::Library::DateTimeExtension;
  EXPECT_EQ(D::ToUnixTime(D::Make(1970, 1, 1, 0, 0, 30)), 30);
  EXPECT_EQ(D::ToUnixTime(D::epoch), 0);
  // The fraction is cut toward zero on both sides of the epoch.
  EXPECT_EQ(D::ToUnixTime(D::epoch + std::chrono::milliseconds(1999)), 1);
  // Rounding down would give -2 here; cutting -1.5 toward zero gives -1.
  EXPECT_EQ(D::ToUnixTime(D::epoch - std::chrono::milliseconds(1500)), -1);
  const auto d = D::Make(2024, 2, 29, 13, 45, 7);
  EXPECT_EQ(D::FromUnixTime(D::ToUnixTime(d)), d);
  EXPECT_EQ(D::ToString(d), "2024-02-29 13:45:07");
  EXPECT_EQ(D::ToString(D::MinValue()), "0001-01-01 00:00:00");
  engine::LogCapture log;
  // The fallback is itself a valid time, so a caller cannot recognise the failure from the result;
  // only the log tells.
  EXPECT_EQ(D::Make(2023, 2, 29), D::epoch);  // no such day
  EXPECT_TRUE(log.Contains("is no date"));
}

TEST(UnixTime, TextThatIsNoWholeNumberGivesTheDefault) {
  using D = ::Library::DateTimeExtension;
  // A default other than the epoch keeps a fallback distinct from text that parsed as 0.
  const auto def = D::Make(2000, 1, 1);
  struct Case {
    const char* text;
    bool parses;
    int64_t seconds;
  };
  // Surrounding blanks and a sign are accepted, but the rest must be digits to the end: "12.5" is
  // refused whole, not read as 12. In the failing rows the seconds are unused.
  const Case cases[] = {
      {"42", true, 42},       {" 42 ", true, 42},   {"+5", true, 5},         {"-60", true, -60},
      {"", false, 0},         {"abc", false, 0},    {"12.5", false, 0},      {"1e3", false, 0},
      {"99999999999999999999", false, 0},           // does not fit
      {"999999999999999", false, 0},                // fits, but beyond the calendar
  };
  for (const auto& c : cases) {
    const auto got = D::FromUnixTime(std::string(c.text), def);
    if (c.parses) EXPECT_EQ(D::ToUnixTime(got), c.seconds) << c.text;
    else EXPECT_EQ(got, def) << c.text;
  }
  // With no default given, unreadable text yields the epoch.
  EXPECT_EQ(D::FromUnixTime(std::string("junk")), D::epoch);
}

TEST_F(LibraryTest, UnixTimeDiagnosticStoresNow) {
  engine::LogCapture log;
  ::Library::DateTimeExtension::RunReadWriteTest();
  // The diagnostic reads the stored time before writing the new one, so a store without the key
  // reports 0 and the epoch.
  EXPECT_TRUE(log.Contains("LAST UNIX TIME : 0"));
  EXPECT_TRUE(log.Contains("LAST DATETIME : 1970-01-01 00:00:00"));
  EXPECT_TRUE(log.Contains("Current UNIX TIME : "));
  // The time is kept as text, so it has to be parsed before it can be compared.
  const int64_t stored = std::stoll(engine::PlayerPrefs::GetString("UNIX_TIME", "0"));
  const int64_t now = ::Library::DateTimeExtension::ToUnixTime(::Library::DateTimeExtension::Now());
  // The clock may tick between the write and this reading, hence the slack of two seconds.
  EXPECT_LE(std::llabs(now - stored), 2);
  EXPECT_FALSE(engine::PlayerPrefs::IsDirty());  // saved at once
}

// --- hierarchy ---------------------------------------------------------------

TEST_F(LibraryTest, FetchComponentInChildCreatesOnce) {
  SceneObject* root = SceneObject::Create("Root");
  // Away from the origin, a child made at world zero would have a local position of (-3, -4, 0),
  // so the zero check below can tell the two apart.
  root->transform()->SetPosition(Vector3(3, 4, 0));
  Marker* first = nullptr;
  EXPECT_TRUE(::Library::TransformExtension::FetchComponentInChild(root->transform(), "Touch", first));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), root->transform());
  EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 0, 0));
  Marker* second = nullptr;
  // The return value says whether something was created. The second call finds the child by name,
  // returns the same component and adds no further child.
  EXPECT_FALSE(::Library::TransformExtension::FetchComponentInChild(root->transform(), "Touch", second));
  EXPECT_EQ(first, second);
  EXPECT_EQ(root->ChildCount(), 1);

  // The concrete type to add may differ from the type looked up.
  engine::Collider2D* col = nullptr;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((::Library::TransformExtension::FetchComponentInChild<engine::Collider2D, engine::CircleCollider2D>(
      root->transform(), "Hit", col)));
  EXPECT_NE(dynamic_cast<engine::CircleCollider2D*>(col), nullptr);
}

TEST_F(LibraryTest, GetComponentsInChildrenSkipsExcludedSubtreesAndReturnsItsList) {
  SceneObject* root = SceneObject::Create("Root");
  root->AddComponent<Marker>()->value = 0;  // the start itself is not searched
  SceneObject* a = Child(root, "A");
  a->AddComponent<Marker>()->value = 1;
  SceneObject* a1 = Child(a, "A1");
  a1->AddComponent<Marker>()->value = 2;
  SceneObject* b = Child(root, "B");
  b->AddComponent<Marker>()->value = 3;
  Child(b, "B1")->AddComponent<Marker>()->value = 4;
  SceneObject* c = Child(root, "C");
  c->SetActive(false);  // inactive objects are still found
  c->AddComponent<Marker>()->value = 5;

  auto values = [](const std::vector<Marker*>& ms) {
    std::vector<int> v;
    for (auto* m : ms) v.push_back(m->value);
    return v;
  };
  // No list given: the results come back to the caller.
  EXPECT_EQ(values(::Library::TransformExtension::GetComponentsInChildren<Marker>(root->transform(), {b->transform()})),
            (std::vector<int>{1, 2, 5}));
  // The caller's list is appended to, not cleared. The first call adds 1 to 5, each parent before
  // its children, and the second adds 2 from under A.
  std::vector<Marker*> list;
  ::Library::TransformExtension::GetComponentsInChildren<Marker>(root->transform(), {}, list);
  ::Library::TransformExtension::GetComponentsInChildren<Marker>(a->transform(), {}, list);
  EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 4, 5, 2}));
}

TEST_F(LibraryTest, ImmediateEntitiesSkipDisabledAndStayOneLevelDeep) {
  SceneObject* root = SceneObject::Create("Room");
  Child(root, "a")->AddComponent<Marker>()->value = 1;
  // Here only the component is disabled, while further down a whole object is inactive; the walk
  // must skip both kinds.
  Child(root, "b")->AddComponent<Marker>()->SetEnabled(false);
  // This child has no marker itself, so the 9 beneath it would appear only if the walk went deeper
  // than one level.
  SceneObject* c = Child(root, "c");
  Child(c, "grandchild")->AddComponent<Marker>()->value = 9;
  Child(root, "d")->AddComponent<Marker>()->value = 4;
  SceneObject* e = Child(root, "e");
  e->AddComponent<Marker>()->value = 5;
  e->SetActive(false);

  auto walk = ::Library::Utilities::GetImmediateIEntities<Marker>(root->transform());
  for (int pass = 0; pass < 2; ++pass) {  // a fresh walk starts from the first child
    std::vector<int> got;
    for (Marker* m : walk) got.push_back(m->value);
    EXPECT_EQ(got, (std::vector<int>{1, 4}));
  }
  // The grandchild has no children of its own, so its walk is empty from the start.
  auto empty = ::Library::Utilities::GetImmediateIEntities<Marker>(c->transform()->GetChild(0));
  EXPECT_TRUE(empty.begin() == empty.end());
}

TEST_F(LibraryTest, SearchesByName) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* a = Child(root, "A");
  // Two objects share this name: one deep under A, the other inactive directly under B. A single
  // search returns the first in tree order, while the search for all returns both.
  SceneObject* deep = Child(Child(a, "Inner"), "Target");
  SceneObject* b = Child(root, "B");
  SceneObject* hidden = Child(b, "Target");
  hidden->SetActive(false);
  using TE = ::Library::TransformExtension;
  EXPECT_EQ(TE::FindDeepChild(root->transform(), "Target"), deep->transform());
  EXPECT_EQ(TE::FindAllDeepChildren(root->transform(), "Target"),
            (std::vector<Transform*>{deep->transform(), hidden->transform()}));
  EXPECT_EQ(TE::FindChildIncludingInactive(b->transform(), "Target"), hidden->transform());
  EXPECT_EQ(TE::FindByHierarchy(root->transform(), {"A", "Inner", "Target"}), deep->transform());
  // Each name must match a child at its own level; a missing step ends the search with null and is
  // not skipped.
  EXPECT_EQ(TE::FindByHierarchy(root->transform(), {"A", "Missing", "Target"}), nullptr);
  EXPECT_EQ(TE::FindDeepChild(nullptr, "x"), nullptr);

  Marker* m = deep->AddComponent<Marker>();
  EXPECT_EQ(::Library::ComponentExtension::GetAnalyticsName(m), "Root.A.Inner.Target");
  // The upward search begins at the object itself, so its own marker is found before any parent is
  // looked at.
  EXPECT_EQ(TE::GetComponentInParentRecursivly<Marker>(deep->transform()), m);
  root->AddComponent<OtherMarker>();
  EXPECT_NE(TE::GetComponentInParentRecursivly<OtherMarker>(deep->transform()), nullptr);
  EXPECT_EQ(TE::GetComponentInParentRecursivly<Marker>(b->transform()), nullptr);

  auto kids = ::Library::CustomExtensions::GetChildComponents<Marker>(root);
  // The list has one entry per direct child, null where the component is absent. A and B both lack
  // a marker, and the one on the deep target is not reached.
  EXPECT_EQ(kids, (std::vector<Marker*>{nullptr, nullptr}));
  int initialised = 0;
  Marker* added = ::Library::CustomExtensions::GetOrAddComponent<Marker>(b, [&](Marker* x) { x->value = ++initialised; });
  // The callback runs only when a component is added, so this second call returns the existing
  // marker and leaves the counter at 1.
  EXPECT_EQ(::Library::CustomExtensions::GetOrAddComponent<Marker>(b, [&](Marker*) { ++initialised; }), added);
  EXPECT_EQ(initialised, 1);
}

TEST_F(LibraryTest, TransformJsonRoundTrip) {
  SceneObject* o = SceneObject::Create("O");
  o->transform()->SetLocalPosition(Vector3(1, 2, 3));
  o->transform()->SetLocalScale(Vector3(2, 2, 1));
  o->transform()->SetLocalEulerAngles(Vector3(0, 0, 30));
  // Writing into a node that already has a key shows that the transform's values are added without
  // dropping what was there.
  nlohmann::json node = {{"keep", 1}};
  node = ::Library::TransformExtension::ToJSON(o->transform(), node);
  EXPECT_EQ(node["keep"], 1);
  EXPECT_EQ(node["localPosition"], nlohmann::json::array({1.0, 2.0, 3.0}));
  EXPECT_EQ(node["localRotation"].size(), 4u);

  SceneObject* p = SceneObject::Create("P");
  ::Library::TransformExtension::FromJSON(p->transform(), node);
  EXPECT_EQ(p->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(p->transform()->localScale(), Vector3(2, 2, 1));
  // The angle passes through a stored quaternion, so it comes back only to within rounding.
  EXPECT_NEAR(p->transform()->localEulerAngles().z, 30.0f, 1e-3f);

  engine::LogCapture log;
  ::Library::TransformExtension::FromJSON(p->transform(), {{"localPosition", "oops"}});
  // A value of the wrong type is ignored and the earlier position stays, so a damaged record does
  // not move the object.
  EXPECT_EQ(p->transform()->localPosition(), Vector3(1, 2, 3));
}

// --- colliders ----------------------------------------------------------------

TEST_F(LibraryTest, ColliderCopiesAndBounds) {
  SceneObject* src = SceneObject::Create("Src");
  auto* box = src->AddComponent<engine::BoxCollider2D>();
  box->SetSize(Vector2(2, 3));
  box->SetOffset(Vector2(0.5f, -1));
  SceneObject* dst = SceneObject::Create("Dst");
  auto* copy = dst->AddComponent<engine::BoxCollider2D>();
  ::Library::Collider2DExtension::CopyFrom(copy, box);
  EXPECT_EQ(copy->size(), Vector2(2, 3));
  EXPECT_EQ(copy->offset(), Vector2(0.5f, -1));

  auto* circle = SceneObject::Create("Circle")->AddComponent<engine::CircleCollider2D>();
  engine::LogCapture log;
  ::Library::Collider2DExtension::CopyFrom(circle, box);  // other class: offset only
  EXPECT_TRUE(log.Contains("CopyFrom"));
  EXPECT_EQ(circle->offset(), Vector2(0.5f, -1));
  // Between different shapes the size is not converted, and the circle keeps the radius it was
  // created with.
  EXPECT_FLOAT_EQ(circle->radius(), 0.5f);

  // Unit boxes side by side: touching counts as overlapping.
  auto* left = SceneObject::Create("L")->AddComponent<engine::BoxCollider2D>();
  SceneObject* rightObj = SceneObject::Create("R");
  auto* right = rightObj->AddComponent<engine::BoxCollider2D>();
  rightObj->transform()->SetPosition(Vector3(1, 0, 5));
  // Centres 1 apart put the edges of two unit boxes at the same x of 0.5. The depth difference of
  // 5 does not prevent the overlap.
  EXPECT_TRUE(::Library::Collider2DExtension::IsOverlapping(left, right));
  rightObj->transform()->SetPosition(Vector3(1.01f, 0, 5));
  EXPECT_FALSE(::Library::Collider2DExtension::IsOverlapping(left, right));
  rightObj->transform()->SetPosition(Vector3(0.5f, 0, 1000));
  EXPECT_FALSE(::Library::Collider2DExtension::IsOverlapping(left, right));  // out of the room's depth

  engine::Random::InitState(5);
  for (int i = 0; i < 200; ++i) {
    const Vector2 p = ::Library::Collider2DExtension::GetRandomPoint(copy);
    // The bounds come from the copied offset and size: x is 0.5 plus or minus 1, and y is -1 plus
    // or minus 1.5.
    EXPECT_GE(p.x, -0.5f);
    EXPECT_LE(p.x, 1.5f);
    EXPECT_GE(p.y, -2.5f);
    EXPECT_LE(p.y, 0.5f);
  }
  dst->transform()->SetPosition(Vector3(10, 0, 0));
  // The object now stands at x 10, so a world point would lie between 9.5 and 11.5. The unchanged
  // bounds below show that the result is relative to the given transform.
  const Vector2 local = ::Library::Collider2DExtension::GetLocalRandomPoint(copy, dst->transform());
  EXPECT_GE(local.x, -0.5f);
  EXPECT_LE(local.x, 1.5f);
}

// --- delayed calls ------------------------------------------------------------

TEST_F(LibraryTest, InvokeContinuousRunsTimesPlusOne) {
  Marker* host = SceneObject::Create("Host")->AddComponent<Marker>();
  std::vector<float> runs;
  engine::LogCapture log;
  ::Library::FixtureExtensions::InvokeContinuous(host, [&] { runs.push_back(engine::Time::time()); }, 0.5f, 2);
  // The last expected run is at about 1.5 seconds. Stepping four seconds leaves room for a wrong
  // fourth run to show up.
  testing_support::StepFrames(240);
  ASSERT_EQ(runs.size(), 3u);
  // A delay can only end on a frame, so the tolerance is slightly more than one frame of 1/60
  // second.
  EXPECT_NEAR(runs[0], 0.5f, 0.02f);
  EXPECT_NEAR(runs[1] - runs[0], 0.5f, 0.02f);
  EXPECT_NEAR(runs[2] - runs[1], 0.5f, 0.02f);
  EXPECT_EQ(log.Count("Times: 2"), 1);
  EXPECT_EQ(log.Count("Times: 1"), 1);
  EXPECT_EQ(log.Count("Times: 0"), 1);
}

TEST_F(LibraryTest, WaitUntilAndInvokeRunsOnceAndStopsWithItsObject) {
  SceneObject* obj = SceneObject::Create("Host");
  Marker* host = obj->AddComponent<Marker>();
  bool ready = false;
  int runs = 0;
  // The condition is captured by reference and checked as frames pass, so setting the flag later
  // is enough to release the call.
  auto h = ::Library::FixtureExtensions::WaitUntilAndInvoke(host, [&] { return ready; }, [&] { ++runs; });
  testing_support::StepFrames(5);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(h.IsRunning());
  ready = true;
  testing_support::StepFrames(3);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(h.IsRunning());

  int late = 0;
  ::Library::FixtureExtensions::Invoke(host, [&] { ++late; }, 0.2f);
  // The owner goes before the 0.2 second delay is over, and the 30 frames that follow are half a
  // second, so a surviving call would have run.
  engine::Destroy(obj);
  testing_support::StepFrames(30);
  EXPECT_EQ(late, 0);
  // A null host gives back a handle that is not running, so callers can query it without a null
  // check.
  EXPECT_FALSE(::Library::FixtureExtensions::Invoke(nullptr, [] {}, 0).IsRunning());
}

// --- singleton bases ----------------------------------------------------------

TEST_F(LibraryTest, SceneSingletonNewestWinsAndOnlyItClearsTheSlot) {
  SceneObject* firstObj = SceneObject::Create("First");
  SceneSingleton* first = firstObj->AddComponent<SceneSingleton>();
  // The slot is filled while the component is being added; no frame has to pass first.
  EXPECT_EQ(SceneSingleton::Instance(), first);
  EXPECT_EQ(first->Transform(), firstObj->transform());
  SceneObject* secondObj = SceneObject::Create("Second");
  SceneSingleton* second = secondObj->AddComponent<SceneSingleton>();
  EXPECT_EQ(SceneSingleton::Instance(), second);

  // The older copy going away leaves the newer instance in place.
  engine::Destroy(firstObj);
  testing_support::StepFrames(1);
  EXPECT_EQ(SceneSingleton::Instance(), second);
  // Destroying just the component is enough to empty the slot; its object may stay.
  engine::Destroy(second);
  testing_support::StepFrames(1);
  EXPECT_EQ(SceneSingleton::Instance(), nullptr);

  SceneSingleton* third = SceneObject::Create("Third")->AddComponent<SceneSingleton>();
  int ran = 0;
  // A quarter of a second is 15 frames, between the checks after 10 and after 20.
  third->Invoke([&] { ++ran; }, 0.25f);
  testing_support::StepFrames(10);
  EXPECT_EQ(ran, 0);
  testing_support::StepFrames(10);
  EXPECT_EQ(ran, 1);
}

TEST_F(LibraryTest, PersistentSingletonFirstWinsAndIsMadeOnDemand) {
  engine::LogCapture log;
  AppSingleton* made = AppSingleton::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(log.Contains("Creating singleton instance of"));
  EXPECT_NE(made->gameObject()->GetName().find("AppSingleton"), std::string::npos);
  EXPECT_EQ(made->gameObject()->scene(), engine::SceneManager::PersistentScene());
  EXPECT_EQ(AppSingleton::Instance(), made);
  // The later calls found the existing instance, so the creation message appears once only.
  EXPECT_EQ(log.Count("Creating singleton instance of"), 1);

  // A copy placed in a later scene removes its own object at creation.
  engine::Scene* later = engine::SceneManager::CreateScene("Later");
  SceneObject* copyObj = SceneObject::Create("Copy", later);
  // The reference turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<SceneObject> copyRef(copyObj);
  copyObj->AddComponent<AppSingleton>();
  testing_support::StepFrames(1);
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(AppSingleton::Instance(), made);

  // Once the instance is gone a fresh one is made instead of a dead pointer.
  engine::Destroy(made->gameObject());
  testing_support::StepFrames(1);
  // This looks without creating, so it must come before the Instance call, which would fill the
  // slot again.
  EXPECT_EQ(AppSingleton::Existing(), nullptr);
  EXPECT_NE(AppSingleton::Instance(), nullptr);
}

}  // namespace
