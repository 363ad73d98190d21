// The rope between two ends: it hangs from both whatever the span, keeps its
// number of points, sags under gravity, and survives degenerate set-ups.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "hospital/Rope.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Builds a rope between two plain objects and steps it frame by frame. The ends are moved or
// destroyed by the tests, and the rope is expected to follow on its own.
class RopeTest : public EngineTest {
 protected:
  // All the rope's fields are set before the first frame is stepped. Note that segmentLength takes
  // the number of points, not a length. Each call overwrites the fixture's pointers, so a test
  // that makes several ropes must destroy the old one first.
  Game::Rope* Make(Vector3 a, Vector3 b, int points) {
    start = SceneObject::Create("Start");
    end = SceneObject::Create("End");
    start->transform()->SetPosition(a);
    end->transform()->SetPosition(b);
    SceneObject* o = SceneObject::Create("Cable");
    line = o->AddComponent<engine::LineRenderer>();
    rope = o->AddComponent<Game::Rope>();
    rope->startpoint = start->transform();
    rope->endpoint = end->transform();
    rope->segmentLength = points;
    return rope;
  }
  static bool Finite(engine::Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
  // Compares the first and last points with where the ends are now, so it holds after an end has
  // moved too. The size is asserted first, since front and back need points to read.
  void ExpectPinned() {
    const auto& s = rope->Segments();
    ASSERT_GE(s.size(), 2u);
    const Vector3 a = start->transform()->position(), b = end->transform()->position();
    EXPECT_NEAR(s.front().posNow.x, a.x, 1e-4);
    EXPECT_NEAR(s.front().posNow.y, a.y, 1e-4);
    EXPECT_NEAR(s.back().posNow.x, b.x, 1e-4);
    EXPECT_NEAR(s.back().posNow.y, b.y, 1e-4);
    // What is drawn is the simulated chain, every point of it.
    ASSERT_EQ(line->positionCount(), static_cast<int>(s.size()));
    EXPECT_NEAR(line->GetPosition(0).x, a.x, 1e-4);
    EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).y, b.y, 1e-4);
  }

  SceneObject* start = nullptr;
  SceneObject* end = nullptr;
  engine::LineRenderer* line = nullptr;
  Game::Rope* rope = nullptr;
};

TEST_F(RopeTest, HangsFromBothEndsWithTheRestLengthSpanningThemAsTheyMoveApart) {
  Make({0, 0, 0}, {3, 0, 0}, 13);
  testing_support::StepFrames(30);
  // 13 points make 12 links, so a span of 3 gives a rest length of 3 / 12 = 0.25.
  EXPECT_NEAR(rope->ropeSegLen, 3.0f / 12, 1e-5);
  ExpectPinned();
  // It sags: the middle hangs below the line between the ends.
  EXPECT_LT(rope->Segments()[6].posNow.y, -0.01f);
  EXPECT_FLOAT_EQ(line->startWidth(), rope->lineWidth);

  // The ends are now 4 apart across and 3 down, a distance of 5, so the rest length must grow to 5
  // / 12, about 0.417, with the 13 points kept.
  end->transform()->SetPosition({4, -3, 0});
  testing_support::StepFrames(30);
  EXPECT_EQ(rope->Segments().size(), 13u);
  EXPECT_NEAR(rope->ropeSegLen, 5.0f / 12, 1e-5);
  ExpectPinned();
}

TEST_F(RopeTest, DegenerateRopesStayFinite) {
  struct Case {
    const char* what;
    Vector3 a, b;
    int points;
    size_t expectPoints;
  };
  // Coincident ends give links of length 0, which have no direction to work with. Fewer than two
  // points could not hold both ends, and would leave no link to divide the span by.
  const Case cases[] = {
      {"coincident ends collapse to a point", {1, 1, 0}, {1, 1, 0}, 20, 20},
      {"one point is refused and made two", {0, 0, 0}, {2, 0, 0}, 1, 2},
      {"no points is refused and made two", {0, 0, 0}, {2, 0, 0}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Must exist before the rope is made, so that the refusal is caught whenever it is logged.
    engine::LogCapture log;
    Make(c.a, c.b, c.points);
    testing_support::StepFrames(20);
    EXPECT_EQ(rope->Segments().size(), c.expectPoints);
    for (const auto& s : rope->Segments()) EXPECT_TRUE(Finite(s.posNow) && Finite(s.posOld));
    EXPECT_TRUE(std::isfinite(rope->ropeSegLen));
    ExpectPinned();
    if (c.points < 2) EXPECT_TRUE(log.Contains("points refused"));
    // Clears both ends and the rope, then steps a frame so that they are gone before the next case
    // builds its own.
    for (SceneObject* o : {start, end, rope->gameObject()}) engine::Destroy(o);
    testing_support::StepFrames(1);
  }
}

TEST_F(RopeTest, ARopeWhoseEndIsGoneDrawsNothing) {
  Make({0, 0, 0}, {2, 0, 0}, 8);
  testing_support::StepFrames(5);
  EXPECT_TRUE(line->enabled());
  // Only the end object is destroyed; the rope's endpoint is not reset, so the rope has to notice
  // by itself that its end is gone.
  engine::Destroy(end);
  testing_support::StepFrames(5);
  EXPECT_FALSE(line->enabled());
}

}  // namespace

namespace {

// A rope come to rest trembles only in the last bits of its floats: what it
// draws must stand still then, or its room would be drawn again every frame.
TEST_F(RopeTest, ARopeAtRestDrawsTheSamePointsUntilAnEndMoves) {
  Make({0, 0, 0}, {0.5f, -2, 0}, 20);
  auto drawn = [&] {
    std::vector<Vector3> out;
    for (int i = 0; i < line->positionCount(); ++i) out.push_back(line->GetPosition(i));
    return out;
  };
  int frames = 0;
  std::vector<Vector3> was = drawn();
  // Counts frames in a row with the very same points; any change sets the count back to 0. The
  // loop ends after 120 still frames, or gives up at 3600, which the check below reports as a rope
  // that did not come to rest.
  for (int still = 0; still < 120 && frames < 3600; ++frames) {
    testing_support::StepFrames(1);
    const std::vector<Vector3> now = drawn();
    still = now == was ? still + 1 : 0;
    was = now;
  }
  EXPECT_LT(frames, 3600) << "the rope came to rest";
  ExpectPinned();
  end->transform()->SetPosition({1.5f, -1.5f, 0});
  // A single frame is enough by design of the test: whatever keeps the resting picture still must
  // give way in the first frame after an end moves, and the new points must meet the moved end.
  testing_support::StepFrames(1);
  EXPECT_NE(drawn(), was) << "a moved end is drawn at once";
  ExpectPinned();
}

}  // namespace
