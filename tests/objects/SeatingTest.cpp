// Chairs, benches, a swing seat and a hospital bed, driven through a real
// room: who may sit or lie down, where they end up, what stops on the seat
// or base line, which key a seated or sleeping character remembers the
// furniture by, what a chair saves, and how the moving seat behaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "characters/BabyCharacter.h"
#include "characters/BodyPart.h"
#include "characters/CharacterBehaviour.h"
#include "characters/NewBornCharacter.h"
#include "characters/PetBehaviour.h"
#include "RoomFixture.h"
#include "core/samples/SampleObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "hospital/CareObjects.h"
#include "objects/IEBed.h"
#include "objects/IOAnimatedChair.h"
#include "objects/IOCeilingMountWrapper.h"
#include "objects/IOChair.h"
#include "objects/IOSimple.h"
#include "objects/IOSimpleAdvanced.h"
#include "objects/IOWrapper.h"
#include "objects/RestPoint.h"
#include "props/IOBook.h"
#include "props/IOToyCar.h"

using Core::ID;
using Core::IObject;
using Core::SampleObject;
using engine::Vector2;
using engine::Vector3;
using Game::IEBed;
using Game::IOChair;
using nlohmann::json;

namespace {

// Each path must be spawned with a component type that the prefab carries: CharacterBehaviour for
// the girl, BabyCharacter for the baby, PetBehaviour for the puppy. A mismatch makes Spawn return
// null, which the tests catch with an assertion before they go on.
constexpr const char* kAdult = "prefabs/characters/adults/Girl.json";
constexpr const char* kBaby = "prefabs/characters/Baby.json";
constexpr const char* kPuppy = "prefabs/characters/Puppy.json";

// Chair x -6 +- 0.7, y -6.5 .. -4.7, seat line -5.6, rest point (0, 0.3, -0.5).
// Bench x -2.2 +- 1.8, rest point y 0.4. Bed x 2.5 +- 1.7, y -6.5 .. -4.9,
// sleep point (0.3, 0.55, -0.5), base line -5.4 at depth 2.4. Swing at x 6.8.
class Seating : public RoomTest {
 protected:
  // The name serves three times: the scene to run in, the scene to load again in the saving test,
  // and the object that carries the InteractiveSystem there. The path of the saved file spells the
  // same name out by hand, so a rename has to reach both.
  const char* SceneName() const override { return "TestSeatingRoom"; }
  void SetUp() override {
    RoomTest::SetUp();
    Find();
  }
  // Looks the furniture up by object name. SetUp runs it once, and the saving test runs it again
  // after loading the scene anew, since the pointers from before then belong to objects that are
  // gone. A missing piece is a fatal failure, which in SetUp keeps the test body from running at
  // all.
  void Find() {
    chair = Get<IOChair>("WaitingChair");
    bench = Get<IOChair>("WaitingBench");
    bed = Get<IEBed>("HospitalBed");
    swing = Get<Game::IOAnimatedChair>("SwingSeat");
    teddy = Get<Game::IOSimple>("ToyTeddy");
    ASSERT_TRUE(chair && bench && bed && swing && teddy);
  }

