// The shipped adults in a real room: the lean while dragged, the state a
// drop gives them, what they wear and what they put down at their feet, the
// kinds they land on, their records across leaving and reopening the room,
// and the older position keys of the room's tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/IGarment.h"
#include "characters/palette/ISystemTab.h"
#include "foundation/assets/AssetLoader.h"
#include "objects/IOSimple.h"
#include "characters/wearables/wear/HeadWear.h"
#include "characters/PregnantCharacter.h"
#include "core/StateManager.h"
#include "core/surfaces/IEGroundSurface.h"
#include "core/samples/SampleObject.h"
#include "engine/core/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "objects/IOStack.h"
#include "creators/play/GameSystemHandler.h"

using engine::Vector3;
using Game::CharacterBehaviour;

namespace {

// Carries nothing but the garment interface, so a test can add it to an object that already has
// its own kind and collider. The pregnancy answer is a plain field, which lets one item be offered
// first as ordinary and then as pregnancy clothing without being rebuilt.
class Garment : public engine::Component, public Game::IGarment {
  ENGINE_COMPONENT(Garment)
 public:
  bool pregnancy = false;
  bool IsPregnancyCloth() const override { return pregnancy; }
};

// A garment that stacks (kind body wear).
class StackingGarment : public Game::IOStack {
  ENGINE_COMPONENT(StackingGarment)
 public:
  // The base Init runs first so that its own setup cannot overwrite the kind, and the character
  // kind is added to the release filter rather than put in place of it.
  void Init() override {
    IOStack::Init();
    id = Core::ID::BODY_WEAR;
    onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
  }
};

class AdultRoom : public CharacterRoomTest {
 protected:
  CharacterBehaviour* Adult(const char* guid, Vector3 at) {
    return dynamic_cast<CharacterBehaviour*>(PlaceCharacter(guid, at));
  }
  // A loose item of `kind` lying in the room.
  Core::SampleObject* Item(int kind, Vector3 at) {
    engine::SceneObject* o = engine::SceneObject::Create("Item" + std::to_string(kind));
    o->transform()->SetParent(room->transform(), false);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.4f});
    auto* item = o->AddComponent<Core::SampleObject>();
    item->kind = kind;
    item->filter = {Core::ID::GROUND, Core::ID::CHARACTER};
    item->SetISystem(room);
    return item;
  }
  // A live hat made from its packaged template, loose in the room.
  Game::IOSimple* Hat(Vector3 at) {
    auto* tpl = Game::AssetLoader::LoadAssetByPath<Game::IOSimple>("prefabs/wearables/Hat.json");
    if (!tpl) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), room->transform());
    copy->SetActive(true);
    auto* hat = copy->GetComponent<Game::IOSimple>();
    hat->SetISystem(room);
    hat->transform()->SetPosition(at);
    return hat;
  }
  // Euler angles come back as 0 to 360, so a small turn the other way reads as a large number.
  // Angles over 180 are moved down a full turn, which makes 355 into -5 and lets the tests compare
  // sizes with abs.
  static float HeadTurn(const CharacterBehaviour* c) {
    float z = c->headTransform->localRotation().eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  engine::Vector2 Centre(Core::IEntity* e) {
    const Vector3 c = e->MainCollider()->bounds().center;
    return {c.x, c.y};
  }
};

