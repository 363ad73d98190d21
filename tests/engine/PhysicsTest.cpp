// 2D colliders, Physics2D queries and the simple rigidbody step.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

using namespace engine;
using testing_support::StepFrames;

namespace {

// Builds small scenes of colliders and bodies, then checks what the 2D queries, field reading and
// the fixed step make of them. The static helpers place one object per collider and turn query
// results into lists of names, so an expectation checks membership and order at once. Much of the
// setup is chosen so that a wrong sort key or a skipped filter changes that list. The query
// settings and the world are global state that tests change in place, and physics is registered
// after the base setup for each test.
class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPhysicsModule();
  }

  template <class T = BoxCollider2D>
  static T* Make(const std::string& name, Vector3 pos) {
    // The position is set before the collider is added, so the component starts out where the test
    // wants it.
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition(pos);
    return o->AddComponent<T>();
  }
  // The default 1 x 1 size reaches 0.5 each way from pos. The hit distances and edge points in the
  // tests below rest on that: a box at x = 2 has its left face at x = 1.5.
  static BoxCollider2D* Box(const std::string& name, Vector3 pos, Vector2 size = {1, 1}) {
    BoxCollider2D* b = Make<BoxCollider2D>(name, pos);
    b->SetSize(size);
    return b;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    // A null entry becomes text, so a partly filled buffer shows up as a readable mismatch instead
    // of a crash inside the helper.
    for (Collider2D* c : cs) out.push_back(c ? c->GetName() : "<null>");
    return out;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    // Unlike the collider overload, this one dereferences without a check, so pass only real hits
    // and not the unused slots of a buffer.
    for (const RaycastHit2D& h : hits) out.push_back(h.collider->GetName());
    return out;
  }
  static void Read(Component* c, const nlohmann::json& fields) {
    // The caller's JSON is const, while Fields works on a node it may also write to, so a local
    // copy is handed over.
    nlohmann::json node = fields;
    Fields f(Fields::Mode::Read, node, nullptr);
    c->SerializeFields(f);
  }
};

using Strings = std::vector<std::string>;

TEST_F(PhysicsTest, PointQueriesComeNearestZFirstThenByInstanceId) {
  // Creation order differs from z order on purpose, so results in creation order would fail. The
  // two boxes at z = 0 can be told apart only by instance id, and the earlier one is expected
  // first.
  Box("far", {0, 0, 5});
  Box("tieFirst", {0, 0, 0});
  Box("near", {0, 0, -2});
  Box("tieSecond", {0, 0, 0});
  // Its z of -9 would put it first in every list if the position test let it through.
  Box("elsewhere", {10, 0, -9});

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0.3f})), (Strings{"near", "tieFirst", "tieSecond", "far"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.3f})->GetName(), "near");
  EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);

  // A buffer keeps the nearest ones and leaves the rest of it alone.
  std::array<Collider2D*, 2> two{};
  // The return value counts what was written, 2, and not the 4 boxes that contain the point.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, two), 2);
  EXPECT_EQ(Names(std::vector<Collider2D*>(two.begin(), two.end())), (Strings{"near", "tieFirst"}));
  std::vector<Collider2D*> big(6, nullptr);
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, big), 4);
  // Four matches fill slots 0 to 3, so slot 4 is the first that must still hold the null it
  // started with.
  EXPECT_EQ(big[4], nullptr);
}

TEST_F(PhysicsTest, LayerMaskSelectsObjectsByLayer) {
  Box("plain", {0, 0, 0});
  BoxCollider2D* prop = Box("prop", {0, 0, 1});
  prop->gameObject()->SetLayer("PhysicsTestProps");
  const unsigned props = Layers::Mask("PhysicsTestProps");

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, props)), (Strings{"prop"}));
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, ~props)), (Strings{"plain"}));
  // A mask of zero selects no layer, so even a point covered by two boxes finds nothing.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 0u), nullptr);
  // The ray crosses both boxes at the same distance, and "plain" would win the tie on z. Only the
  // mask keeps it out.
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10, props)), (Strings{"prop"}));
}

