// Ordinary props and the dustbin, driven through a real room: an object
// dropped into the bin flies in, waits out of view and comes back where it
// was last placed; worn things are refused; the lid closes the bin; and in
// build mode a dragged prop moves the build palette out of the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Asset.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/SceneLoader.h"
#include "objects/IODustbin.h"
#include "objects/IODustbinTop.h"
#include "objects/IOSimple.h"
#include "creators/scene/CreatorSystemHandler.h"

using Core::ID;
using Game::IODustbin;
using Game::IODustbinTop;
using Game::IOSimple;
using engine::Vector2;
using engine::Vector3;

namespace {

// Shared ground for these tests: `bin` is looked up again for each test, and the helpers put
// things down by dragging them. A fatal failure in SetUp keeps the test body from running, so the
// tests use `bin` without checking it.
class SimpleObjects : public RoomTest {
 protected:
  const char* SceneName() const override { return "TestSimpleRoom"; }
  void SetUp() override {
    RoomTest::SetUp();
    bin = Get<IODustbin>("Dustbin");
    ASSERT_NE(bin, nullptr);
  }

  // Matches the whole id against the list of sounds played so far. The list keeps growing during a
  // test, so a test that must hear the same sound a second time calls SoundManager's Init() first
  // to empty it.
  bool Heard(const std::string& id) const {
    const auto& played = Game::SoundManager::Instance()->played();
    return std::count(played.begin(), played.end(), id) > 0;
  }
  // True when both colliders are on. A false result therefore means at least one is off, not
  // necessarily both.
  static bool CollidersOn(IOSimple* o) { return o->MainCollider()->enabled() && o->TouchCollider()->enabled(); }
  // Puts `o` down on the floor at `at` and returns where it settled.
  Vector3 PlaceOnFloor(IOSimple* o, Vector2 at) {
    DragObjectTo(o, at);
    // The object needs time to come to rest. Its position straight after the release may not be
    // the one it later returns to.
    Frames(30);
    return o->Position();
  }
  // Steps no frames after the release, so callers can look at the object at the very start of its
  // flight.
  void DropIntoBin(IOSimple* o) { DragObjectTo(o, Center(bin)); }
  // So that saved records can be made again from their GUIDs.
  void LoadCatalogue() {
    engine::SceneObject* o = engine::SceneObject::Create("Loader", room->gameObject()->scene());
    auto* loader = o->AddComponent<Game::AssetLoader>();
    // The bundle list has to be set before Init, and the frames after it let loading finish. The
    // assertion leaves just this helper when it fails; the calling test carries on.
    loader->requiredAssetBundles = {"main"};
    loader->Init();
    Frames(3);
    ASSERT_TRUE(loader->AllBundlesLoaded);
  }
  // Steps until `o` has left its waiting place; the frames it took.
  static int FramesUntilBack(IOSimple* o, int limit = 600) {
    // Waiting is recognised by exact equality with outOfScenePos. An object that is elsewhere
    // already gives 0. One that never returns gives `limit`, and the default of 600 is far beyond
    // what the caller accepts, so a stuck object fails there instead of hanging the run.
    int n = 0;
    while (o->Position() == IOSimple::outOfScenePos && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  IODustbin* bin = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}
// Depth follows the size on the floor, so only the place is compared.
void ExpectSamePlace(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// How a drop into the bin can end. Refused and Gone each leave the test early; ComesBack runs
// through to the end of it.
enum class Outcome { ComesBack, Refused, Gone };

struct DumpCase {
  const char* name;
  const char* object;
  int kind;  // 0 keeps the object's own kind
  bool respawnable;
  Outcome outcome;
};

// GoogleTest finds this by the argument's type and prints the case by name in failure messages,
// instead of dumping the struct's raw bytes.
void PrintTo(const DumpCase& c, std::ostream* os) { *os << c.name; }

class Dump : public SimpleObjects, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(Dump, ObjectDroppedIntoTheBin) {
  const DumpCase c = GetParam();
  // Held through a Ref, not a plain pointer, because the Gone case destroys the object and the
  // test then asks whether the reference has become null.
  engine::Ref<IOSimple> o = Get<IOSimple>(c.object);
  ASSERT_TRUE(o);
  // The kind and the respawn flag are changed before the object is first picked up, so both the
  // placing and the drop into the bin see the new values.
  if (c.kind) o->id = c.kind;
  o->respawnable = c.respawnable;
  const Vector3 placed = PlaceOnFloor(o, {-3, -7.5f});

  DropIntoBin(o);
  if (c.outcome == Outcome::Refused) {
    // Left to the next one under it: the floor keeps it beside the bin.
    Frames(30);
    EXPECT_FALSE(o->IsDumped());
    EXPECT_TRUE(CollidersOn(o));
    EXPECT_NEAR(o->Position().x, Center(bin).x, 0.3f);
    EXPECT_LT(o->Position().y, 0.0f);
    EXPECT_FALSE(Heard("dustbin trash"));
    return;
  }
  // In flight: out of reach, with the bin's poof and sound.
  EXPECT_TRUE(o->IsDumped());
  EXPECT_FALSE(CollidersOn(o));
  EXPECT_TRUE(Heard("dustbin trash"));
  EXPECT_EQ(bin->vfxPoof->playCount(), 1);
  // Long enough for the flight to finish: by now the object is either destroyed or parked out of
  // view at its dumped scale.
  Frames(25);
  if (c.outcome == Outcome::Gone) {
    EXPECT_EQ(o.get(), nullptr);
    return;
  }
  EXPECT_EQ(o->Position(), IOSimple::outOfScenePos);
  EXPECT_FLOAT_EQ(o->LocalScale().x, IOSimple::kDumpedScale);

  // Five seconds out of view, then back where it was placed, still growing.
  const int away = FramesUntilBack(o);
  // Counted from the drop, so the 25 frames already stepped are added. At 60 frames a second the
  // wait is 300 frames, and 10 to 35 more are allowed for the flight: `away` must lie between 285
  // and 310.
  EXPECT_GE(25 + away, 5 * 60 + 10);
  EXPECT_LE(25 + away, 5 * 60 + 35);
  // Depth is compared here too, in the first frame back. After the object has grown to full size,
  // further down, only x and y are.
  ExpectNear(o->Position(), placed);
  EXPECT_LT(o->LocalScale().x, 1.0f);
  EXPECT_FALSE(CollidersOn(o));

  Frames(20);
  EXPECT_EQ(o->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_TRUE(CollidersOn(o));
  EXPECT_FALSE(o->IsDumped());
  ExpectSamePlace(o->Position(), placed);
  EXPECT_EQ(o->transform()->parent(), room->transform());
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. WornHat is the teddy with its kind changed to head wear.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dump,
    ::testing::Values(DumpCase{"Toy", "ToyTeddy", 0, true, Outcome::ComesBack},
                      DumpCase{"TemplateScaledDown", "MedicineBottle", 0, true, Outcome::ComesBack},
                      DumpCase{"WornHat", "ToyTeddy", ID::HEAD_WEAR, true, Outcome::Refused},
                      DumpCase{"NotRespawnable", "RubberDuck", 0, false, Outcome::Gone}),
    [](const ::testing::TestParamInfo<DumpCase>& info) { return std::string(info.param.name); });

TEST_F(SimpleObjects, SavedWhileAwayItIsWrittenWhereItComesBack) {
  auto* teddy = Get<IOSimple>("ToyTeddy");
  const Vector3 placed = PlaceOnFloor(teddy, {-3, -7.5f});
  DropIntoBin(teddy);
  // Sixty frames fall between the end of the flight, under 25 frames, and the return after about
  // 300, so the export happens while the teddy is parked.
  Frames(60);
  ASSERT_EQ(teddy->Position(), IOSimple::outOfScenePos);
  // The items are copied out of the exported document, which is a temporary, so the iterator found
  // below stays valid.
  const nlohmann::json items = room->ExportJSON()["items"];
  auto it = std::find_if(items.begin(), items.end(), [](const nlohmann::json& r) { return r["name"] == "ToyTeddy"; });
  ASSERT_NE(it, items.end());
  ExpectNear((*it)["pos"].get<Vector3>(), placed);
}

TEST_F(SimpleObjects, NonDumpableLeavesOutOnlyTheBuildTrash) {
  std::vector<int> ordinary = {ID::GROUND,        ID::WALL,          ID::OBSTRUCTWALL,   ID::GROUNDSURFACE,
                               ID::CHARACTER_HAND, ID::BOUNDARIES,   ID::BASKET,         ID::CHAIR,
                               ID::GIFTPACKINGAREA, ID::DUSTBIN,     ID::TRASH,          ID::OBSTRUCTAREA,
                               ID::CONVEYORBELT,  ID::CHARACTER_HEAD, ID::TRAMPOLINE,    ID::OBJECTHOLDER,
                               ID::PORTAL,        ID::FISHTANK,      ID::PLASTICBAG};
  // The filter's list is compared element by element, so the expected ids must be in ascending
  // order as well. Erasing one id afterwards keeps that order.
  std::sort(ordinary.begin(), ordinary.end());
  std::vector<int> kept = ordinary;
  kept.erase(std::find(kept.begin(), kept.end(), ID::TRASH));

  auto* teddy = Get<IOSimple>("ToyTeddy");
  auto* keptTeddy = Get<IOSimple>("KeptTeddy");
  EXPECT_EQ(teddy->onReleaseFilter.interactors(), ordinary);
  EXPECT_EQ(keptTeddy->onReleaseFilter.interactors(), kept);
  EXPECT_EQ(keptTeddy->id, ID::SIMPLE);

  // A dustbin still swallows it.
  DropIntoBin(keptTeddy);
  EXPECT_TRUE(keptTeddy->IsDumped());
}

TEST_F(SimpleObjects, DumpingAgainRestartsTheFlightFromWhereItIs) {
  auto* teddy = Get<IOSimple>("ToyTeddy");
  // A point one unit above the bin's position. OnDump is called directly, which lets the test
  // start a second flight while the first is still under way.
  const Vector3 into = bin->Position() + Vector3{0, 1, 0.1f};
  ASSERT_TRUE(teddy->OnDump(into));
  Frames(10);
  const Vector3 midway = teddy->Position();
  ASSERT_TRUE(teddy->OnDump(into));
  // The new flight starts over: close to where it was, nearly full size.
  EXPECT_NEAR(teddy->Position().x, midway.x, 0.5f);
  EXPECT_GT(teddy->LocalScale().x, 0.9f);
  // The first flight would have ended by now; the second has not.
  Frames(14);
  EXPECT_NE(teddy->Position(), IOSimple::outOfScenePos);
  Frames(10);
  EXPECT_EQ(teddy->Position(), IOSimple::outOfScenePos);
}

TEST_F(SimpleObjects, TheLidClosesTheBinUntilItIsTakenOff) {
  auto* lid = Get<IODustbinTop>("DustbinLid");
  auto* teddy = Get<IOSimple>("ToyTeddy");

  // The finger never moves the bin.
  const Vector3 binAt = bin->Position();
  Drag(0, Center(bin), Center(bin) + Vector2{-2, 1});
  EXPECT_EQ(bin->Position(), binAt);

  DropIntoBin(lid);
  Frames(30);
  EXPECT_TRUE(bin->isClosed);
  EXPECT_EQ(lid->Parent(), bin);
  EXPECT_NEAR(lid->Position().x, binAt.x, 1e-3f);
  // The lid's bottom edge, not its centre, rests on the bin's base line, whose y is an offset from
  // the bin's position.
  EXPECT_NEAR(lid->Bottom(), binAt.y + bin->baseLine.y, 1e-3f);
  EXPECT_TRUE(Heard("dustbin lid"));

  DropIntoBin(teddy);
  EXPECT_FALSE(teddy->IsDumped());
  EXPECT_FALSE(Heard("dustbin trash"));

  // Empties the list of played sounds. Otherwise the sound of putting the lid on would still be
  // there and would pass for the sound of taking it off.
  Game::SoundManager::Instance()->Init();
  DragObjectTo(lid, {6, -8});
  EXPECT_FALSE(bin->isClosed);
  EXPECT_NE(lid->Parent(), bin);
  EXPECT_TRUE(Heard("dustbin lid"));

  DropIntoBin(teddy);
  EXPECT_TRUE(teddy->IsDumped());
}

TEST_F(SimpleObjects, ALidOnTheBinIsSavedWithItAndPutBackClosed) {
  LoadCatalogue();
  auto* lid = Get<IODustbinTop>("DustbinLid");
  DropIntoBin(lid);
  Frames(30);
  ASSERT_TRUE(bin->isClosed);
  // Kept relative to the bin, the lid's parent, to compare with the restored lid's own local
  // position.
  const Vector3 lidAt = lid->LocalPosition();

  const nlohmann::json items = room->ExportJSON()["items"];
  auto it = std::find_if(items.begin(), items.end(), [](const nlohmann::json& r) { return r["name"] == "Dustbin"; });
  ASSERT_NE(it, items.end());
  ASSERT_EQ((*it)["children"].size(), 1u);
  EXPECT_EQ((*it)["children"][0]["guid"], lid->prefabGuid);

  // A fresh bin reading that record: the lid is back on, quietly.
  engine::DestroyImmediate(lid->gameObject());
  // Cleared by hand, so that finding the bin closed afterwards proves that reading the record
  // closed it.
  bin->isClosed = false;
  Game::SoundManager::Instance()->Init();
  bin->FromJSON(*it);
  auto* restored = bin->GetComponentInChildren<IODustbinTop>();
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE(bin->isClosed);
  EXPECT_EQ(restored->Parent(), bin);
  ExpectNear(restored->LocalPosition(), lidAt);
  EXPECT_FALSE(Heard("dustbin lid"));
}

struct PaletteCase {
  const char* name;
  Core::Palette::State chosen;  // what the child last chose
  Core::Palette::State afterRelease;
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }

class BuildPalette : public SimpleObjects, public ::testing::WithParamInterface<PaletteCase> {
 protected:
  void SetUp() override {
    SimpleObjects::SetUp();
    auto prefab = engine::Assets::Load<engine::Prefab>("prefabs/creator/CreatorPalette.json");
    ASSERT_NE(prefab, nullptr);
    palette = engine::Instantiate(*prefab, room->Camera()->transform())->GetComponent<Game::SceneCreatorPalette>();
    ASSERT_NE(palette, nullptr);
    // The palette is connected to the room and to the creator handler before that handler takes
    // over, so build mode starts with its palette in place.
    palette->SetISystem(room);
    room->Handler<Game::CreatorSystemHandler>()->palette = palette;
    room->systemHandler = room->CreatorHandler();
    ASSERT_TRUE(room->IsCreateMode());
  }
  Game::SceneCreatorPalette* palette = nullptr;
};

TEST_P(BuildPalette, DraggingOverItHidesItUntilTheRelease) {
  const PaletteCase c = GetParam();
  // The palette is shown in both cases, whatever the child last chose. In ChosenHidden the two
  // differ, which tells a return to the child's choice from a return to what was showing before
  // the drag.
  palette->PreviousToggleState = c.chosen;
  palette->TogglePalette(Core::Palette::State::Visible);
  auto* duck = Get<IOSimple>("RubberDuck");
  const Vector2 start = Center(duck);
  const Vector2 over{palette->Left() + 0.8f, -7.5f};

  Down(0, start);
  // The palette's left edge is noted when the finger goes down, before the palette has moved out
  // of the way.
  EXPECT_FLOAT_EQ(duck->CreatorPaletteLeft, palette->Left());
  // Twenty small moves, each a twentieth of the way, carry the duck to 0.8 inside the palette's
  // left edge. The finger then stays down for 60 frames while the palette hides.
  for (int i = 1; i <= 20; ++i) Move(0, Vector2::Lerp(start, over, i / 20.0f));
  Frames(60);
  EXPECT_EQ(palette->IsShowing, Core::Palette::State::Hidden);
  Up(0, over);
  // No frame is stepped after the release: the state must change at once. The child's own choice
  // must come through the drag unchanged.
  EXPECT_EQ(palette->IsShowing, c.afterRelease);
  EXPECT_EQ(palette->PreviousToggleState, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildPalette,
    ::testing::Values(PaletteCase{"ChosenShown", Core::Palette::State::Visible, Core::Palette::State::Visible},
                      PaletteCase{"ChosenHidden", Core::Palette::State::Hidden, Core::Palette::State::Hidden}),
    [](const ::testing::TestParamInfo<PaletteCase>& info) { return std::string(info.param.name); });

TEST_F(BuildPalette, ItsToggleButtonSwitchesToPlayMode) {
  engine::Transform* button = palette->transform()->Find(Game::SceneCreatorPalette::kToggleButtonName);
  ASSERT_NE(button, nullptr);
  const Vector3 at = button->position();
  Down(0, {at.x, at.y});
  Up(0, {at.x, at.y});
  // The switch to play mode is checked after a second's wait, not straight after the tap.
  Frames(60);
  EXPECT_TRUE(room->IsPlayMode());
}

}  // namespace