TEST_F(AdultRoom, DraggedSidewaysItLeansUpToItsLimitsAndSettlesBack) {
  CharacterBehaviour* girl = Adult(kGirl, {-6, -8, 0});
  ASSERT_NE(girl, nullptr);
  Seconds(0.5f);
  auto screen = [this](engine::Vector2 w) {
    const Vector3 s = room->Camera()->WorldToScreenPoint({w.x, w.y, 0});
    return engine::Vector2{s.x, s.y};
  };
  const engine::Vector2 from = Centre(girl);
  engine::Input::PointerDown(0, screen(from));
  Frames(1);
  float maxBody = 0, maxHead = 0;
  // Forty steps of 0.3 units, one frame each, give the lean time to build up to its limit. The
  // limits are asserted inside the loop, so a failure stops the test at the frame that broke them.
  for (int i = 1; i <= 40; ++i) {
    engine::Input::PointerMove(0, screen({from.x + i * 0.3f, from.y}));
    Frames(1);
    maxBody = std::max(maxBody, std::abs(girl->BodyTiltDegrees()));
    maxHead = std::max(maxHead, std::abs(HeadTurn(girl)));
    ASSERT_LE(std::abs(girl->BodyTiltDegrees()), CharacterBehaviour::tiltAngle + 1e-3f);
    ASSERT_LE(std::abs(HeadTurn(girl)), 5.6f + 1e-3f);
  }
  // The lower bounds are needed as well as the limits, because a character that did not lean at
  // all would pass the checks in the loop.
  EXPECT_GT(maxBody, 6.5f);
  EXPECT_GT(maxHead, 5.0f);
  // The head turns by 0.8 of the lean after this frame's decay.
  EXPECT_NEAR(maxHead / maxBody, 0.8f * (1 - CharacterBehaviour::tiltSpeed / 60.0f), 0.01f);
  // Held still, then let go: it settles.
  Frames(30);
  // Released where the last move ended, 40 * 0.3 = 12 units from the start, so letting go adds no
  // movement of its own.
  engine::Input::PointerUp(0, screen({from.x + 12, from.y}));
  Seconds(1.0f);
  EXPECT_LT(std::abs(girl->BodyTiltDegrees()), 0.05f);
  EXPECT_LT(std::abs(HeadTurn(girl)), 0.05f);
  EXPECT_EQ(StateOf(girl), "Stand");
}

// One drop: who is dragged, onto what, and the state and pose expected afterwards. The label
// becomes part of the test's name, so it must be unique and free of spaces and punctuation.
struct DropCase {
  const char* label;
  const char* adult;
  const char* where;  // "bed-right", "bed-left", "bed-upright", "chair", "floor"
  const char* state;
  const char* pose;   // "" for any
};

class AdultDrop : public AdultRoom, public ::testing::WithParamInterface<DropCase> {};