TEST_F(PhysicsTest, TriggersFollowQueriesHitTriggers) {
  BoxCollider2D* trigger = Box("trigger", {0, 0, 0});
  trigger->SetIsTrigger(true);
  Box("solid", {0, 0, 1});

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"trigger", "solid"}));
  // The setting is static, so it affects later queries of every kind until something restores it.
  Physics2D::queriesHitTriggers = false;
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"solid"}));
  // Both boxes have their left face at x = -0.5, and the trigger has the lower z, so it would be
  // the hit if the setting were ignored.
  EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}).collider->GetName(), "solid");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f)), (Strings{"solid"}));
  // A world reset puts the setting back.
  World::Get().Reset();
  EXPECT_TRUE(Physics2D::queriesHitTriggers);
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreIgnored) {
  BoxCollider2D* off = Box("off", {0, 0, 0});
  BoxCollider2D* hidden = Box("hidden", {0, 0, 1});
  SceneObject* parent = SceneObject::Create("parent");
  BoxCollider2D* child = Box("child", {0, 0, 2});
  child->transform()->SetParent(parent->transform());

  // Three separate ways to drop out are covered: the component is disabled, its own object is
  // inactive, or only a parent is inactive while the child itself is left untouched.
  off->SetEnabled(false);
  hidden->gameObject()->SetActive(false);
  parent->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
  // The collider's own test obeys the enabled state too, not just the world queries.
  EXPECT_FALSE(off->OverlapPoint({0, 0}));

  off->SetEnabled(true);
  hidden->gameObject()->SetActive(true);
  parent->SetActive(true);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"off", "hidden", "child"}));
}

