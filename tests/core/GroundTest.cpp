// Where released objects settle on the floor: the pseudo-depth of the ground,
// surfaces that adopt what lands on them and save it in their record, and the
// main ground bringing back what was let go outside the room.
#include <gtest/gtest.h>

#include "TwoFloorRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "core/samples/SampleObject.h"
#include "core/surfaces/IEGroundSurface.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/scene/JsonMath.h"
#include "props/IOBook.h"

using Core::IObject;
using Core::SampleObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Gives the floor tests one shared way to work out an expected depth, written independently of the
// surface's own GetZOrder so that the two can be checked against each other.
class Ground : public TwoFloorRoomTest {
 protected:
  Core::IEMainGround* Floor() const { return room->mainGround.get(); }
  // The floor spans y -20 .. -14 with depths 5 (front) .. 10 (back).
  static float FloorZ(float bottom) { return 5.0f + 5.0f * (bottom + 20.0f) / 6.0f; }
};

// Depth is linear in height: 5 units of depth over 6 of height. Past the back edge the line simply
// goes on, so -13 gives about 5 + 5 * 7 / 6 = 10.83.
TEST_F(Ground, TheFloorSpreadsDepthOverItsHeight) {
  auto* floor = Floor();
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->id, Core::ID::GROUND);
  EXPECT_FLOAT_EQ(floor->startZ, 5.0f);
  EXPECT_FLOAT_EQ(floor->GetZOrder(-20.0f), 5.0f);   // front edge
  EXPECT_FLOAT_EQ(floor->GetZOrder(-14.0f), 10.0f);  // back edge: the ground's own z
  EXPECT_GT(floor->GetZOrder(-13.0f), 10.0f);        // not clamped above it
}

struct DepthCase {
  const char* name;
  float centerY;
  bool floorMount;
};

class FloorDepth : public Ground, public ::testing::WithParamInterface<DepthCase> {};

// The depth comes from the object's bottom, not its centre. The block is 1 high, so a centre at
// -19 means a bottom at -19.5 and a depth of 5 + 5 * 0.5 / 6, about 5.42; a centre at -15 gives
// 8.75. The height itself is left as released.
TEST_P(FloorDepth, ReleasedObjectSettlesAtThePseudoDepthOfItsBottom) {
  const DepthCase& c = GetParam();
  auto* block = Get<SampleObject>("Block");
  block->isFloorMount = c.floorMount;
  DragObjectTo(block, {-2.5f, c.centerY});
  Settle();
  EXPECT_EQ(block->transform()->parent(), room->transform());
  EXPECT_NEAR(block->Position().y, c.centerY, 1e-3f);
  // A floor mount is pushed back by 10. The rug's bottom at -17.5 gives about 7.08, so it ends
  // near 17.08, behind the floor's back edge at 10 and so behind ordinary objects standing on it.
  const float expected = FloorZ(block->Bottom()) + (c.floorMount ? 10.0f : 0.0f);
  EXPECT_NEAR(block->Position().z, expected, 1e-4f);
  // Compared exactly, without tolerance: the stored position has to be the one the object finally
  // settled at, depth included.
  EXPECT_EQ(block->ModifiedPlacedPosition, block->Position());
}