  // A copy of a content prefab, joined to the room at `at`.
  template <class T>
  T* Spawn(const std::string& path, Vector3 at) {
    auto prefab = engine::Assets::Load<engine::Prefab>(path);
    // Null means either that the prefab did not load or, further down, that its root object has no
    // T. In the second case the instance stays in the room without having been joined to it.
    if (!prefab) return nullptr;
    engine::SceneObject* o = engine::Instantiate(*prefab, room->transform());
    o->transform()->SetPosition(at);
    T* c = o->GetComponent<T>();
    if (c) c->SetISystem(room);
    return c;
  }
  // An object made here: a box of `size` carrying a T, set up by `setup`
  // before it joins the room.
  template <class T>
  T* Make(const std::string& name, Vector2 size, Vector3 at, const std::function<void(T*)>& setup = {}) {
    // The order matters: the object is hung under the room, placed and given its box before T is
    // added, then `setup` runs, and SetISystem comes last so that the room meets a fully
    // configured object. Flags such as isHandleByTable or a prop's kind are therefore in force
    // from the moment of joining.
    engine::SceneObject* o = engine::SceneObject::Create(name, room->gameObject()->scene());
    o->transform()->SetParent(room->transform(), false);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    T* c = o->AddComponent<T>();
    if (setup) setup(c);
    c->SetISystem(room);
    return c;
  }
  SampleObject* Prop(Vector3 at, int kind = ID::SIMPLE, Vector2 size = {0.8f, 0.8f}) {
    // The kind is captured by value, and both it and the filter are written in the setup step,
    // before the prop joins the room.
    return Make<SampleObject>("Prop", size, at, [kind](SampleObject* s) {
      s->kind = kind;
      s->filter = {ID::GROUND, ID::BED, ID::CHAIR};
    });
  }
  // An adult whose head is 1 above its pivot and whose animator sits 0.25 up.
  Game::CharacterBehaviour* Adult(Vector3 at) {
    // Gives the head tests known numbers to work with. The head is put exactly 1 above the pivot,
    // and a fresh animator on a child object, 0.25 up, replaces the prefab's own as the one the
    // character refers to. The bed tests expect exactly these two distances in the sleeper's final
    // position.
    auto* a = Spawn<Game::CharacterBehaviour>(kAdult, at);
    if (!a) return nullptr;
    // Its own animator would move the head: held still here.
    if (auto* own = a->GetComponent<engine::Animator>()) own->SetEnabled(false);
    a->headTransform->SetPosition(a->transform()->position() + Vector3{0, 1, 0});
    // The head's sway rests where it is now.
    for (Game::ISwayPart* sway : a->bodyParts)
      if (auto* part = dynamic_cast<Game::BodyPart*>(sway)) part->startPos = part->transform()->localPosition();
    // The substitute animator sits on a child of its own because its height above the pivot is
    // what counts: 0.25 here becomes the 0.25 by which a lying adult is lowered in the head test.
    engine::SceneObject* body = engine::SceneObject::Create("Body", room->gameObject()->scene());
    body->transform()->SetParent(a->transform(), false);
    body->transform()->SetLocalPosition({0, 0.25f, 0});
    a->animator = body->AddComponent<engine::Animator>();
    return a;
  }
  Game::NewBornCharacter* NewBorn(Vector3 at) {
    return Make<Game::NewBornCharacter>("NewBorn", {0.9f, 0.6f}, at);
  }
  // Takes `o` out of whatever holds it and away.
  static void Remove(IObject* o) {
    // Detaching comes first so that a chair or bed lets go of its occupant in the ordinary way,
    // giving back its size and posture, before the object is destroyed. The object can still be
    // read until the next frame, which the tilt test relies on, so callers run a frame afterwards
    // to finish the removal.
    o->SetParent(nullptr, nullptr);
    engine::Destroy(o->gameObject());
  }
  static void Settle() { Frames(30); }
  // Searches everything played so far, whatever the order or the number of times, so a sound from
  // an earlier step of the same test would count as well.
  static bool Heard(const std::string& id) {
    const auto& played = Game::SoundManager::Instance()->played();
    return std::count(played.begin(), played.end(), id) > 0;
  }
  // Drops `o` with its bottom at `bottom`, centred on x.
  void DropWithBottomAt(IObject* o, float x, float bottom) {
    // The drag aims the object's centre, so half its height is added to the wanted bottom. An
    // object 0.8 high whose bottom should be at -5.4 is dragged to y -5.0.
    DragObjectTo(o, {x, bottom + o->Height() / 2});
  }

