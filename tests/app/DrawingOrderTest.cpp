// What the child puts in front of something is drawn over it: things of
// several pictures sort as one, by their depth in the room, read from the
// order the camera drew them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PaletteDrag.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/PaletteObject.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace {

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

bool IsBelow(engine::Transform* t, engine::Transform* root) {
  for (; t; t = t->parent())
    if (t == root) return true;
  return false;
}

// Every picture of `front` that overlaps a picture of `back` (and is not one
// of its parts) is drawn after it; true when at least one pair overlaps.
::testing::AssertionResult DrawnOver(engine::Transform* front, engine::Transform* back) {
  int overlaps = 0;
  for (auto* f : front->gameObject()->GetComponentsInChildren<engine::Renderer>())
    for (auto* b : back->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
      if (IsBelow(b->transform(), front) || IsBelow(f->transform(), back)) continue;
      if (f->drawIndex() < 0 || b->drawIndex() < 0 || !Overlap(f->bounds(), b->bounds())) continue;
      ++overlaps;
      if (f->drawIndex() < b->drawIndex())
        return ::testing::AssertionFailure() << f->GetName() << " is drawn under " << b->GetName();
    }
  if (overlaps == 0) return ::testing::AssertionFailure() << "nothing overlaps";
  return ::testing::AssertionSuccess();
}

struct FrontCase {
  const char* scene;
  const char* what;    // dragged by the child: a name in the room, or a character's GUID
  const char* other;   // what it is put in front of or behind (a name or path)
  // World units under `other`'s bottom where the dragged thing's bottom is
  // let go: above it (negative) it stands behind.
  float below;
  // A character comes out of the strip this far to the side of `other`.
  float aside = 3.5f;
  // The pair is at the room's right end: a swipe across the wall brings it into view first.
  bool rightEnd = false;
};

std::ostream& operator<<(std::ostream& os, const FrontCase& c) { return os << c.scene << " " << c.what; }

class DrawingOrderTest : public ShippedRoomTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(DrawingOrderTest, WhatIsPutInFrontOfAThingIsDrawnOverItAndWhatIsPutBehindUnderIt) {
  const FrontCase c = GetParam();
  BootToTownMap();
  NoCharactersStanding();
  Open(c.scene);
  if (c.rightEnd) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    Run({{{"drag", {{w * 0.6f, h * 0.55f}, {w * 0.05f, h * 0.55f}}}, {"seconds", 0.5}}, {{"seconds", 2}}});
  }
  // A movable thing by its name (a character's state may share it), else a
  // part of the room.
  Core::IObject* movable = Named(c.other);
  engine::Transform* behind = movable ? movable->transform() : Part(c.other);
  ASSERT_NE(behind, nullptr);
  const engine::Vector3 at = behind->position();
  auto* backEntity = behind->gameObject()->GetComponent<Core::IEntity>();
  ASSERT_NE(backEntity, nullptr);
  Core::IObject* what = Named(c.what);
  float x0 = 0, y0 = 0;
  if (what) {
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(c.what, x0, y0));
  } else {
    // A character first comes out of the strip onto the floor beside it.
    auto* play = Room()->Handler<Game::GameSystemHandler>();
    const float viewBottom = Room()->Camera()->transform()->position().y - Room()->Camera()->orthographicSize();
    ASSERT_NE(play, nullptr);
    what = testing_support::DragOutOfPalette(Room(), play->palette.get(), c.what,
                                             {at.x + c.aside, std::max(backEntity->Bottom() - 0.5f, viewBottom + 1.5f), 0});
    ASSERT_NE(what, nullptr) << c.what;
    ASSERT_TRUE(RunUntil([&] { return !what->IsSelected(); }, 5));
    Seconds(1);
    const engine::Vector3 p = what->TouchCollider()->bounds().center;
    const engine::Vector2 s = testing_support::ScreenOf(Room(), {p.x, p.y});
    x0 = s.x;
    y0 = s.y;
  }
  engine::Vector2 to = testing_support::ScreenOf(Room(), {at.x, backEntity->Bottom() - c.below});
  // A held thing rides above the finger: its bottom is let go at that point.
  const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
  to.y += (what->Height() / 2 - what->elevationOffset) * pixelsPerUnit;
  Run({{{"drag", {{x0, y0}, {to.x, to.y}}}, {"seconds", 0.6}}});
  // Let go, it settles: no longer held at the front, and still.
  engine::Vector3 last = what->transform()->position();
  ASSERT_TRUE(RunUntil([&] {
    const engine::Vector3 now = what->transform()->position();
    const bool still = now.x == last.x && now.y == last.y && now.z == last.z;
    last = now;
    return !what->IsSelected() && now.z > -40 && still;
  }, 5));
  if (c.below > 0) {
    EXPECT_LT(what->transform()->position().z, behind->position().z) << "it stands nearer";
    EXPECT_TRUE(DrawnOver(what->transform(), behind));
  } else {
    EXPECT_GT(what->transform()->position().z, behind->position().z) << "it stands farther";
    EXPECT_TRUE(DrawnOver(behind, what->transform()));
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DrawingOrderTest,
                         ::testing::Values(FrontCase{"ModernHome01", "Teddy", "DeskChair", 0.3f},
                                           FrontCase{"Mansion02", "RaceCar", "Trolley", 0.3f},
                                           FrontCase{"Mansion02", "RaceCar", "Trolley", -0.8f},
                                           FrontCase{"Mansion02", "PinwheelStick", "RaceCar", -0.3f},
                                           FrontCase{"IceCreamShop", "PhotoSunnyDay", "Santa", 0.3f},
                                           FrontCase{"IceCreamShop", "GiftBoxRed", "GiftBoxGreen", 0.3f, 0, true},
                                           FrontCase{"IceCreamShop", "GiftBoxRed", "GiftBoxGreen", -0.3f, 0, true},
                                           FrontCase{"ModernHome01", kBoy, "Trampoline", 0.3f, -4.5f},
                                           FrontCase{"ModernHome01", kGirl, "Trampoline", 0.3f, 5.5f},
                                           FrontCase{"PetClinic", kDog, "PetBasket", 0.3f},
                                           FrontCase{"ClothesShop", kShopper, "ChangingBooth", 1.0f}));

}  // namespace