TEST_F(PhysicsTest, DestroyedCollidersLeaveTheQueries) {
  BoxCollider2D* a = Box("a", {0, 0, 0});
  Box("b", {0, 0, 1});
  Destroy(a->gameObject());
  // Destroy is given a frame to take effect before the query. DestroyImmediate below must show its
  // result with no step in between.
  StepFrames(1);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"b"}));
  DestroyImmediate(Physics2D::OverlapPoint({0, 0}));  // the component alone
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, BoxFollowsRotationScaleAndParents) {
  // 2 x 1 box, scaled x3 along its own x, turned 90 degrees: it spans 1 wide
  // and 6 tall around (4, 0).
  BoxCollider2D* box = Box("box", {4, 0, 0}, {2, 1});
  box->transform()->SetLocalScale({3, 1, 1});
  box->transform()->SetLocalEulerAngles({0, 0, 90});
  struct Case {
    Vector2 p;
    bool inside;
  };
  // The box covers x 3.5 to 4.5 and y -3 to 3. The point (6, 0) guards the rotation: unturned, the
  // scaled box would span x 1 to 7 and contain it.
  for (const Case& c : std::vector<Case>{{{4, 2.9f}, true}, {{4, -2.9f}, true}, {{4.45f, 0}, true},
                                         {{4.6f, 0}, false}, {{4, 3.1f}, false}, {{6, 0}, false}}) {
    EXPECT_EQ(Physics2D::OverlapPoint(c.p) == box, c.inside) << c.p.x << ", " << c.p.y;
  }
  Bounds b = box->bounds();
  EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.size().y, 6.0f, 1e-4f);

  // Offset is local: it turns and scales with the object.
  box->SetOffset({1, 0});
  // The offset (1, 0) is scaled to (3, 0) and then turned to (0, 3), which moves the centre from y
  // = 0 to y = 3.
  EXPECT_NEAR(box->bounds().center.y, 3.0f, 1e-4f);

  // A rotated parent carries the box along.
  SceneObject* parent = SceneObject::Create("parent");
  BoxCollider2D* child = Box("child", {0, 0, 0});
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition({2, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  // The child's local (2, 0) turns with the parent to world (0, 2), so the old spot at (2, 0) has
  // to be empty.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), child);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST_F(PhysicsTest, ColliderFollowsItsTransformAndShapeChanges) {
  BoxCollider2D* box = Box("box", {0, 0, 0});
  // This query comes before the move on purpose: whatever state it leaves behind must not hide the
  // new position from the later queries.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
  box->transform()->SetPosition({20, 5, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({20.4f, 5.4f}), box);
  EXPECT_NEAR(box->bounds().center.x, 20.0f, 1e-5f);

  box->SetSize({4, 4});
  // A 4 x 4 box around (20, 5) reaches x = 22 and y = 7. This point lies outside the former 1 x 1
  // shape, so it proves the resize took hold.
  EXPECT_EQ(Physics2D::OverlapPoint({21.9f, 6.9f}), box);
  box->SetSize({-1, 2});  // refused, logged
  // One bad component rejects the whole size; the valid 2 is not applied on its own.
  EXPECT_EQ(box->size(), Vector2(4, 4));

  // z changes the order without any other move.
  BoxCollider2D* other = Box("other", {20, 5, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({20, 5}), box);
  other->transform()->SetPosition({20, 5, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({20, 5}), other);
}

TEST_F(PhysicsTest, RoundedBoxGrowsByItsEdgeRadius) {
  BoxCollider2D* box = Box("box", {0, 0, 0}, {2, 2});
  box->SetEdgeRadius(0.5f);
  // The flat sides move out from 1 to 1.5, while each corner becomes an arc of radius 0.5 around
  // (1, 1). The point (1.3, 1.3) is about 0.42 from that centre and inside; (1.45, 1.45) is about
  // 0.64 away and outside.
  EXPECT_TRUE(box->OverlapPoint({1.45f, 0}));
  EXPECT_TRUE(box->OverlapPoint({1.3f, 1.3f}));   // inside a rounded corner
  EXPECT_FALSE(box->OverlapPoint({1.45f, 1.45f}));  // cut off by it
}

TEST_F(PhysicsTest, PolygonContainmentHonoursConcavityAndPaths) {
  // A U: the notch between the arms is outside.
  PolygonCollider2D* poly = Make<PolygonCollider2D>("u", {10, 0, 0});
  poly->SetPath(0, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  poly->SetPath(1, {{5, 0}, {6, 1}, {6, 0}});  // a separate triangle, given clockwise
  EXPECT_EQ(poly->pathCount(), 2);
  struct Case {
    Vector2 local;
    bool inside;
  };
  // The notch covers x 1 to 2 above y = 1, so (1.5, 2) is out while (1.5, 0.5) is in the base. The
  // triangle's slanted edge is y = x - 5: at x = 5.8 it stands at 0.8, above the point's 0.2, and
  // at x = 5.2 it stands at 0.2, below the point's 0.8.
  for (const Case& c : std::vector<Case>{{{0.5f, 2.5f}, true}, {{2.5f, 2.5f}, true}, {{1.5f, 0.5f}, true},
                                         {{1.5f, 2}, false}, {{3.5f, 1}, false}, {{5.8f, 0.2f}, true},
                                         {{5.2f, 0.8f}, false}}) {
    Vector2 world = c.local + Vector2(10, 0);
    EXPECT_EQ(Physics2D::OverlapPoint(world) == poly, c.inside) << c.local.x << ", " << c.local.y;
  }
  // Points are local: scaling the object scales the outline.
  poly->transform()->SetLocalScale({2, 2, 1});
  // Dividing by the scale of 2 gives local (2.75, 2.75), in the right arm. The next point becomes
  // (1.5, 1.5), which is in the notch.
  EXPECT_TRUE(poly->OverlapPoint({10 + 5.5f, 5.5f}));
  EXPECT_FALSE(poly->OverlapPoint({10 + 3, 3}));
}

TEST_F(PhysicsTest, SelfCrossingPolygonIsLoggedNotFatal) {
  LogCapture log;
  PolygonCollider2D* poly = Make<PolygonCollider2D>("bow", {0, 0, 0});
  // The first and third edges are diagonals that meet at (1, 1), the very point queried below. Its
  // result is left unasserted because only surviving the call matters.
  poly->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  EXPECT_TRUE(log.Contains("crosses itself"));
  Physics2D::OverlapPointAll({1, 1});  // whatever part is solid, no crash
  poly->SetPoints({{0, 0}, {1, 1}});
  EXPECT_TRUE(log.Contains("fewer than 3 points"));
  // Two points enclose no area, so even a point on the segment between them is not contained.
  EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.5f}));
}

TEST_F(PhysicsTest, CircleAndCapsuleFollowScale) {
  CircleCollider2D* circle = Make<CircleCollider2D>("circle", {0, 0, 0});
  EXPECT_TRUE(circle->OverlapPoint({0.5f, 0}));  // the edge counts
  // The distance from the centre is about 0.509, just beyond the default radius of 0.5, though a 1
  // x 1 box would contain the point.
  EXPECT_FALSE(circle->OverlapPoint({0.36f, 0.36f}));
  circle->transform()->SetLocalScale({1, 3, 1});  // radius follows the larger axis
  // With scales 1 and 3 the radius becomes 1.5 in every direction, so 1.4 along x is inside
  // although x itself is not scaled.
  EXPECT_TRUE(circle->OverlapPoint({1.4f, 0}));
  EXPECT_FALSE(circle->OverlapPoint({1.6f, 0}));

  CapsuleCollider2D* capsule = Make<CapsuleCollider2D>("capsule", {10, 0, 0});
  capsule->SetSize({1, 3});
  EXPECT_TRUE(capsule->OverlapPoint({10, 1.45f}));
  // The end cap has radius 0.5 around (10, 1). This point is about 0.64 from there, while the same
  // x at y = 0 is within the straight part.
  EXPECT_FALSE(capsule->OverlapPoint({10.45f, 1.45f}));  // rounded end
  EXPECT_TRUE(capsule->OverlapPoint({10.45f, 0}));
  capsule->SetDirection(CapsuleDirection2D::Horizontal);  // now a circle of 3 across
  EXPECT_TRUE(capsule->OverlapPoint({11.4f, 0}));
  EXPECT_FALSE(capsule->OverlapPoint({10, 1.6f}));
}

TEST_F(PhysicsTest, RaycastsSortByDistanceAndRespectTheBuffer) {
  // Creation order and z both disagree with distance here, so the expected lists can come only
  // from sorting by distance.
  Box("third", {6, 0, -5});
  Box("first", {2, 0, 5});
  Box("second", {4, 0, 0});
  Box("offLine", {4, 3, 0});

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetName(), "first");
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  // The distance is in world units: the near face is at 1.5, and the direction's length of 2 does
  // not halve it.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hit.fraction, 0.0f);  // unbounded cast

  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Strings{"first", "second", "third"}));
  // The near faces lie at 1.5, 3.5 and 5.5, so a limit of 4 drops the third box. The second then
  // has fraction 3.5 / 4 = 0.875.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 4.0f)), (Strings{"first", "second"}));
  EXPECT_NEAR(Physics2D::RaycastAll({0, 0}, {1, 0}, 4.0f)[1].fraction, 3.5f / 4.0f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

  std::array<RaycastHit2D, 2> buffer{};
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, buffer), 2);
  EXPECT_EQ(buffer[0].collider->GetName(), "first");
  EXPECT_EQ(buffer[1].collider->GetName(), "second");

  // Equal distances fall back to z, then instance id.
  Box("sameSpotNear", {2, 0, -1});
  // The limit of 2 leaves just the two boxes at x = 2, both hit at 1.5. The newer one comes first
  // because z = -1 beats z = 5, ahead of any instance id.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 2.0f)), (Strings{"sameSpotNear", "first"}));
}