TEST_P(AdultDrop, ADragEndsInTheStateOfWhatTookIt) {
  const DropCase& c = GetParam();
  const std::string where = c.where;
  Game::IOChair* chair = MakeChair("Chair", kChairGuid, {-4, -7, 2});
  Game::IEBed* bed = MakeBed("Bed", kBedGuid, {4, -7, 2});
  // With both flags false the bed counts as left-facing, which is how the "bed-left" case is made.
  // The chair and floor cases leave it that way too, since they do not land on it.
  bed->rightOriented = where == "bed-right";
  bed->isVertical = where == "bed-upright";
  CharacterBehaviour* adult = Adult(c.adult, {-8, -8.5f, 0});
  ASSERT_NE(adult, nullptr);
  Seconds(0.5f);
  // Taken while the adult stands, because lying down changes the touch shape. The bed cases
  // compare against these values at the end to prove that getting up restores them.
  const engine::Vector2 size = adult->MainCollider()->size();
  const engine::Vector2 offset = adult->TouchCollider()->offset();
  engine::Vector2 to{0, -8.5f};
  if (where.rfind("bed", 0) == 0) to = Centre(bed);
  if (where == "chair") to = Centre(chair);
  Drag(Centre(adult), to);
  Seconds(0.5f);
  EXPECT_EQ(StateOf(adult), c.state);
  if (*c.pose) EXPECT_EQ(adult->CurrentCharacterState()->pose, c.pose);
  if (where.rfind("bed", 0) == 0) {
    EXPECT_EQ(adult->Parent(), bed);
    EXPECT_EQ(adult->CurrentBed.get(), bed);
    // Lying, the touch shape lies along the bed, toward the head end.
    if (where != "bed-upright") {
      auto* touch = dynamic_cast<engine::BoxCollider2D*>(adult->TouchCollider());
      ASSERT_NE(touch, nullptr);
      EXPECT_GT(touch->size().x, touch->size().y);
    }
    // Picked up again it stands with its former touch shape.
    Drag(Centre(adult), {-8, -8.5f});
    Seconds(0.5f);
    EXPECT_EQ(StateOf(adult), "Stand");
    EXPECT_EQ(adult->MainCollider()->size(), size);
    EXPECT_EQ(adult->TouchCollider()->offset(), offset);
  } else if (where == "chair") {
    EXPECT_EQ(adult->Parent(), chair);
  } else {
    EXPECT_EQ(adult->Parent(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, AdultDrop,
    ::testing::Values(DropCase{"GirlInRightBed", kGirl, "bed-right", "Sleep", "sleep-right"},
                      DropCase{"BoyInLeftBed", kBoy, "bed-left", "Sleep", "sleep-left"},
                      DropCase{"PregnantInUprightBed", kPregnant, "bed-upright", "Sleep", "sleep-vertical"},
                      DropCase{"BoyOnChair", kBoy, "chair", "Sit", ""},
                      DropCase{"GirlOnFloor", kGirl, "floor", "Stand", "idle"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdultRoom, InBedAHatIsRefusedAndFallsToItsFeet) {
  Game::IEBed* bed = MakeBed("Bed", kBedGuid, {4, -7, 2});
  // Placed at the bed's own position, the boy goes to sleep without a drag, which keeps the hat's
  // drag the only pointer input before the refusal.
  CharacterBehaviour* boy = Adult(kBoy, bed->transform()->position());
  ASSERT_NE(boy, nullptr);
  Seconds(0.5f);
  ASSERT_EQ(StateOf(boy), "Sleep");
  const float feet = boy->Bottom();
  Game::IOSimple* hat = Hat({-8, -8, 0});
  ASSERT_NE(hat, nullptr);
  Seconds(0.2f);
  // Held, the hat floats its elevation above the finger.
  Drag(Centre(hat), Centre(boy) - engine::Vector2{0, hat->elevationOffset});
  // The refusal is checked from three sides: the head slot does not hold the hat, the hat did not
  // become his child, and the log names him as what stopped it.
  EXPECT_NE(boy->wearablesData.headWearHandler.current.get(), hat);
  EXPECT_NE(hat->Parent(), boy);
  EXPECT_TRUE(log.Contains("obstructed By " + boy->GetName()));
  Seconds(1.5f);
  // Stopped by the sleeper, it is put down at its feet and the floor takes it.
  EXPECT_LT(hat->Bottom(), feet);

  // Standing, the same hat is put on (picked up by its head end, clear of the hat).
  Drag(Centre(boy) + engine::Vector2{1.0f, 0}, {-4, -8.5f});
  Seconds(0.5f);
  ASSERT_EQ(StateOf(boy), "Stand");
  // Offered directly instead of by a drag, so the point of release plays no part: the hat refused
  // in Sleep is accepted in Stand.
  EXPECT_TRUE(boy->OnHandleInteractee(hat));
  EXPECT_EQ(boy->wearablesData.headWearHandler.current.get(), hat);
}

TEST_F(AdultRoom, AGarmentLetGoOverAStandingAdultStacksOnTheGarmentLyingBelow) {
  CharacterBehaviour* girl = Adult(kGirl, {-2, -8.5f, 0});
  ASSERT_NE(girl, nullptr);
  Seconds(0.5f);
  auto garment = [this](const char* name, Vector3 at) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->SetParent(room->transform(), false);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.3f});
    auto* g = o->AddComponent<StackingGarment>();
    g->SetISystem(room);
    return g;
  };
  // Centred 0.2 below the girl's feet and directly under her, so a garment that falls past her
  // comes down on it.
  StackingGarment* lying = garment("Lying", {girl->Position().x, girl->Bottom() - 0.2f, 1});
  StackingGarment* shirt = garment("Shirt", {6, -8.5f, 0});
  Seconds(0.5f);
  ASSERT_EQ(lying->Parent(), nullptr);
  // Subtracting elevationOffset puts the held garment itself, not the finger, 0.5 above the girl's
  // centre, so it is let go over her body and well away from the one at her feet.
  Drag(Centre(shirt), Centre(girl) + engine::Vector2{0, 0.5f - shirt->elevationOffset});
  Seconds(0.5f);
  EXPECT_EQ(shirt->Parent(), lying);
  EXPECT_EQ(lying->GetStackedChild(), shirt);
  EXPECT_TRUE(shirt->IsStacked());
}

struct StopCase {
  const char* label;
  int kind;
  float aboveFeet;  // where the item's bottom is let go, relative to the feet
  bool stopped;
};

class StandingAdultStops : public AdultRoom, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StandingAdultStops, WhatItStopsFallsToJustBelowItsFeet) {
  const StopCase& c = GetParam();
  CharacterBehaviour* girl = Adult(kGirl, {-2, -8.5f, 0});
  ASSERT_NE(girl, nullptr);
  Seconds(0.5f);
  const float feet = girl->Bottom();
  Core::SampleObject* item = Item(c.kind, {-2, 0, 0});
  // The item is created at y 0, then moved so that its bottom edge, not its centre, is at the
  // wanted height. For aboveFeet 1.5 the edge starts 1.5 over the feet, whatever the collider's
  // height.
  item->SetPosition(item->PositionAfterSettingBottom(feet + c.aboveFeet));
  const float before = item->Bottom();
  EXPECT_EQ(girl->OnObstructInteractee(item), c.stopped);
  Seconds(1.5f);
  // A stopped item ends 0.1 below the feet, so the one let go at 1.5 comes down 1.6 in all. One
  // that is not stopped must not have moved: the toy at -0.3 is already under the feet and stays
  // there.
  EXPECT_NEAR(item->Bottom(), c.stopped ? feet - 0.1f : before, 1e-3f);
  // Taps go on to what lies behind.
  EXPECT_FALSE(girl->OnTap({-2, -7}, 0));
}

INSTANTIATE_TEST_SUITE_P(Items, StandingAdultStops,
                         ::testing::Values(StopCase{"ToyAtChest", Core::ID::SIMPLE, 1.5f, true},
                                           StopCase{"ToyBelowFeet", Core::ID::SIMPLE, -0.3f, false},
                                           StopCase{"ToyCar", Core::ID::TOYCAR, 1.5f, false},
                                           StopCase{"AnotherAdult", Core::ID::CHARACTER, 1.5f, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdultRoom, ThePregnantOneWearsOnlyPregnancyClothsAndUnknownKindsAreLeftToTheRoom) {
  CharacterBehaviour* girl = Adult(kGirl, {-5, -8, 0});
  auto* mum = dynamic_cast<Game::PregnantCharacter*>(Adult(kPregnant, {5, -8, 0}));
  ASSERT_TRUE(girl && mum);
  EXPECT_FALSE(girl->OnHandleInteractee(Item(Core::ID::SIMPLE, {0, -8, 0})));
  Core::SampleObject* dress = Item(Core::ID::BODY_WEAR, {0, -8, 0});
  // Added to the dress as a second component, so the same object answers for its kind through
  // SampleObject and for pregnancy through this. The other body wear offered below has no such
  // component and is refused as well.
  Garment* cloth = dress->gameObject()->AddComponent<Garment>();
  EXPECT_FALSE(mum->OnHandleInteractee(dress));
  EXPECT_FALSE(mum->OnHandleInteractee(Item(Core::ID::BODY_WEAR, {0, -8, 0})));
  cloth->pregnancy = true;
  // A pregnancy cloth passes her own rule and goes on to the wear record.
  EXPECT_EQ(mum->OnHandleInteractee(dress), girl->OnHandleInteractee(dress));
}

TEST_F(AdultRoom, ReleaseFilterIsExactlyTheTwentyLandingKinds) {
  for (const char* guid : {kBoy, kGirl, kPregnant}) {
    SCOPED_TRACE(guid);
    CharacterBehaviour* adult = Adult(guid, {0, -8, 0});
    ASSERT_NE(adult, nullptr);
    std::vector<int> expected = {1001, 2, 1, 9, 6, 5, 22, 21, 15, 39, 14, 10, 38, 3, 41, 8002, 12, 94, 95, 98};
    // The kinds are compared element by element, so the list is put in ascending order first. The
    // match is exact for the boy, the girl and the pregnant one alike, so adding or removing a
    // landing kind in the adults means changing this list.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(adult->onReleaseFilter.interactors(), expected);
    EXPECT_EQ(adult->id, Core::ID::CHARACTER);
    EXPECT_EQ(adult->stateManager->StateNames(),
              (std::vector<std::string>{"Stand", "Sit", "BathtubSit", "Sleep", "Trampoline"}));
  }
}

TEST_F(AdultRoom, AnUnknownStateNameKeepsTheCurrentState) {
  Game::IEBed* bed = MakeBed("Bed", kBedGuid, {4, -7, 2});
  // Starting from Sleep matters: had the girl been standing, a fallback to Stand for an unknown
  // name would look the same as keeping the state.
  CharacterBehaviour* girl = Adult(kGirl, bed->transform()->position());
  Seconds(0.5f);
  ASSERT_EQ(StateOf(girl), "Sleep");
  Core::IState* before = girl->CurrentStateComponent();
  girl->ChangeStateTo("Flying");
  EXPECT_EQ(StateOf(girl), "Sleep");
  EXPECT_EQ(girl->CurrentStateComponent(), before);
  EXPECT_TRUE(log.Contains("has no state \"Flying\""));
}

TEST_F(AdultRoom, WithoutACurrentStateItsSceneStateIsItsNameAndRestoringLeavesItStanding) {
  CharacterBehaviour* girl = Adult(kGirl, {-3, -8, 0});
  Seconds(0.5f);
  // Cleared by hand to reach the branch that has no state to ask. The record must still come out
  // well formed, with her own name where the state's name would be.
  girl->stateManager->currentState = nullptr;
  const nlohmann::json record = girl->GetSceneStateData();
  EXPECT_EQ(record["CharacterState"], (nlohmann::json{{"name", girl->GetName()}}));
  // The record asks for a seat, but with no current state only its position can take effect: she
  // moves from x -3 to 2, the log says why, and half a second later she is still not seated.
  girl->SetSceneStateData({{"pos", {2, -8, 0}}, {"CharacterState", {{"name", "Sit"}, {"chair", kChairGuid}}}});
  EXPECT_NEAR(girl->Position().x, 2, 1e-4f);
  EXPECT_TRUE(log.Contains("has no current state"));
  Seconds(0.5f);
  EXPECT_FALSE(girl->IsSeatedOrInBed());
}

TEST_F(AdultRoom, ASeatedAdultIsSavedOnLeavingAndSeatedAgainOnReopening) {
  Game::IOChair* chair = MakeChair("Chair", kChairGuid, {-3, -7, 2});
  CharacterBehaviour* boy = Adult(kBoy, {6, -8.5f, 0});
  ASSERT_NE(boy, nullptr);
  Seconds(0.5f);
  Drag(Centre(boy), Centre(chair));
  Seconds(0.5f);
  ASSERT_EQ(boy->Parent(), chair);
  ASSERT_EQ(StateOf(boy), "Sit");
  LeaveRoom();

  const nlohmann::json records =
      Game::StorageManager::ReadJsonNow(Game::CharacterDatabase::CHARACTER_DATA_FILE, nlohmann::json());
  const nlohmann::json& record = records[kBoy];
  // The keys are collected into a set so that the comparison is exact and ignores order. A field
  // added to the record or dropped from it fails here.
  std::set<std::string> keys;
  for (auto it = record.begin(); it != record.end(); ++it) keys.insert(it.key());
  EXPECT_EQ(keys, (std::set<std::string>{"name", "path", "guid", "pos", "rot", "parts", "wearables", "skin", "thoughtBehaviour"}));
  EXPECT_EQ(record["guid"], kBoy);
  EXPECT_EQ(record["path"], "prefabs/characters/adults/Boy.json");
  EXPECT_EQ(record["name"], "Adults/Boy");
  EXPECT_EQ(record["rot"].size(), 4u);
  EXPECT_TRUE(record["parts"].is_object());
  // Two files are involved: the character's own record holds looks and position, while the room's
  // tab, under the scene id, holds the state. The seat is stored there by the chair's guid, which
  // still has a meaning after the chair object is gone.
  const nlohmann::json tabs = Game::StorageManager::ReadJsonNow(Game::ISystemTab::SYSTEM_TABS_FILE, nlohmann::json());
  EXPECT_EQ(tabs[kSceneId]["characters"][kBoy]["CharacterState"],
            (nlohmann::json{{"name", "Sit"}, {"chair", kChairGuid}}));

  OpenRoom();
  // The new chair needs the same guid, because that is the link the saved state carries. It is
  // made after OpenRoom, and the 0.7 s wait gives the boy time to be seated on it.
  chair = MakeChair("Chair", kChairGuid, {-3, -7, 2});
  Seconds(0.7f);
  auto* again = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Parent(), chair);
  EXPECT_EQ(StateOf(again), "Sit");
}

TEST_F(AdultRoom, AnAdultStandingOnASurfaceIsPutBackOnItAfterReopening) {
  constexpr const char* kStageGuid = "3fa04b5c6d7e8f90a1b2c3d4e5f60718";
  auto makeStage = [this] {
    engine::SceneObject* o = engine::SceneObject::Create("Stage");
    o->transform()->SetParent(room->transform(), false);
    o->transform()->SetPosition({3, -6.5f, 3});
    o->AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.6f});
    auto* stage = o->AddComponent<Core::IEGroundSurface>();
    stage->prefabGuid = kStageGuid;
    stage->handleCharacter = true;
    stage->SetISystem(room);
    return stage;
  };
  Core::IEGroundSurface* stage = makeStage();
  // Feet just above the stage top.
  CharacterBehaviour* girl = Adult(kGirl, stage->transform()->position() + Vector3{0, 1.3f, 0});
  ASSERT_NE(girl, nullptr);
  Seconds(0.5f);
  ASSERT_EQ(girl->Parent(), stage);
  const nlohmann::json record = girl->CurrentStateComponent()->ToJSON();
  EXPECT_EQ(record, (nlohmann::json{{"name", "Stand"}, {"stand", kStageGuid}}));
  LeaveRoom();

  OpenRoom();
  stage = makeStage();
  Seconds(0.7f);
  Game::PaletteObject* again = Placed(kGirl);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Parent(), stage);
  EXPECT_EQ(StateOf(again), "Stand");
}

