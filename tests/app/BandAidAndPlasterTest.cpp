// The care items of the clinic on its adults: the items the clinic ships
// with cure the thought they treat, band-aids take the first of three free
// places and a fourth is refused, a plaster goes on the first body place it
// overlaps, and what is worn is still worn after the clinic is left and
// opened again.
#include <gtest/gtest.h>

#include <string>

#include "LooseItem.h"
#include "ShippedRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/CharacterBehaviour.h"
#include "characters/Thought.h"
#include "characters/ThoughtBehaviour.h"
#include "core/surfaces/IEMainGround.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/wearables/wear/BandAid.h"
#include "characters/wearables/wear/IOPacifier.h"
#include "characters/wearables/wear/IOPlaster.h"
#include "characters/wearables/wear/MaskWear.h"
#include "characters/wearables/wear/NeckWearHandler.h"
#include "characters/wearables/wear/PacifierHandler.h"
#include "characters/wearables/wear/WearableItem.h"
#include "ShippedGuids.h"

using Game::CharacterBehaviour;
using Game::IOSimple;
using nlohmann::json;

namespace {
constexpr const char* kPacifier = "8934b93315f3305e9f0d58d8e922162f";
constexpr const char* kBandAid = "6fe84185b1997c359ce922a093c4f3e8";
constexpr const char* kPlaster = "3c554f79077fddaa9b865f15da0f1c6e";
constexpr const char* kSalineBand = "5545cbba4d6879eecfa4c1787a84b1e0";
constexpr const char* kStethoscope = "fb09229d40fe1ddb17e58bbbc54e18e8";
constexpr const char* kGlove = "3c8a5098bd148a362737463177e76990";

class CareItems : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    Open("Clinic");
    boy = Boy();
    ASSERT_NE(boy, nullptr);
  }
  CharacterBehaviour* Boy() const {
    for (auto& ref : Room()->Handler<Game::GameSystemHandler>()->paletteObjects)
      if (ref && ref->PreferredGuid() == kBoy) return dynamic_cast<CharacterBehaviour*>(ref.get());
    return nullptr;
  }
  // The boy's current thought becomes `t`; counts its completions.
  void Think(int t) {
    boy->thought->FromJSON({{"thought", Game::ToString(static_cast<Game::Thought>(t))}});
    ASSERT_EQ(static_cast<int>(boy->thought->CurrentThought()), t);
  }
  template <class T = IOSimple>
  T* MakeItem(const std::string& guid) {
    return MakeLooseItem<T>(Room(), guid, {0, -8.5f, 7});
  }
  // The item moved so its centre sits over `point` and released onto the boy.
  bool ReleaseOver(IOSimple* item, engine::Vector3 point) {
    item->transform()->SetPosition({point.x, point.y, item->Position().z});
    return boy->OnHandleInteractee(item);
  }
  static engine::Vector3 Centre(const engine::BoxCollider2D* area) {
    const engine::Vector3 p = area->transform()->position();
    return {p.x + area->offset().x, p.y + area->offset().y, p.z};
  }
  // The drip stand's own band hangs on its holder, not lying about.
  static bool HangsOnAHolder(const Core::IObject* o) { return o->Parent() && o->Parent()->id == Core::ID::OBJECTHOLDER; }
  // The n-th shipped item with that asset GUID that lies loose in the room.
  template <class T = IOSimple>
  T* Loose(const std::string& guid, int n = 0) const {
    for (auto& [key, o] : Room()->iObjects)
      if (o->PrefabGuid() == guid && !dynamic_cast<Game::PaletteObject*>(o->Parent()) && !HangsOnAHolder(o) && n-- == 0)
        return dynamic_cast<T*>(o);
    return nullptr;
  }
  bool Cured() const { return !boy->thought->IsThoughtPresent(); }

  CharacterBehaviour* boy = nullptr;
};