TEST_F(PhysicsTest, RaycastIntoCirclesAndRotatedShapes) {
  Make<CircleCollider2D>("circle", {0, 5, 0});
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.45f, 1e-4f);

  BoxCollider2D* diamond = Box("diamond", {10, 0, 0});
  diamond->transform()->SetLocalEulerAngles({0, 0, 45});
  // The ray runs at y = 0.1 to miss the corner, where two faces meet and the normal would be
  // ambiguous. It strikes the upper left face, which at that height lies 0.1 further right than
  // the corner.
  hit = Physics2D::Raycast({5, 0.1f}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 10 - std::sqrt(0.5f) + 0.1f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-4f);
}

TEST_F(PhysicsTest, ZeroLengthRayHitsEveryColliderContainingTheOrigin) {
  Box("back", {0, 0, 3});
  Box("front", {0, 0, -3});
  Box("aside", {5, 0, 0});
  BoxCollider2D* trig = Box("trigger", {0, 0, 0});
  trig->SetIsTrigger(true);
  // A zero direction, a zero distance and both together must each act like a point query. All hits
  // then tie at distance 0, so z decides the order.
  for (auto [dir, dist] : std::vector<std::pair<Vector2, float>>{{{0, 0}, 10.0f}, {{1, 0}, 0.0f}, {{0, 0}, 0.0f}}) {
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0.1f, 0.1f}, dir, dist);
    EXPECT_EQ(Names(hits), (Strings{"front", "trigger", "back"}));
    for (const RaycastHit2D& h : hits) {
      EXPECT_EQ(h.distance, 0.0f);
      EXPECT_EQ(h.point, Vector2(0.1f, 0.1f));
    }
  }
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}, 0).collider->GetName(), "front");
}