  IOChair* chair = nullptr;
  IOChair* bench = nullptr;
  IEBed* bed = nullptr;
  Game::IOAnimatedChair* swing = nullptr;
  Game::IOSimple* teddy = nullptr;
};

// --- who may sit --------------------------------------------------------------------------

enum class Sitter { Prop, Adult, Pet, Baby, Carrier, TableCarrier, OwnCarrier };

struct SeatCase {
  const char* name;
  bool characterOnly, petCharacterOnly, isBabyOnly;
  Sitter sitter;
  bool taken;
};

// Offers each sitter straight to the chair through OnHandleInteractee, without a drag, so the
// answer is the chair's own and does not depend on which object the room would have picked under
// the finger. The answer, the sitter's parent and the chair's occupancy must all agree with
// `taken`.
TEST_F(Seating, AChairTakesOnlyWhatItsRulesAllow) {
  const SeatCase cases[] = {
      {"a plain chair takes a prop", false, false, false, Sitter::Prop, true},
      {"a plain chair takes an adult", false, false, false, Sitter::Adult, true},
      {"character-only refuses a prop", true, false, false, Sitter::Prop, false},
      {"character-only takes a pet", true, false, false, Sitter::Pet, true},
      {"character-only takes a toddler", true, false, false, Sitter::Baby, true},
      {"pet-only refuses an adult", false, true, false, Sitter::Adult, false},
      {"pet-only takes a pet", false, true, false, Sitter::Pet, true},
      {"baby-only refuses an adult", false, false, true, Sitter::Adult, false},
      {"baby-only takes a toddler", false, false, true, Sitter::Baby, true},
      {"a carrier is refused unless tables take it", false, false, false, Sitter::Carrier, false},
      {"a carrier that tables take is taken", false, false, false, Sitter::TableCarrier, true},
      {"the carrier the chair rides on is refused", false, false, false, Sitter::OwnCarrier, false},
  };
  const Vector3 aside{-6, -9, 0};
  for (const SeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All three switches are written for every case, so nothing carries over from the case before
    // on this shared chair.
    chair->characterOnly = c.characterOnly;
    chair->petCharacterOnly = c.petCharacterOnly;
    chair->isBabyOnly = c.isBabyOnly;
    IObject* o = nullptr;
    switch (c.sitter) {
      case Sitter::Prop: o = Prop(aside); break;
      case Sitter::Adult: o = Spawn<Game::CharacterBehaviour>(kAdult, aside); break;
      case Sitter::Pet: o = Spawn<Game::PetBehaviour>(kPuppy, aside); break;
      case Sitter::Baby: o = Spawn<Game::BabyCharacter>(kBaby, aside); break;
      case Sitter::Carrier:
      case Sitter::TableCarrier:
      case Sitter::OwnCarrier: {
        // The carrier the chair rides on also gets isHandleByTable. The case before shows that
        // such a carrier is otherwise taken, so the refusal can come only from the chair being its
        // descendant.
        const bool byTable = c.sitter != Sitter::Carrier;
        o = Make<Game::IOSimpleAdvanced>("Cart", {2, 0.5f}, aside,
                                         [byTable](Game::IOSimpleAdvanced* a) { a->isHandleByTable = byTable; });
        if (c.sitter == Sitter::OwnCarrier) chair->transform()->SetParent(o->transform(), true);
        break;
      }
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(chair->OnHandleInteractee(o), c.taken);
    EXPECT_EQ(o->Parent() == chair, c.taken);
    EXPECT_EQ(chair->IsChild(), c.taken);
    Settle();
    // In the last case the chair hangs under the cart. It has to go back under the room before the
    // cart is removed, or it would be destroyed along with its parent. For the other cases this
    // changes nothing.
    chair->transform()->SetParent(room->transform(), true);
    Remove(o);
    Frames(1);
    EXPECT_FALSE(chair->IsChild());
  }
}

// --- where the sitter rests ---------------------------------------------------------------

TEST_F(Seating, AnOccupantIsTakenAtOnceButAnnouncedOnArrivalAndGetsItsSizeBackWhenItLeaves) {
  int added = 0, removed = 0;
  chair->OnObjectAdded.AddListener([&](IObject*) { ++added; });
  chair->OnObjectRemoved.AddListener([&](IObject*) { ++removed; });
  // Both changes to the sitter's size are switched on together: a factor of 1.2 and a flip that
  // negates x turn (1, 1, 1) into (-1.2, 1.2, 1). A patient that gets its plain size back has
  // therefore lost both.
  chair->scaleFactor = 1.2f;
  chair->flipEntity = true;
  auto* patient = Spawn<Game::CharacterBehaviour>(kAdult, {-3, -8, 0});
  ASSERT_NE(patient, nullptr);

  DragObjectTo(patient, Center(chair));
  // The chair is occupied as soon as the finger lets go, while the patient is still on its way.
  // This keeps the seat from being given twice during the move, and OnObjectAdded waits until the
  // patient has arrived.
  EXPECT_EQ(chair->child.get(), patient);
  EXPECT_EQ(added, 0);
  Settle();
  EXPECT_EQ(added, 1);
  EXPECT_EQ(patient->Parent(), chair);
  EXPECT_EQ(patient->LocalScale(), (Vector3{-1.2f, 1.2f, 1}));
  EXPECT_NEAR(patient->LocalPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(patient->LocalPosition().y, 0.3f, 1e-4f);
  EXPECT_NEAR(patient->LocalPosition().z, -0.5f, 1e-4f);
  EXPECT_EQ(patient->CurrentStateName(), "Sit");

  // The touch alone frees the chair and fires OnObjectRemoved, before the finger has moved. The
  // size and rotation are checked after the patient has been put down elsewhere.
  Down(0, Center(patient));
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(chair->IsChild());
  Move(0, {-3, -8});
  Settle();
  Up(0, {-3, -8});
  EXPECT_EQ(patient->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(patient->LocalRotation(), engine::Quaternion::identity());
}

// A book keeps lying as it was put, also when it comes back with the room
// before it has joined it; anything else sits up straight and leaves so.
TEST_F(Seating, AChairStraightensWhatSitsOnItButABookKeepsItsTilt) {
  const engine::Quaternion tilt = engine::Quaternion::Euler(0, 0, 90);
  // Compares component by component, so it asks for the same quaternion and not merely the same
  // rotation: the negated quaternion turns an object identically but would not match.
  auto near = [](engine::Quaternion a, engine::Quaternion b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f &&
           std::abs(a.w - b.w) < 1e-4f;
  };
  for (bool book : {true, false}) {
    SCOPED_TRACE(book ? "a book" : "a prop");
    // The cast gives both branches a common type: a book pointer and a SampleObject pointer do not
    // convert to each other, so the conditional would not compile without it.
    IObject* o = book ? static_cast<IObject*>(Spawn<Game::IOBook>("prefabs/surfaces/Book.json", {-3, -8, 0}))
                      : Prop({-3, -8, 0});
    ASSERT_NE(o, nullptr);
    o->SetLocalRotation(tilt);
    ASSERT_TRUE(chair->HandleEntityOnSceneLoad(o, json::object()));
    Settle();
    EXPECT_TRUE(near(o->LocalRotation(), book ? tilt : engine::Quaternion::identity()));
    // Tilting the object again while it sits separates the two moments at which a chair may
    // straighten it. The check before this covers sitting down, the one after Remove covers
    // leaving, and a prop must come out upright both times.
    o->SetLocalRotation(tilt);
    Remove(o);
    EXPECT_TRUE(near(o->LocalRotation(), book ? tilt : engine::Quaternion::identity()));
    Frames(1);
  }
}

struct RestCase {
  const char* name;
  bool isBathtub;
  bool baby;          // else a prop
  Vector2 restPoint;  // of the prop's RestPoint, when not zero
  bool bottomOnSeat;  // else at `local`
  Vector2 local;
};

// Traces the sum behind the seat position: the chair's rest point less the sitter's own. With (0,
// 0.3) on the chair and (0.2, 0.1) on the prop, the prop ends at (-0.2, 0.2). A toddler is placed
// by its bottom edge instead, except in a bathtub, where it follows the rest point like a prop.
TEST_F(Seating, TheSitterRestsOnTheRestPointShiftedByItsOwnRestPointAndBabiesSitOnTheSeatHeight) {
  const RestCase cases[] = {
      {"a prop at the rest point", false, false, {0, 0}, false, {0, 0.3f}},
      {"a prop shifted by its own rest point", false, false, {0.2f, 0.1f}, false, {-0.2f, 0.2f}},
      {"a toddler with its bottom on the seat height", false, true, {0, 0}, true, {}},
      {"a toddler in a bathtub at the rest point", true, true, {0, 0}, false, {0, 0.3f}},
  };
  for (const RestCase& c : cases) {
    SCOPED_TRACE(c.name);
    chair->isBathtub = c.isBathtub;
    IObject* o = c.baby ? static_cast<IObject*>(Spawn<Game::BabyCharacter>(kBaby, {-3, -8, 0})) : Prop({-3, -8, 0});
    ASSERT_NE(o, nullptr);
    // The component is added only for a shifted case, so the other cases also cover a sitter that
    // has no RestPoint at all.
    if (c.restPoint != Vector2{0, 0}) o->gameObject()->AddComponent<Game::RestPoint>()->restPoint = c.restPoint;
    DragObjectTo(o, Center(chair));
    Settle();
    ASSERT_EQ(o->Parent(), chair);
    if (c.bottomOnSeat) {
      // With the chair's pivot at y -5.6 and a rest height of 0.3, the toddler's bottom belongs at
      // -5.3, whatever the toddler's own height.
      EXPECT_NEAR(o->Bottom(), chair->transform()->position().y + 0.3f, 1e-4f);
    } else {
      EXPECT_NEAR(o->LocalPosition().x, c.local.x, 1e-4f);
      EXPECT_NEAR(o->LocalPosition().y, c.local.y, 1e-4f);
    }
    Remove(o);
    Frames(1);
  }
}

TEST_F(Seating, ASecondCharacterOnAnOccupiedChairIsStoppedOnTheSeatLineOnlyFromAbove) {
  auto* first = Spawn<Game::CharacterBehaviour>(kAdult, {-3, -8, 0});
  auto* second = Spawn<Game::CharacterBehaviour>(kAdult, {-1, -8, 0});
  ASSERT_TRUE(first && second);
  DragObjectTo(first, Center(chair));
  Settle();
  ASSERT_EQ(first->Parent(), chair);

  // From above the seat line (-5.6): refused, then stopped on the line, in front of the chair.
  DropWithBottomAt(second, -6, -5.4f);
  Settle();
  EXPECT_EQ(second->Parent(), nullptr);
  EXPECT_EQ(chair->child.get(), first);
  EXPECT_TRUE(log.Contains("obstructed By WaitingChair"));
  // The chair publishes the line in newBottom, and the refused character's bottom has to end on
  // that same value. Its depth of 1.0 is less than the chair's 2, and a smaller z is nearer to the
  // viewer.
  EXPECT_NEAR(chair->newBottom, -5.6f, 1e-5f);
  EXPECT_NEAR(second->Bottom(), -5.6f, 1e-4f);
  EXPECT_NEAR(second->Position().z, 1.0f, 1e-5f);

  // From below it: the chair lets it go to the floor.
  log.Clear();
  // -6.1 is below the seat line but still inside the chair's box, which reaches down to -6.5, so
  // it is the height of the bottom edge that decides here and not whether the chair was hit.
  DropWithBottomAt(second, -6, -6.1f);
  Settle();
  EXPECT_FALSE(log.Contains("obstructed By WaitingChair"));
  EXPECT_TRUE(log.Contains("handled By Floor"));
  EXPECT_EQ(chair->child.get(), first);
}

TEST_F(Seating, ABenchPullsAnOccupantInsideItsSidesAndKeepsEveryOccupant) {
  // A factor other than 1 makes the change of size visible, so the last check of this test can
  // show that it was undone.
  bench->scaleFactor = 1.2f;
  auto* second = Spawn<Game::IOSimple>("prefabs/objects/ToyTeddy.json", {1, -8.5f, 0});
  ASSERT_NE(second, nullptr);
  DragObjectTo(teddy, {-4.3f, -5.5f});  // its centre beyond the bench's left edge
  Settle();
  ASSERT_EQ(teddy->Parent(), bench);
  // The bench spans x -4.0 to -0.4. Dropped at -4.3, the teddy is moved right until its left edge
  // meets the bench's. The second teddy, dropped at -1.2, already fits and keeps its x.
  EXPECT_NEAR(teddy->Left(), bench->Left(), 1e-4f);
  EXPECT_NEAR(teddy->LocalPosition().y, 0.4f, 1e-4f);

  DragObjectTo(second, {-1.2f, -5.5f});
  Settle();
  EXPECT_EQ(second->Parent(), bench);
  EXPECT_EQ(teddy->Parent(), bench);
  EXPECT_NEAR(second->Position().x, -1.2f, 1e-3f);
  // `child` names the latest arrival only, while earlier occupants keep the bench as their parent.
  // Anything that has to reach every occupant of a bench cannot go by `child` alone.
  EXPECT_EQ(bench->child.get(), second);

  // An earlier occupant that leaves gets its own size back too.
  Down(0, Center(teddy));
  // The teddy that leaves is not the one in `child`, so the bench must restore it without clearing
  // the entry of the occupant that stays.
  EXPECT_EQ(bench->child.get(), second);
  Move(0, {1, -8.5f});
  Settle();
  Up(0, {1, -8.5f});
  EXPECT_EQ(teddy->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(Seating, ATouchOnAStaticChairReachesWhatLiesBehindIt) {
  Place(teddy, {-6, -5.6f, 5});  // behind the chair (z 2)
  // The finger goes down at the chair's own centre, where the teddy is also under it. The chair
  // must neither move nor swallow the touch, so it is the teddy behind it that follows the finger.
  Drag(0, {-6, -5.6f}, {-3, -8.5f});
  Settle();
  EXPECT_EQ(chair->Position(), (Vector3{-6, -5.6f, 2}));
  EXPECT_NEAR(teddy->Position().x, -3.0f, 0.5f);
}

// --- what stops on the seat or base line ----------------------------------------------------

enum class Faller { Prop, ToyCar, Group, CeilingLamp };

struct StopCase {
  const char* name;
  bool onBed;  // else the chair
  Faller faller;
  bool fromAbove;
  bool obstructs;  // the furniture's switch
  bool stopped;
  float raised = 0;  // the bed carried this much higher since it was set up
};

// Asks the furniture directly whether it stops an object placed half a unit above or below its
// line. `fromAbove` is measured from the line as the scene set it up, so `raised` can turn the
// answer round.
TEST_F(Seating, FurnitureStopsWhatFallsOnItsLineFromAboveButLetsCarsGroupsAndLampsPass) {
  const StopCase cases[] = {
      {"a prop above the seat line", false, Faller::Prop, true, true, true},
      {"a prop below the seat line", false, Faller::Prop, false, true, false},
      {"a toy car above the seat line", false, Faller::ToyCar, true, true, false},
      {"a group above the seat line", false, Faller::Group, true, true, false},
      {"a chair that stops nothing", false, Faller::Prop, true, false, false},
      {"a prop above the base line", true, Faller::Prop, true, true, true},
      {"a prop below the base line", true, Faller::Prop, false, true, false},
      {"a ceiling lamp above the base line", true, Faller::CeilingLamp, true, true, false},
      {"a bed that stops nothing", true, Faller::Prop, true, false, false},
      {"a prop below the line of a bed carried higher", true, Faller::Prop, true, true, false, 1.0f},
      {"a prop above the line of a bed carried higher", true, Faller::Prop, true, true, true, -1.0f},
  };
  const Vector3 bedAt = bed->Position();
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    const float line = c.onBed ? -5.4f : -5.6f;
    const float x = c.onBed ? 2.5f : -6.0f;
    const Vector2 size{0.8f, 0.8f};
    // Half the height turns a wanted bottom edge into a centre. For a prop above the seat line
    // that is -5.6 + 0.5 + 0.4 = -4.7, which leaves its bottom at -5.1.
    const Vector3 at{x, line + (c.fromAbove ? 0.5f : -0.5f) + size.y / 2, 0};
    IObject* o = nullptr;
    switch (c.faller) {
      case Faller::Prop: o = Prop(at); break;
      case Faller::ToyCar: o = Make<Game::IOToyCar>("Car", size, at); break;
      case Faller::Group: o = Make<Game::IOWrapper>("Group", size, at); break;
      case Faller::CeilingLamp: o = Make<Game::IOCeilingMountWrapper>("Lamp", size, at); break;
    }
    chair->obstructHandle = bed->ObstructHandle = c.obstructs;
    // Each case starts from the position saved before the loop, so the offsets do not add up.
    // Raised by 1, the base line is at -4.4, above the prop's bottom at -4.9, and the prop passes.
    // Lowered by 1, the line is at -6.4 and the prop comes to rest there.
    bed->transform()->SetPosition(bedAt + Vector3{0, c.raised, 0});
    const bool stopped = c.onBed ? bed->OnObstructInteractee(o) : chair->OnObstructInteractee(o);
    EXPECT_EQ(stopped, c.stopped);
    if (stopped) {
      Settle();
      EXPECT_NEAR(o->Bottom(), line + c.raised, 1e-4f);
      EXPECT_NEAR(o->Position().z, c.onBed ? 2.4f : 1.0f, 1e-5f);
    }
    Remove(o);
    Frames(1);
  }
}

// --- the key a sitter or sleeper remembers --------------------------------------------------

enum class Carrier { None, Group, CartByTable, ToyCar, WheelChair, Stretcher, StretcherInGroup, PlainObject };

struct KeyCase {
  const char* name;
  bool bed;
  bool ownGuid;
  Carrier carrier;
  const char* key;
};

// The two kinds of furniture differ when nothing suitable carries them: a chair falls back on its
// own guid, while a bed yields an empty key. A bed that has a guid yields an empty key even inside
// a group.
TEST_F(Seating, ChairsAndBedsAreRememberedByTheGuidOfWhatCarriesThem) {
  const KeyCase cases[] = {
      {"a chair on its own", false, true, Carrier::None, "own"},
      {"a chair in a group", false, true, Carrier::Group, "carrier"},
      {"a chair on a carrier", false, true, Carrier::CartByTable, "carrier"},
      {"a chair on a toy car", false, true, Carrier::ToyCar, "carrier"},
      {"a chair on a wheelchair", false, true, Carrier::WheelChair, "carrier"},
      {"a chair on some other object", false, true, Carrier::PlainObject, "own"},
      {"a bed with a guid of its own", true, true, Carrier::Group, ""},
      {"a bed on its own without a guid", true, false, Carrier::None, ""},
      {"a bed in a group", true, false, Carrier::Group, "carrier"},
      {"a bed on a stretcher", true, false, Carrier::Stretcher, "carrier"},
      {"a bed on a stretcher in a group", true, false, Carrier::StretcherInGroup, "group"},
  };
  auto* scene = room->gameObject()->scene();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The furniture is never joined to the room here. The key has to come from the chain of parent
    // objects and their components alone, so the hierarchy is complete before it is asked for.
    engine::SceneObject* top = engine::SceneObject::Create("Top", scene);
    engine::SceneObject* holder = top;
    auto carry = [&](auto* entity, const char* guid) { entity->prefabGuid = guid; };
    switch (c.carrier) {
      case Carrier::None: break;
      case Carrier::Group: carry(top->AddComponent<Game::IOWrapper>(), "carrier"); break;
      case Carrier::CartByTable: carry(top->AddComponent<Game::IOSimpleAdvanced>(), "carrier"); break;
      case Carrier::ToyCar: carry(top->AddComponent<Game::IOToyCar>(), "carrier"); break;
      case Carrier::WheelChair: carry(top->AddComponent<Game::IOWheelChair>(), "carrier"); break;
      case Carrier::Stretcher: carry(top->AddComponent<Game::IOStretcher>(), "carrier"); break;
      case Carrier::PlainObject: carry(top->AddComponent<SampleObject>(), "carrier"); break;
      // Builds three levels, group over stretcher over bed, with a different guid on each carrier.
      // The expected key is "group", which shows that the outer group wins over the stretcher that
      // holds the bed directly.
      case Carrier::StretcherInGroup: {
        carry(top->AddComponent<Game::IOWrapper>(), "group");
        holder = engine::SceneObject::Create("Stretcher", scene);
        holder->transform()->SetParent(top->transform(), false);
        carry(holder->AddComponent<Game::IOStretcher>(), "carrier");
        break;
      }
    }
    engine::SceneObject* furniture = engine::SceneObject::Create("Furniture", scene);
    furniture->transform()->SetParent(holder->transform(), false);
    Core::IEntity* e = c.bed ? static_cast<Core::IEntity*>(furniture->AddComponent<IEBed>())
                             : static_cast<Core::IEntity*>(furniture->AddComponent<IOChair>());
    e->prefabGuid = c.ownGuid ? "own" : "";
    EXPECT_EQ(e->GetPrefabGuidForStaticObject(), c.key);
    engine::DestroyImmediate(top);
  }
}

// --- saving ---------------------------------------------------------------------------------

TEST_F(Seating, ATeddySavedOnAChairComesBackOnTheSameSeatAndASeatedCharacterIsNotSaved) {
  engine::SceneObject* loaderObject = engine::SceneObject::Create("Loader", room->gameObject()->scene());
  // The scene is later loaded in Single mode, which clears away what belongs to the old one. The
  // loader has to outlive that, with its bundles already loaded, for the second visit to the room.
  loaderObject->DontDestroyOnLoad();
  auto* loader = loaderObject->AddComponent<Game::AssetLoader>();
  loader->requiredAssetBundles = {"main"};
  loader->Init();
  Frames(3);
  ASSERT_TRUE(loader->AllBundlesLoaded);

  DragObjectTo(teddy, Center(chair));
  Settle();
  ASSERT_EQ(teddy->Parent(), chair);
  // Copied by value now, because the seated teddy itself does not survive the reload and its
  // position is compared with that of the restored one.
  const Vector3 seat = teddy->LocalPosition();
  auto* patient = Spawn<Game::CharacterBehaviour>(kAdult, {1, -8, 0});
  ASSERT_NE(patient, nullptr);
  DragObjectTo(patient, Center(bench));
  Settle();
  ASSERT_EQ(patient->Parent(), bench);

  // Saving happens in the room's unload coroutine, so it is started by hand and given a few frames
  // to finish before the file is read back.
  room->StartCoroutine(room->OnSceneUnload());
  Frames(3);
  const json saved = Game::StorageManager::ReadJsonNow("premade_rooms/TestSeatingRoom.json", json::object());
  ASSERT_TRUE(saved.contains("SceneItems"));
  EXPECT_EQ(saved["SceneItems"]["WaitingBench"]["name"], "WaitingBench");
  EXPECT_FALSE(saved["SceneItems"]["WaitingBench"].contains("child"));  // the seated character is not the room's
  EXPECT_EQ(saved["SceneItems"]["WaitingChair"]["child"]["guid"], teddy->prefabGuid);

  ASSERT_NE(engine::SceneManager::LoadScene(SceneName(), engine::LoadSceneMode::Single), nullptr);
  Frames(1);
  // The fixture's room pointer still refers to the unloaded scene and must be replaced before
  // anything else uses it. Find then does the same for the furniture and the teddy.
  room = Get<Core::InteractiveSystem>(SceneName());
  ASSERT_NE(room, nullptr);
  room->Camera()->SetEnabled(false);
  Frames(10);
  Find();
  auto* restored = dynamic_cast<Game::IOSimple*>(chair->child.get());
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->Parent(), chair);
  EXPECT_EQ(restored->prefabGuid, teddy->prefabGuid);
  EXPECT_NEAR(restored->LocalPosition().x, seat.x, 1e-4f);
  EXPECT_NEAR(restored->LocalPosition().y, seat.y, 1e-4f);
  EXPECT_NEAR(restored->LocalPosition().z, seat.z, 1e-4f);
  EXPECT_FALSE(bench->IsChild());
}

// --- the moving seat ------------------------------------------------------------------------

TEST_F(Seating, ASwingSeatCarriesItsOccupantAndWaitsItsDelayOnlyOnTheFirstPass) {
  engine::Transform* seat = swing->parentTransform.get();
  ASSERT_NE(seat, nullptr);
  int arrived = 0;
  swing->OnObjectAdded.AddListener([&](IObject*) { ++arrived; });
  // Stops at the very frame of arrival, so the frame counts that follow are measured from there
  // and not from the drop. The counter is reset at the end because the loop would not wait at all
  // on the second use if it were still set.
  auto dropOnSwing = [&] {
    DragObjectTo(teddy, Center(swing));
    for (int i = 0; i < 60 && !arrived; ++i) Frames(1);
    ASSERT_EQ(arrived, 1);
    arrived = 0;
  };

  dropOnSwing();
  EXPECT_EQ(teddy->Parent(), swing);
  // The two parents differ: as a room object the teddy belongs to the swing, but its transform
  // hangs under the moving seat, and that is what makes it swing along.
  EXPECT_EQ(teddy->transform()->parent(), seat);
  Frames(10);  // inside the 0.3 s delay
  EXPECT_EQ(seat->localPosition(), (Vector3{0, 0, 0}));
  Frames(60);
  EXPECT_NE(seat->localPosition(), (Vector3{0, 0, 0}));
  // The swing drops its delay to zero once the first pass has begun, so a later occupant does not
  // wait.
  EXPECT_EQ(swing->delay, 0.0f);

  // Leaving stops the seat and brings it back to rest in half a second.
  Down(0, Center(teddy));
  EXPECT_EQ(teddy->Parent(), nullptr);
  Frames(35);
  EXPECT_EQ(seat->localPosition(), (Vector3{0, 0, 0}));
  Move(0, {4, -8.5f});
  Settle();
  Up(0, {4, -8.5f});
  Settle();

  dropOnSwing();
  // Three frames are far fewer than the ten that still lay inside the delay on the first pass, so
  // movement this early shows that the delay was not waited for again.
  Frames(3);
  EXPECT_NE(seat->localPosition(), (Vector3{0, 0, 0}));
}

// --- who may lie down -----------------------------------------------------------------------

enum class Sleeper { Prop, Adult, Pet, Toddler, NewBorn };

struct BedCase {
  const char* name;
  bool isBabyOnly, isPetOnly;
  Sleeper sleeper;
  bool taken;
};

// Offers each sleeper directly to the bed, as the chair test does. With both switches off the bed
// still refuses a prop. Both switches are set anew for every case, and the bed must be empty again
// before the next one.
TEST_F(Seating, ABedTakesOnlyTheSleepersItsRulesAllow) {
  const BedCase cases[] = {
      {"a prop is refused", false, false, Sleeper::Prop, false},
      {"an adult is taken", false, false, Sleeper::Adult, true},
      {"a pet is taken", false, false, Sleeper::Pet, true},
      {"a new-born is taken", false, false, Sleeper::NewBorn, true},
      {"baby-only refuses a pet", true, false, Sleeper::Pet, false},
      {"baby-only refuses an adult", true, false, Sleeper::Adult, false},
      {"baby-only takes a toddler", true, false, Sleeper::Toddler, true},
      {"baby-only takes a new-born", true, false, Sleeper::NewBorn, true},
      {"pet-only refuses an adult", false, true, Sleeper::Adult, false},
      {"pet-only takes a pet", false, true, Sleeper::Pet, true},
  };
  const Vector3 aside{2.5f, -9, 0};
  for (const BedCase& c : cases) {
    SCOPED_TRACE(c.name);
    bed->isBabyOnly = c.isBabyOnly;
    bed->isPetOnly = c.isPetOnly;
    IObject* o = nullptr;
    switch (c.sleeper) {
      case Sleeper::Prop: o = Prop(aside, ID::SIMPLE); break;
      case Sleeper::Adult: o = Spawn<Game::CharacterBehaviour>(kAdult, aside); break;
      case Sleeper::Pet: o = Spawn<Game::PetBehaviour>(kPuppy, aside); break;
      case Sleeper::Toddler: o = Spawn<Game::BabyCharacter>(kBaby, aside); break;
      case Sleeper::NewBorn: o = NewBorn(aside); break;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(bed->OnHandleInteractee(o), c.taken);
    EXPECT_EQ(bed->IsCharacterPresent(), c.taken);
    EXPECT_EQ(o->Parent() == bed, c.taken);
    Settle();
    Remove(o);
    Frames(1);
    EXPECT_FALSE(bed->IsCharacterPresent());
  }
}

TEST_F(Seating, ASecondSleeperIsRefusedAndStoppedOnTheBaseLineFromAbove) {
  auto* pet = Spawn<Game::PetBehaviour>(kPuppy, {0, -8, 0});
  auto* adult = Spawn<Game::CharacterBehaviour>(kAdult, {-1, -8, 0});
  ASSERT_TRUE(pet && adult);
  int attached = 0;
  bed->OnCharacterAttached.AddListener([&](IObject*) { ++attached; });
  DragObjectTo(pet, Center(bed));
  EXPECT_EQ(attached, 0);
  Settle();
  EXPECT_EQ(attached, 1);
  // A pet is kept in petCharacter, apart from the character that GetCharacter returns. That is why
  // GetCharacter is still null further down although the bed is occupied, and why the pet alone is
  // enough to have the adult refused.
  ASSERT_EQ(bed->petCharacter.get(), pet);
  EXPECT_EQ(pet->CurrentBed.get(), bed);
  EXPECT_TRUE(Heard("Cushion Drop #2"));

  // The adult's bottom starts at -5.2, above the base line of -5.4, so after the refusal the bed
  // stops it there, at the bed's own stopping depth of 2.4.
  DropWithBottomAt(adult, 2.5f, -5.2f);
  Settle();
  EXPECT_EQ(adult->Parent(), nullptr);
  EXPECT_EQ(bed->GetCharacter(), nullptr);
  EXPECT_NEAR(adult->Bottom(), -5.4f, 1e-4f);
  EXPECT_NEAR(adult->Position().z, 2.4f, 1e-5f);
}

// --- where the sleeper lies -----------------------------------------------------------------

struct HeadCase {
  const char* name;
  bool rightOriented, isVertical;
  Vector2 moved;  // how far the head offset moves the sleeper from the sleep point
};

// The head is 1 above the pivot, and lying down turns that height into a sideways distance. From
// the sleep point (0.3, 0.55), a right-oriented bed puts the pivot at (-0.7, 0.3) and a
// left-oriented one at (1.3, 0.3). An upright bed takes the offset straight off the height, giving
// (0.3, -0.45), and leaves the animator's 0.25 out.
TEST_F(Seating, TheSleepersHeadGoesToTheHeadEndOfTheBed) {
  const HeadCase cases[] = {
      {"right-oriented: one to the left, lowered by the animator", true, false, {-1.0f, -0.25f}},
      {"left-oriented: one to the right, lowered by the animator", false, false, {1.0f, -0.25f}},
      {"upright: head offset taken off as it is", false, true, {0.0f, -1.0f}},
  };
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    bed->rightOriented = c.rightOriented;
    bed->isVertical = c.isVertical;
    auto* adult = Adult({-1, -8, 0});
    ASSERT_NE(adult, nullptr);
    DragObjectTo(adult, Center(bed));
    Settle();
    ASSERT_EQ(bed->GetCharacter(), adult);
    EXPECT_EQ(adult->CurrentStateName(), "Sleep");
    // The head still leans a little from the drag when the bed reads it.
    EXPECT_NEAR(adult->LocalPosition().x, bed->sleepPoint.x + c.moved.x, 5e-3f);
    EXPECT_NEAR(adult->LocalPosition().y, bed->sleepPoint.y + c.moved.y, 5e-3f);
    EXPECT_NEAR(adult->LocalPosition().z, -0.5f, 1e-4f);
    Remove(adult);
    Frames(1);
  }
}

TEST_F(Seating, APetOnASmallerBedShrinksAndIsFullSizeAgainWhenDraggedOff) {
  // Despite its name, the factor is applied to both x and y, so the pet shrinks evenly.
  bed->verticalScale = 0.8f;
  auto* pet = Spawn<Game::PetBehaviour>(kPuppy, {0, -8, 0});
  ASSERT_NE(pet, nullptr);
  IObject* left = nullptr;
  bed->OnCharacterRemoved.AddListener([&](IObject* o) { left = o; });
  DragObjectTo(pet, Center(bed));
  Settle();
  ASSERT_EQ(bed->petCharacter.get(), pet);
  EXPECT_NEAR(pet->LocalScale().x, 0.8f, 1e-6f);
  EXPECT_NEAR(pet->LocalScale().y, 0.8f, 1e-6f);
  // Pets lie on the sleep point itself: no head offset.
  EXPECT_NEAR(pet->LocalPosition().x, bed->sleepPoint.x, 1e-4f);
  EXPECT_NEAR(pet->LocalPosition().y, bed->sleepPoint.y, 1e-4f);

  Down(0, Center(pet));
  // The touch that lifts the pet does everything at once: the event names the pet, the bed is
  // empty, the pet forgets its bed and its full size is back. The later checks make sure that
  // putting it down does not change the size again.
  EXPECT_EQ(left, pet);
  EXPECT_FALSE(bed->IsCharacterPresent());
  EXPECT_EQ(pet->CurrentBed.get(), nullptr);
  EXPECT_EQ(pet->LocalScale(), (Vector3{1, 1, 1}));
  Move(0, {0, -8});
  Settle();
  Up(0, {0, -8});
  Settle();
  EXPECT_EQ(pet->LocalScale().x, 1.0f);
  EXPECT_EQ(pet->LocalScale().y, 1.0f);
}

}  // namespace