TEST_F(CareItems, TheClinicShipsItsCareItemsLooseWithinReach) {
  struct Shipped {
    const char* guid;
    int count;
  };
  for (const Shipped& s : {Shipped{kBandAid, 3}, Shipped{kPlaster, 2}, Shipped{kSalineBand, 1},
                           Shipped{kStethoscope, 1}, Shipped{kGlove, 2}}) {
    SCOPED_TRACE(s.guid);
    EXPECT_NE(Loose(s.guid, s.count - 1), nullptr);
    EXPECT_EQ(Loose(s.guid, s.count), nullptr);
  }
  for (auto& [key, item] : Room()->iObjects) {
    if (item->GetComponent<Game::WearableItem>() == nullptr) continue;
    if (HangsOnAHolder(item)) continue;
    SCOPED_TRACE(item->GetName());
    // On screen, below every adult's feet.
    EXPECT_GT(item->Bottom(), -10.0f);
    EXPECT_LT(item->Position().y + item->Height() / 2, boy->Bottom());
  }
  EXPECT_EQ(Loose(kBandAid)->id, Core::ID::BANDAID);
  EXPECT_EQ(Loose(kPlaster)->id, Core::ID::PLASTER);
  EXPECT_EQ(Loose(kSalineBand)->id, Core::ID::SALINEBAND);
  EXPECT_EQ(Loose(kStethoscope)->id, Core::ID::STETHOSCOPE);
  EXPECT_EQ(Loose(kGlove)->id, Core::ID::GLOVE);
}

TEST_F(CareItems, AnOxygenMaskASalineBandAndAPacifierEndTheirThoughts) {
  Think(28);
  DragOnto("SalineBand", "Boy");
  IOSimple* band = boy->wearablesData.salineBandHandler.current.get();
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->PrefabGuid(), kSalineBand);
  EXPECT_EQ(band->Parent(), boy);
  EXPECT_TRUE(Cured());

  Think(29);
  auto* mask = MakeItem<Game::MaskWear>(kOxygenMask);
  ASSERT_NE(mask, nullptr);
  ASSERT_TRUE(boy->ApplyMaskWear(mask));
  EXPECT_TRUE(Cured());

  // The pacifier's slot cures whoever wears it and has the thought.
  Think(33);
  Game::PacifierHandler pacifierSlot;
  pacifierSlot.anchor = boy->wearablesData.maskWearHandler.anchor;
  pacifierSlot.Init(boy);
  auto* pacifier = MakeItem<Game::IOPacifier>(kPacifier);
  ASSERT_NE(pacifier, nullptr);
  EXPECT_TRUE(pacifierSlot.Apply(pacifier));
  EXPECT_TRUE(Cured());
}

TEST_F(CareItems, BandAidsFillTheFirstFreeOfThreePlacesAndAFourthIsRefused) {
  auto& places = boy->wearablesData.bandAidWearHandler.slots;
  ASSERT_EQ(places.size(), 3u);
  IOSimple* loose[3] = {Loose(kBandAid, 0), Loose(kBandAid, 1), Loose(kBandAid, 2)};
  for (IOSimple* b : loose) ASSERT_NE(b, nullptr);

  Think(31);
  DragOnto("BandAid", "Boy");
  IOSimple* first = places[0].current.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->PrefabGuid(), kBandAid);
  EXPECT_EQ(first->Parent(), boy);
  EXPECT_TRUE(first->transform()->IsChildOf(places[0].anchor->transform()));
  EXPECT_EQ(first->Renderer()->sortingOrder(), places[0].anchor->sortingOrder());
  EXPECT_TRUE(Cured());
  IOSimple* second = loose[0] == first ? loose[1] : loose[0];
  IOSimple* third = loose[2] == first ? loose[1] : loose[2];

  // The second place treats the second band-aid thought.
  Think(41);
  ASSERT_TRUE(boy->wearablesData.Apply(second));
  EXPECT_EQ(places[1].current.get(), second);
  EXPECT_TRUE(Cured());

  // Pulled off, the first place is the next one filled.
  first->SetParent(nullptr, nullptr);
  EXPECT_EQ(places[0].current.get(), nullptr);
  EXPECT_EQ(first->Renderer()->sortingOrder(), 0);
  ASSERT_TRUE(boy->wearablesData.Apply(third));
  EXPECT_EQ(places[0].current.get(), third);
  ASSERT_TRUE(boy->wearablesData.Apply(first));
  EXPECT_EQ(places[2].current.get(), first);

  auto* fourth = MakeItem<Game::BandAid>(kBandAid);
  ASSERT_NE(fourth, nullptr);
  EXPECT_FALSE(boy->wearablesData.Apply(fourth));
  EXPECT_NE(fourth->Parent(), boy);
  const json record = boy->ToJSON(json::object())["wearables"]["bandAidWear"];
  EXPECT_EQ(record, json({{"guid_0", kBandAid}, {"guid_1", kBandAid}, {"guid_2", kBandAid}}));
}