TEST_F(PhysicsTest, RayStartingInsideFollowsQueriesStartInColliders) {
  Box("around", {0, 0, 0}, {2, 2});
  Box("ahead", {5, 0, 0});
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  EXPECT_EQ(hit.collider->GetName(), "around");
  EXPECT_EQ(hit.distance, 0.0f);
  // No face was crossed, so the normal is the reverse of the ray's direction.
  EXPECT_EQ(hit.normal, Vector2(-1, 0));
  Physics2D::queriesStartInColliders = false;
  // With the setting off, the surrounding box is left out altogether; it is not reported where the
  // ray leaves it either.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Strings{"ahead"}));
}

TEST_F(PhysicsTest, BadQueryInputIsLoggedAndFindsNothing) {
  Box("box", {0, 0, 0});
  LogCapture log;
  EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}));
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, -1), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {INFINITY, 1}, 0), nullptr);
  std::vector<Collider2D*> results;
  EXPECT_EQ(Physics2D::OverlapCollider(nullptr, ContactFilter2D::NoFilter(), results), 0);
  // Each of the four rejected calls above must log at least one line, so the capture has to be
  // created before them.
  EXPECT_GE(log.lines().size(), 4u);
  // A negative distance casts nothing but the origin.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, -3).size(), 1u);
}

TEST_F(PhysicsTest, OverlapShapesFindWhatTheyTouch) {
  Box("left", {-2, 0, 0});
  Box("right", {2, 0, 1});
  Make<CircleCollider2D>("top", {0, 2.2f, 2});  // nearest edge 1.7 away

  // The two boxes start 1.5 from the origin and the circle 1.7, so radii of 1.8, 1.6 and 1.4 catch
  // three, two and none.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.8f)), (Strings{"left", "right", "top"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.6f)), (Strings{"left", "right"}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1.4f).empty());
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {3.6f, 0.2f}, 0)), (Strings{"left", "right"}));
  // The query box reaches 1.8 along its long axis. Turned by 90 degrees that reach points up, past
  // the circle's edge at 1.7, and no longer meets the side boxes.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {3.6f, 0.2f}, 90)), (Strings{"top"}));
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, 1}, 0), nullptr);
  // The corners may come in any order: this area spans x 0.3 to 3 and y -1 to 3. The circle's
  // centre is outside it, but its edge reaches x = 0.5.
  EXPECT_EQ(Names(Physics2D::OverlapAreaAll({3, -1}, {0.3f, 3})), (Strings{"right", "top"}));
  EXPECT_EQ(Physics2D::OverlapArea({-10, -10}, {10, 10})->GetName(), "left");
  std::array<Collider2D*, 1> one{};
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 5, one), 1);
  EXPECT_EQ(one[0]->GetName(), "left");
}

TEST_F(PhysicsTest, OverlapColliderOrdersByZAndRespectsTheBuffer) {
  BoxCollider2D* self = Box("self", {0, 0, 0}, {4, 4});
  Box("back", {1, 0, 4});
  Box("front", {-1, 0, -4});
  Box("middleA", {0, 1, 1});
  Box("middleB", {0, -1, 1});
  Box("away", {10, 0, -9});
  BoxCollider2D* trig = Box("trigger", {0, 0, -8});
  trig->SetIsTrigger(true);

  std::vector<Collider2D*> results;  // no capacity: the default buffer
  // Six other colliders exist and one is out of reach, which leaves five; the collider being asked
  // about is not in its own results.
  EXPECT_EQ(Physics2D::OverlapCollider(self, ContactFilter2D::NoFilter(), results), 5);
  EXPECT_EQ(Names(results), (Strings{"trigger", "front", "middleA", "middleB", "back"}));
  EXPECT_GE(results.capacity(), static_cast<size_t>(Physics2D::kDefaultBufferSize));

  std::vector<Collider2D*> small;
  // The vector's capacity, not its size, sets the limit on results. Reserving two therefore keeps
  // the two with the lowest z.
  small.reserve(2);
  EXPECT_EQ(self->OverlapCollider(ContactFilter2D::NoFilter(), small), 2);
  EXPECT_EQ(Names(small), (Strings{"trigger", "front"}));

  // A default filter leaves triggers out; a layer mask and a depth range narrow it.
  EXPECT_EQ(Physics2D::OverlapCollider(self, ContactFilter2D{}, results), 4);
  EXPECT_EQ(results.front()->GetName(), "front");
  ContactFilter2D depth = ContactFilter2D::NoFilter();
  // The range 0 to 2 applies to z and keeps the two boxes at z = 1, dropping those at -8, -4 and
  // 4.
  depth.SetDepth(0, 2);
  EXPECT_EQ(Physics2D::OverlapCollider(self, depth, results), 2);
  EXPECT_EQ(Names(results), (Strings{"middleA", "middleB"}));
  ContactFilter2D none = ContactFilter2D::NoFilter();
  none.SetLayerMask(0);
  EXPECT_EQ(Physics2D::OverlapCollider(self, none, results), 0);
  self->SetEnabled(false);
  // A disabled collider finds nothing, even though its neighbours are still enabled and in place.
  EXPECT_EQ(Physics2D::OverlapCollider(self, ContactFilter2D::NoFilter(), results), 0);
}