TEST_F(AdultRoom, CustomisedRecordKeepsOneGuidAndReadsTheCreatorsHeight) {
  CharacterBehaviour* girl = Adult(kGirl, {0, -8, 0});
  ASSERT_NE(girl, nullptr);
  const Game::CustomizableData first = girl->GetCustomizableData();
  EXPECT_EQ(first.guid, kGirl);
  // The path is the class name, a slash and 36 more characters. Asking again must return the same
  // path, since a second one would cut her off from what was stored under the first.
  ASSERT_EQ(first.path.size(), std::string("CharacterBehaviour/").size() + 36);
  EXPECT_EQ(first.path.rfind("CharacterBehaviour/", 0), 0u);
  EXPECT_EQ(first.node["isLocked"], false);
  EXPECT_EQ(first.node["MannequinGuid"], "");
  EXPECT_EQ(girl->GetCustomizableData().path, first.path);
  EXPECT_EQ(girl->PreferredGuid(), first.path);
  // The record's "guid" stays the asset's.
  EXPECT_EQ(girl->ToJSON(nullptr)["guid"], kGirl);

  girl->SetCustomizableData(first.path, {{"CharacterHeight", 0.875}, {"MannequinGuid", "m1"}});
  EXPECT_FLOAT_EQ(girl->characterHeight, 0.875f);
  EXPECT_FLOAT_EQ(girl->animator->transform()->localScale().y, 0.875f);
  EXPECT_EQ(girl->_mannequinGuid, "m1");
  girl->SetCustomizableData(first.path, {{"CharacterHeight", "tall"}});
  EXPECT_FLOAT_EQ(girl->characterHeight, 0.875f);
  EXPECT_TRUE(log.Contains("unreadable \"CharacterHeight\""));

  // A height the creator cannot make becomes the nearest it can; one past
  // any float is unreadable, and the height stays.
  const struct {
    nlohmann::json stored;
    float height;
  } heights[] = {{1000, 1.0f}, {3.4e38, 1.0f}, {"3.4e38", 1.0f}, {-5, 0.8f}, {0, 0.8f}, {1e300, 0.8f}, {0.9, 0.9f}};
  // The rows run in order on one girl, so a rejected row expects the height of the row before it:
  // 1e300 does not fit a float, and 0.8 is what the 0 before it left behind. The readable heights
  // are held between 0.8 and 1.0, so 1000 gives 1.0, -5 gives 0.8 and 0.9 passes unchanged.
  for (const auto& h : heights) {
    SCOPED_TRACE(h.stored.dump());
    girl->SetCustomizableData(first.path, {{"CharacterHeight", h.stored}});
    EXPECT_FLOAT_EQ(girl->characterHeight, h.height);
    EXPECT_FLOAT_EQ(girl->animator->transform()->localScale().y, h.height);
  }
}