// Where on the body a plaster is let go, and the place it takes.
struct PlasterCase {
  const char* label;
  int overPlace;     // the place whose area it is released over (-1: far from the body)
  float shiftX;      // then moved this far sideways
  int takenPlace;    // the place it goes on
  int thought;       // the thought that place treats (0: none)
};

void PrintTo(const PlasterCase& c, std::ostream* os) { *os << c.label; }

class PlasterPlaces : public CareItems, public ::testing::WithParamInterface<PlasterCase> {};

TEST_P(PlasterPlaces, APlasterGoesOnTheFirstPlaceItOverlapsInSlotOrder) {
  const PlasterCase& c = GetParam();
  auto& places = boy->wearablesData.plasterHandler.places;
  auto* plaster = Loose<Game::IOPlaster>(kPlaster);
  ASSERT_NE(plaster, nullptr);
  for (auto& p : places) ASSERT_NE(p.area.get(), nullptr);
  if (c.thought) Think(c.thought);
  else Think(25);
  const int before = static_cast<int>(boy->thought->CurrentThought());

  engine::Vector3 at = c.overPlace < 0 ? boy->Position() + engine::Vector3{0, 6, 0}
                                       : Centre(places[static_cast<size_t>(c.overPlace)].area.get());
  at.x += c.shiftX;
  EXPECT_TRUE(ReleaseOver(plaster, at));
  Frames(30);

  EXPECT_EQ(places[static_cast<size_t>(c.takenPlace)].current.get(), plaster);
  EXPECT_EQ(plaster->Parent(), boy);
  // Worn, it is touched over the whole place and shows the place's look.
  auto* touch = dynamic_cast<engine::BoxCollider2D*>(plaster->TouchCollider());
  ASSERT_NE(touch, nullptr);
  const engine::Vector2 area = places[static_cast<size_t>(c.takenPlace)].area->size();
  EXPECT_NEAR(touch->size().x, area.x, 1e-4f);
  EXPECT_NEAR(touch->size().y, area.y, 1e-4f);
  const auto look = c.takenPlace < 2 ? plaster->handPlaster : c.takenPlace < 4 ? plaster->legPlaster : plaster->facePlaster;
  EXPECT_EQ(plaster->Renderer()->sprite(), look);
  if (c.thought) EXPECT_FALSE(boy->thought->IsThoughtPresent());
  else EXPECT_EQ(static_cast<int>(boy->thought->CurrentThought()), before);

  // Pulled off: a roll again, touched over its own shape.
  plaster->SetParent(nullptr, nullptr);
  EXPECT_EQ(places[static_cast<size_t>(c.takenPlace)].current.get(), nullptr);
  EXPECT_EQ(plaster->Renderer()->sprite(), plaster->plasterRoll);
  EXPECT_NEAR(touch->size().x, 0.3f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlasterPlaces,
    ::testing::Values(PlasterCase{"LeftHand", 0, 0, 0, 25}, PlasterCase{"RightHand", 1, 0, 1, 39},
                      PlasterCase{"LeftLeg", 2, 0, 2, 26}, PlasterCase{"Face", 4, 0, 4, 27},
                      // Between the legs, nearer the right one: slot order wins.
                      PlasterCase{"BetweenTheLegs", 3, -0.2f, 2, 26},
                      PlasterCase{"FarFromTheBody", -1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CareItems, AFacePlasterHidesTheHairUntilItComesOffAndASixthPlasterFallsBelow) {
  auto& places = boy->wearablesData.plasterHandler.places;
  engine::Transform* hair = boy->skinData.hairHandler.foreHair->transform();
  auto* face = Loose<Game::IOPlaster>(kPlaster);
  auto* sixth = Loose<Game::IOPlaster>(kPlaster, 1);
  ASSERT_TRUE(face && sixth);
  ASSERT_TRUE(ReleaseOver(face, Centre(places[4].area.get())));
  Frames(40);
  EXPECT_NEAR(hair->localScale().x, 0.0f, 1e-3f);
  face->SetParent(nullptr, nullptr);
  EXPECT_NEAR(hair->localScale().x, 1.0f, 1e-3f);
  ASSERT_TRUE(boy->wearablesData.Apply(face));

  for (int i = 0; i < 4; ++i) ASSERT_TRUE(boy->wearablesData.Apply(MakeItem<Game::IOPlaster>(kPlaster)));
  for (auto& p : places) EXPECT_NE(p.current.get(), nullptr);
  EXPECT_TRUE(boy->wearablesData.Apply(sixth)) << "the release still counts as taken";
  Frames(60);
  EXPECT_NE(sixth->Parent(), boy);
  EXPECT_LE(sixth->Bottom(), boy->Bottom());
}

TEST_F(CareItems, WhatIsWornIsStillWornAfterTheClinicIsLeftAndOpenedAgain) {
  DragOnto("BandAid", "Boy");
  ASSERT_TRUE(ReleaseOver(Loose(kPlaster), Centre(boy->wearablesData.plasterHandler.places[4].area.get())));
  ASSERT_TRUE(boy->wearablesData.Apply(Loose(kSalineBand)));
  ASSERT_TRUE(boy->wearablesData.Apply(Loose(kStethoscope)));
  Frames(30);

  LeaveToTown();
  Open("Clinic");
  boy = Boy();
  ASSERT_NE(boy, nullptr);
  Frames(30);
  Game::WearablesData& wear = boy->wearablesData;
  struct Worn {
    IOSimple* item;
    const char* guid;
  };
  for (const Worn& w : {Worn{wear.bandAidWearHandler.slots[0].current.get(), kBandAid},
                        Worn{wear.plasterHandler.places[4].current.get(), kPlaster},
                        Worn{wear.salineBandHandler.current.get(), kSalineBand},
                        Worn{wear.stethoscopeHandler.current.get(), kStethoscope}}) {
    SCOPED_TRACE(w.guid);
    ASSERT_NE(w.item, nullptr);
    EXPECT_EQ(w.item->PrefabGuid(), w.guid);
    EXPECT_EQ(w.item->Parent(), boy);
    EXPECT_EQ(w.item->HeldSystem(), Room());
  }
  EXPECT_EQ(wear.bandAidWearHandler.slots[1].current.get(), nullptr);
  // The restored face plaster is worn without hiding the hair, touched over
  // the face, and its own size again once it is pulled off.
  EXPECT_NEAR(boy->skinData.hairHandler.foreHair->transform()->localScale().x, 1.0f, 1e-3f);
  auto* face = dynamic_cast<Game::IOPlaster*>(wear.plasterHandler.places[4].current.get());
  ASSERT_NE(face, nullptr);
  auto* touch = dynamic_cast<engine::BoxCollider2D*>(face->TouchCollider());
  ASSERT_NE(touch, nullptr);
  EXPECT_NEAR(touch->size().x, wear.plasterHandler.places[4].area->size().x, 1e-4f);
  EXPECT_EQ(face->Renderer()->sprite(), face->facePlaster);
  face->SetParent(nullptr, nullptr);
  EXPECT_NEAR(touch->size().x, 0.3f, 1e-4f);
  // What the boy took is gone from the floor, not copied back onto it.
  int bandAids = 0;
  for (auto& [key, e] : Room()->iEntities)
    if (e && e->PrefabGuid() == kBandAid) ++bandAids;
  EXPECT_EQ(bandAids, 3);
}

TEST_F(CareItems, ANeckSlotKeepsTheSameAssetAndSetsTheOldOneAsideForANewOne) {
  Game::NeckWearHandler neck;
  neck.anchor = boy->wearablesData.stethoscopeHandler.anchor;
  neck.Init(boy);
  neck.ApplyNeckWear(kStethoscope);
  IOSimple* first = neck.current.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), boy);
  EXPECT_EQ(first->HeldSystem(), Room());
  EXPECT_NEAR(first->transform()->localPosition().y, 0.0f, 1e-4f);
  neck.ApplyNeckWear(kStethoscope);
  EXPECT_EQ(neck.current.get(), first);

  neck.ApplyNeckWear(kGlove);
  ASSERT_NE(neck.current.get(), nullptr);
  EXPECT_EQ(neck.current->PrefabGuid(), kGlove);
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  neck.ApplyNeckWear("ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(neck.current.get(), nullptr);
}

}  // namespace