TEST_F(PhysicsTest, TouchingShapesOfDifferentKindsOverlap) {
  BoxCollider2D* box = Box("box", {0, 0, 0});
  CircleCollider2D* circle = Make<CircleCollider2D>("circle", {0.99f, 0, 0});
  CapsuleCollider2D* capsule = Make<CapsuleCollider2D>("capsule", {3, 0, 0});
  // The box ends at x = 0.5 and the circle begins at 0.49, so they overlap by only 0.01.
  EXPECT_TRUE(box->IsTouching(circle));
  EXPECT_FALSE(box->IsTouching(capsule));
  capsule->transform()->SetPosition({1.7f, 0, 0});
  EXPECT_TRUE(circle->IsTouching(capsule));
  EXPECT_FALSE(box->IsTouching(box));
}

TEST_F(PhysicsTest, FieldsReadEveryShape) {
  LogCapture log;
  auto* box = Make<BoxCollider2D>("box", {0, 0, 0});
  // The JSON library turns a braced list into an object when each element is a pair starting with
  // a string. The outer list therefore becomes an object, while {1, 2} stays an array.
  Read(box, {{"offset", {1, 2}}, {"isTrigger", true}, {"size", {3, 4}}, {"edgeRadius", 0.25}});
  EXPECT_EQ(box->offset(), Vector2(1, 2));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), Vector2(3, 4));
  EXPECT_EQ(box->edgeRadius(), 0.25f);
  // Offset and size put the right side at x = 2.5, and the edge radius extends it to 2.75. The
  // point at 2.6 is inside only if all three fields were applied.
  EXPECT_TRUE(box->OverlapPoint({2.6f, 3.9f}));  // the new shape is live

  auto* circle = Make<CircleCollider2D>("circle", {0, 0, 0});
  Read(circle, {{"radius", -2}});  // refused
  // A refused value leaves the default radius in place.
  EXPECT_EQ(circle->radius(), 0.5f);
  Read(circle, {{"radius", 2}});
  EXPECT_EQ(circle->radius(), 2.0f);

  auto* poly = Make<PolygonCollider2D>("poly", {0, 0, 0});
  Read(poly, {{"points", {{0, 0}, {1, 0}, {0, 1}}}});
  EXPECT_EQ(poly->pathCount(), 1);
  EXPECT_EQ(poly->GetTotalPointCount(), 3);
  // Reading "paths" replaces the single path that "points" set, giving two paths and not three.
  Read(poly, {{"paths", {{{0, 0}, {1, 0}, {0, 1}}, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}}}});
  EXPECT_EQ(poly->pathCount(), 2);
  EXPECT_TRUE(poly->OverlapPoint({5.5f, 5.5f}));

  auto* capsule = Make<CapsuleCollider2D>("capsule", {0, 0, 0});
  Read(capsule, {{"size", {2, 1}}, {"direction", "Horizontal"}});
  EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Horizontal);
  Read(capsule, {{"direction", "Sideways"}});
  // An unknown name keeps the direction read just before and is logged, as checked further down.
  EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Horizontal);

  SceneObject* o = SceneObject::Create("body");
  auto* body = o->AddComponent<Rigidbody2D>();
  Read(body, {{"bodyType", "Kinematic"}, {"gravityScale", 0.5}, {"simulated", false}});
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->gravityScale(), 0.5f);
  EXPECT_FALSE(body->simulated());
  // The body type can be given as a number as well as a name.
  Read(body, {{"bodyType", 2}});
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);

  EXPECT_TRUE(log.Contains("radius"));
  EXPECT_TRUE(log.Contains("Sideways"));

  // Written fields read back into a fresh component give the same shape.
  nlohmann::json node = nlohmann::json::object();
  Fields w(Fields::Mode::Write, node, nullptr);
  poly->SerializeFields(w);
  // The copy starts fresh, so the paths compared below can have come only from the written node.
  auto* copy = Make<PolygonCollider2D>("copy", {0, 0, 0});
  Read(copy, node);
  EXPECT_EQ(copy->pathCount(), 2);
  EXPECT_EQ(copy->GetPath(1), poly->GetPath(1));
}