INSTANTIATE_TEST_SUITE_P(Heights, FloorDepth,
                         ::testing::Values(DepthCase{"Front", -19.0f, false}, DepthCase{"Back", -15.0f, false},
                                           DepthCase{"RugBehindEverything", -17.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ground, LowerObjectsAreDrawnInFront) {
  auto* near = Get<SampleObject>("Block");
  auto* far = Get<SampleObject>("Block2");
  DragObjectTo(near, {-4, -19.2f});
  DragObjectTo(far, {-2.5f, -15.3f});
  Settle();
  // Smaller z is nearer. The bottoms at -19.7 and -15.8 give depths of about 5.25 and 8.5.
  EXPECT_LT(near->Position().z, far->Position().z);
}

// --- ground surfaces ----------------------------------------------------------------

// The bench: x 0.5 +- 1.2, y -17 .. -16 (top -16), local z -0.5 at world z 6.
class GroundSurface : public Ground {
 protected:
  Core::IEGroundSurface* Bench() const { return Get<Core::IEGroundSurface>("Bench"); }
  // Loads the catalogue, so that saved children can be made again.
  void LoadCatalogue() {
    // The bundle list has to be filled before Init, which starts the loading, and the frames that
    // follow let it finish. Tests that restore children call this first, since a saved child is
    // made again from its guid.
    engine::SceneObject* o = engine::SceneObject::Create("Loader", room->gameObject()->scene());
    auto* loader = o->AddComponent<Game::AssetLoader>();
    loader->requiredAssetBundles = {"main"};
    loader->Init();
    Frames(3);
    ASSERT_TRUE(loader->AllBundlesLoaded);
  }
};

TEST_F(GroundSurface, AdoptsWhatLandsOnItAndSavesItInItsRecord) {
  auto* bench = Bench();
  auto* block = Get<SampleObject>("Block");
  EXPECT_EQ(bench->id, Core::ID::GROUNDSURFACE);
  DragObjectTo(block, {0.3f, -15.8f});  // its bottom 0.3 below the top: it rises
  Settle();
  EXPECT_EQ(block->Parent(), bench);
  EXPECT_EQ(block->transform()->parent(), bench->transform());
  // The drop leaves the block's bottom at -16.3 while the bench's top is at -16, so it is lifted
  // by 0.3. Its x stays as released; height and depth are set by the bench.
  EXPECT_NEAR(block->Bottom(), bench->Top(), 1e-4f);
  EXPECT_NEAR(block->LocalPosition().z, -0.5f, 1e-5f);
  EXPECT_NEAR(block->Position().x, 0.3f, 1e-3f);

  const nlohmann::json record = bench->ToJSON(nullptr);
  EXPECT_EQ(record["name"], "Bench");
  ASSERT_EQ(record["children"].size(), 1u);
  EXPECT_EQ(record["children"][0]["guid"], block->prefabGuid);
  // The child is saved by its prefab's guid and its local position, so the record still fits if
  // the bench itself is moved.
  EXPECT_EQ(record["children"][0]["localPos"].get<Vector3>(), block->LocalPosition());
}

// An empty bench writes an empty array and does not leave the key out, so a reader can tell a
// surface with nothing on it from a record that lacks the list.
TEST_F(GroundSurface, AnEmptySurfaceStillWritesItsChildrenList) {
  const nlohmann::json record = Bench()->ToJSON(nullptr);
  ASSERT_TRUE(record.contains("children"));
  EXPECT_TRUE(record["children"].is_array());
  EXPECT_TRUE(record["children"].empty());
}

TEST_F(GroundSurface, RestoresItsChildrenAndSkipsOnesThatCannotBeMade) {
  LoadCatalogue();
  auto* bench = Bench();
  auto* block = Get<SampleObject>("Block");
  DragObjectTo(block, {0.3f, -15.8f});
  Settle();
  nlohmann::json record = bench->ToJSON(nullptr);
  // Taken before the original is destroyed further down, as it is the value the restored block is
  // compared with.
  const Vector3 local = block->LocalPosition();
  const nlohmann::json unknown = {{"guid", "0123456789abcdef0123456789abcdef"}, {"pos", {0, 0, 0}}};
  // The unknown record goes in front of the good one. If a failure ended the loop, the block would
  // not come back and the child count below would be 0.
  record["children"].insert(record["children"].begin(), unknown);
  // The original has to be gone at once, before FromJSON runs. Otherwise the single child found
  // afterwards might be the old block and not a restored one.
  engine::DestroyImmediate(block->gameObject());

  bench->FromJSON(record);
  EXPECT_TRUE(log.Contains("0123456789abcdef0123456789abcdef Not Found"));
  ASSERT_EQ(bench->transform()->childCount(), 1);
  auto* again = bench->transform()->GetChild(0)->gameObject()->GetComponent<SampleObject>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetName(), "Block");
  EXPECT_EQ(again->Parent(), bench);
  // Being a child of the bench is not enough: the restored object must also hold the room as its
  // system and have its placed position set, just as if it had been dropped there.
  EXPECT_EQ(again->HeldSystem(), room);
  EXPECT_EQ(again->LocalPosition(), local);
  EXPECT_EQ(again->ModifiedPlacedPosition, again->Position());
}

TEST_F(GroundSurface, KeepsARecordThatCannotBeMadeAndWritesItAgainAfterWhatItHolds) {
  LoadCatalogue();
  auto* bench = Bench();
  DragObjectTo(Get<SampleObject>("Block"), {0.3f, -15.8f});
  Settle();
  nlohmann::json record = bench->ToJSON(nullptr);
  // The "later" entry stands for data this program does not understand. It must survive a load and
  // save unchanged, nested values included.
  const nlohmann::json unknown = {{"guid", "0123456789abcdef0123456789abcdef"}, {"later", {{"wings", 2}}}};
  record["children"].insert(record["children"].begin(), unknown);
  engine::DestroyImmediate(Get<SampleObject>("Block")->gameObject());

  bench->FromJSON(record);
  EXPECT_EQ(log.Count("0123456789abcdef0123456789abcdef Not Found; its record is kept"), 1);
  const nlohmann::json again = bench->ToJSON(nullptr);
  ASSERT_EQ(again["children"].size(), 2u);
  // The kept record went in first and comes out last: real children are written before the records
  // that could not be made. Code reading the list must not count on the original order.
  EXPECT_EQ(again["children"][0]["name"], "Block");
  EXPECT_EQ(again["children"][1], unknown);
}

TEST_F(GroundSurface, EachOlderArrivalStepsBackALittle) {
  auto* a = Get<SampleObject>("Block");
  auto* b = Get<SampleObject>("Block2");
  auto* c = Get<SampleObject>("Jar");
  DragObjectTo(a, {-0.1f, -15.8f});
  Settle();
  DragObjectTo(b, {1.1f, -15.8f});
  Settle();
  DragObjectTo(c, {0.5f, -15.8f});
  Settle();
  for (IObject* o : {a, b, c}) ASSERT_EQ(o->Parent(), Bench()) << o->GetName();
  // The newest arrival stays at 5.5, which is the bench's 6 plus the local -0.5. The one before it
  // is 0.0001 further back and the oldest 0.0003. The tolerance of 2e-5 is kept below the smallest
  // gap so that a wrong order cannot pass.
  EXPECT_NEAR(a->Position().z, 5.5f + 0.0003f, 2e-5f);
  EXPECT_NEAR(b->Position().z, 5.5f + 0.0001f, 2e-5f);
  EXPECT_NEAR(c->Position().z, 5.5f, 2e-5f);
}

struct AdmissionCase {
  const char* name;
  int kind;
  float bottom;  // where the object's bottom is let go
  bool taken;
};

class SurfaceAdmission : public GroundSurface, public ::testing::WithParamInterface<AdmissionCase> {};

TEST_P(SurfaceAdmission, TakesWhatStandsAtOrAboveItsBottomAndNoAdultsOrPets) {
  const AdmissionCase& c = GetParam();
  auto* block = Get<SampleObject>("Block");
  block->id = c.kind;
  block->elevationOffset = 0;
  // The row gives the bottom, and the block's centre is half a unit above it: a bottom of -16.5
  // means a drag to -16.0.
  DragObjectTo(block, {0.5f, c.bottom + 0.5f});
  Settle();
  EXPECT_EQ(block->Parent() == Bench(), c.taken);
  if (!c.taken) {
    EXPECT_EQ(block->transform()->parent(), room->transform());
  }
}

// The bench's bottom is at -17. The prop at -16.5 is inside, the one at -17.3 is below and
// refused. Adult and pet use the accepted height, so their refusal comes from the kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceAdmission,
    ::testing::Values(AdmissionCase{"Prop", Core::ID::SIMPLE, -16.5f, true},
                      AdmissionCase{"BelowItsBottom", Core::ID::SIMPLE, -17.3f, false},
                      AdmissionCase{"Baby", Core::ID::BABY_CHARACTER, -16.5f, true},
                      AdmissionCase{"Adult", Core::ID::CHARACTER, -16.5f, false},
                      AdmissionCase{"Pet", Core::ID::PETCHARACTER, -16.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundSurface, ObjectLetGoExactlyAtItsBottomIsTaken) {
  auto* block = Get<SampleObject>("Block");
  Place(block, {0.5f, -16.5f, 0});  // bottom -17, the bench's own bottom
  // Released by a direct call, so that the bottom is exactly -17 and no pointer movement can shift
  // it; the limit itself counts as inside. No settling is needed because the parent changes during
  // the release.
  block->OnReleased();
  EXPECT_EQ(block->Parent(), Bench());
}

TEST_F(GroundSurface, ALoneBookStandsUprightEvenWhereItIsRefused) {
  auto* book = Get<Game::IOBook>("Book");
  // The book starts lying on its side, so an identity rotation at the end shows that it was turned
  // upright. Refusal by the bench must not skip that step.
  book->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  book->elevationOffset = 0;
  DragObjectTo(book, {0.5f, -17.1f});  // lying, its bottom below the bench's
  Settle();
  EXPECT_NE(book->Parent(), Bench());
  EXPECT_EQ(book->LocalRotation(), engine::Quaternion::identity());
}

// --- the main ground keeps everything in the room ------------------------------------

TEST_F(Ground, ObjectLetGoPastTheSideIsBroughtInAndNotReleasedAgain) {
  // The view is moved first so that the drop point near the room's left end can be reached by the
  // drag.
  Layer()->ChangeCameraPosition(-100);  // to the left end of the room
  Frames(2);
  auto* block = Get<SampleObject>("Block");
  DragObjectTo(block, {-19.8f, -18.0f});  // its left side 0.3 past the room's
  // Checked before settling: a correction to the side alone does not raise the flag, and so does
  // not lead to a second release.
  EXPECT_FALSE(Floor()->wasPlacedOutsideScene);
  Settle();
  // The block's left side was let go at -20.3. It is moved until that side meets the limit at -20,
  // which puts its centre at -19.5.
  EXPECT_NEAR(block->Position().x, Floor()->leftLimit + 0.5f, 1e-4f);
  EXPECT_NEAR(block->Position().y, -18.0f, 1e-3f);
  EXPECT_NEAR(block->Position().z, FloorZ(block->Bottom()), 1e-4f);
}

TEST_F(Ground, ObjectLetGoBelowTheRoomComesUpUprightAndIsReleasedAgain) {
  auto* block = Get<SampleObject>("Block");
  block->elevationOffset = 0;
  block->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
  DragObjectTo(block, {0, -19.8f});  // tilted, its lowest corner past -20
  // Falling below the room is the case that raises the flag. The tilt is removed at once, before
  // the block has settled, so the height it is lifted to is that of an upright block.
  EXPECT_TRUE(Floor()->wasPlacedOutsideScene);
  EXPECT_EQ(block->LocalRotation(), engine::Quaternion::identity());
  Settle();
  // The block comes up to 0.1 above the limit, a bottom of -19.9. That margin keeps the second
  // release from finding it outside again.
  EXPECT_NEAR(block->Bottom(), Floor()->bottomLimit + 0.1f, 1e-4f);
  // The second release ran the drop rules again and found it inside.
  EXPECT_FALSE(Floor()->wasPlacedOutsideScene);
  EXPECT_NEAR(block->Position().z, FloorZ(block->Bottom()), 1e-4f);
}

// These limits are the reference for both corrections above. The bottom works out at -20, the same
// front edge from which the floor's depth is counted.
TEST_F(Ground, TheRoomBoundsComeFromTheRoomAndItsLowestFloor) {
  EXPECT_FLOAT_EQ(Floor()->leftLimit, -20.0f);
  EXPECT_FLOAT_EQ(Floor()->rightLimit, 20.0f);
  EXPECT_FLOAT_EQ(Floor()->bottomLimit, -15.0f - 5.0f);
}

}  // namespace