struct LegacyCase {
  const char* label;
  nlohmann::json x;  // "pos_x" as written in the tab
  bool placed;       // at x = 1.5
};

class LegacyPosition : public AdultRoom, public ::testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyPosition, OlderPositionKeysPlaceAlikeAndBadTextIsLoggedAndSkipped) {
  const LegacyCase& c = GetParam();
  nlohmann::json state = {{"pos_x", c.x}, {"pos_y", "-8"}, {"pos_z", 0}};
  nlohmann::json tabs = nlohmann::json::object();
  tabs[kSceneId]["characters"][kGirl] = state;
  // Written to disk before OpenRoom, because opening the room is what places the girl from it.
  ASSERT_TRUE(Game::StorageManager::Write(Game::ISystemTab::SYSTEM_TABS_FILE, tabs.dump()));
  OpenRoom();
  Game::PaletteObject* girl = Placed(kGirl);
  ASSERT_NE(girl, nullptr);
  if (c.placed) {
    // Checked straight after opening, before time passes, so that a fall to the floor cannot shift
    // y.
    EXPECT_NEAR(girl->Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(girl->Position().y, -8.0f, 1e-5f);
  } else {
    // An unusable x does not cost the girl her place in the room: she is still there, only not at
    // 1.5, and the log names the keys.
    EXPECT_NE(girl->Position().x, 1.5f);
    EXPECT_TRUE(log.Contains("no usable \"pos\" or \"pos_x\""));
  }
  Seconds(0.5f);
  EXPECT_EQ(StateOf(girl), "Stand");
}

// Surrounding spaces, a plus sign and an extra pair of quotes around the number are accepted. A
// comma as the decimal point is not, so "1,5" is refused rather than read as 1.
INSTANTIATE_TEST_SUITE_P(Keys, LegacyPosition,
                         ::testing::Values(LegacyCase{"Number", 1.5, true}, LegacyCase{"Text", "1.5", true},
                                           LegacyCase{"QuotedText", "\"1.5\"", true},
                                           LegacyCase{"Spaced", " +1.5 ", true},
                                           LegacyCase{"Comma", "1,5", false}, LegacyCase{"Word", "left", false},
                                           LegacyCase{"Empty", "", false}, LegacyCase{"Null", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