TEST_F(PhysicsTest, RigidbodiesFallMoveOrStayEachFixedStep) {
  int steps = 0;
  // Counts the fixed steps that really run, since their number need not equal the number of
  // frames. The hook holds a reference to the local counter, so it must be removed before this
  // test ends.
  int hook = World::Get().AddHook(FramePhase::Fixed, [&] { ++steps; }, 1000);
  auto body = [](const std::string& name, RigidbodyType2D type) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition({0, 0, 3});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  };
  Rigidbody2D* falling = body("falling", RigidbodyType2D::Dynamic);
  Rigidbody2D* floating = body("floating", RigidbodyType2D::Dynamic);
  floating->SetGravityScale(0);
  Rigidbody2D* kinematic = body("kinematic", RigidbodyType2D::Kinematic);
  kinematic->SetVelocity({1, 0});
  Rigidbody2D* fixed = body("static", RigidbodyType2D::Static);
  Rigidbody2D* paused = body("paused", RigidbodyType2D::Dynamic);
  paused->SetSimulated(false);
  BoxCollider2D* carried = falling->gameObject()->AddComponent<BoxCollider2D>();

  StepFrames(30);
  // Removed before the later frames, so the count still matches the motion measured below.
  World::Get().RemoveHook(hook);
  ASSERT_GT(steps, 0);
  const float dt = Time::fixedDeltaTime();
  // Semi-implicit Euler: v_k = -g k dt, y = -g dt^2 k (k + 1) / 2.
  EXPECT_NEAR(falling->velocity().y, -9.81f * steps * dt, 1e-3f);
  // Velocity is updated before position. After two steps the speed is 2 g dt and the drop is 1 + 2
  // = 3 times g dt squared, which the formula gives as 2 * 3 / 2.
  EXPECT_NEAR(falling->position().y, -9.81f * dt * dt * steps * (steps + 1) / 2, 1e-3f);
  // The 2D step moves x and y only; the depth set at creation must survive.
  EXPECT_EQ(falling->transform()->position().z, 3.0f);
  EXPECT_EQ(floating->position(), Vector2(0, 0));
  EXPECT_NEAR(kinematic->position().x, steps * dt, 1e-4f);
  EXPECT_EQ(kinematic->position().y, 0.0f);
  EXPECT_EQ(fixed->position(), Vector2(0, 0));
  EXPECT_EQ(paused->position(), Vector2(0, 0));
  // Its collider went with it.
  EXPECT_EQ(Physics2D::OverlapPoint(falling->position()), carried);
  EXPECT_EQ(carried->attachedRigidbody(), falling);

  kinematic->MovePosition({-4, 2});
  StepFrames(4);
  // The kinematic body keeps its velocity of (1, 0) after the requested move, so x drifts on from
  // -4 while y stays at 2.
  EXPECT_GT(kinematic->position().x, -4.0f);  // the move, then its velocity again
  EXPECT_NEAR(kinematic->position().y, 2.0f, 1e-5f);
}

TEST_F(PhysicsTest, ImpulsesAndForcesChangeVelocity) {
  SceneObject* o = SceneObject::Create("puck");
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(2);
  rb->AddForce({4, 0}, ForceMode2D::Impulse);
  // An impulse acts at once, with no step needed: 4 divided by the mass of 2 adds 2 to the
  // velocity.
  EXPECT_EQ(rb->velocity(), Vector2(2, 0));
  LogCapture log;
  // Impulses are divided by the mass, so zero is refused and the former value stays.
  rb->SetMass(0);
  EXPECT_EQ(rb->mass(), 2.0f);
  EXPECT_TRUE(log.Contains("mass"));
}

}  // namespace