namespace {

// What an adult holds is drawn over the torso, in either hand, and loose
// again it sorts by its own order.
class HeldDrawingOrderTest : public ShippedRoomTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeldDrawingOrderTest, WhatAnAdultHoldsIsDrawnOverTheTorso) {
  BootToTownMap();
  Open("Clinic");
  const std::string hand = std::string("Clinic/Girl/Body/") + GetParam();
  ASSERT_NE(Part(hand), nullptr);
  DragOnto("Thermometer", hand);
  Core::IObject* held = Named("Thermometer");
  ASSERT_NE(held, nullptr);
  ASSERT_TRUE(RunUntil([&] { return held->Parent() && held->transform()->IsChildOf(Part(hand)); }, 5));
  Seconds(0.5);
  engine::Transform* torso = Part("Clinic/Girl/Body/Torso");
  ASSERT_NE(torso, nullptr);
  const int torsoAt = torso->gameObject()->GetComponent<engine::Renderer>()->drawIndex();
  ASSERT_GE(torsoAt, 0);
  for (auto* r : held->gameObject()->GetComponentsInChildren<engine::Renderer>())
    if (r->drawIndex() >= 0) EXPECT_GT(r->drawIndex(), torsoAt) << r->GetName() << " is drawn under the torso";

  DragOnto("Thermometer", "Floor");
  ASSERT_TRUE(RunUntil([&] { return !held->transform()->IsChildOf(Part("Clinic/Girl")); }, 5));
  auto* group = held->GetComponent<engine::SortingGroup>();
  EXPECT_TRUE(group == nullptr || group->sortingOrder() == 0) << "loose, it sorts by its own order again";
}

INSTANTIATE_TEST_SUITE_P(Shipped, HeldDrawingOrderTest,
                         ::testing::Values("UpperArmL/LowerArmL/HandL", "UpperArmR/LowerArmR/HandR"));

}  // namespace

namespace {

// A character let go on what takes it (a trampoline to jump on, a basket to
// sleep in) is drawn over it the whole time it is there.
struct OntoCase {
  const char* scene;
  const char* guid;
  const char* onto;
  float aside;  // where it first comes out of the strip, beside `onto`
};

std::ostream& operator<<(std::ostream& os, const OntoCase& c) { return os << c.scene << " " << c.onto; }

class OntoDrawingOrderTest : public ShippedRoomTest, public ::testing::WithParamInterface<OntoCase> {};

TEST_P(OntoDrawingOrderTest, ACharacterOnWhatTakesItIsDrawnOverIt) {
  const OntoCase c = GetParam();
  BootToTownMap();
  NoCharactersStanding();
  Open(c.scene);
  Core::IObject* onto = Named(c.onto);
  engine::Transform* ontoAt = onto ? onto->transform() : Part(c.onto);
  ASSERT_NE(ontoAt, nullptr);
  const engine::Vector3 at = ontoAt->position();
  auto* play = Room()->Handler<Game::GameSystemHandler>();
  ASSERT_NE(play, nullptr);
  Core::IObject* who = testing_support::DragOutOfPalette(Room(), play->palette.get(), c.guid, {at.x + c.aside, at.y + 1, 0});
  ASSERT_NE(who, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !who->IsSelected(); }, 5));
  Seconds(1);
  const engine::Vector3 p = who->TouchCollider()->bounds().center;
  const engine::Vector2 from = testing_support::ScreenOf(Room(), {p.x, p.y});
  float x1 = 0, y1 = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(c.onto, x1, y1));
  const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
  y1 += (who->Height() / 2 - who->elevationOffset) * pixelsPerUnit;
  Run({{{"drag", {{from.x, from.y}, {x1, y1}}}, {"seconds", 0.6}}});
  ASSERT_TRUE(RunUntil([&] { return who->Parent() && who->Parent()->transform() == ontoAt; }, 3)) << "it takes it";
  auto* under = ontoAt->gameObject()->GetComponent<engine::Renderer>();
  ASSERT_NE(under, nullptr);
  int overlaps = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(2);
    for (auto* r : who->gameObject()->GetComponentsInChildren<engine::Renderer>())
      if (r->drawIndex() >= 0 && Overlap(r->bounds(), under->bounds())) {
        ++overlaps;
        EXPECT_GT(r->drawIndex(), under->drawIndex()) << r->GetName() << " is drawn under it, frame " << i;
      }
  }
  EXPECT_GT(overlaps, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, OntoDrawingOrderTest,
                         ::testing::Values(OntoCase{"ModernHome01", kBoy, "Trampoline", -4.5f},
                                           OntoCase{"PetClinic", kDog, "PetBasket", 3.5f}));

}  // namespace
