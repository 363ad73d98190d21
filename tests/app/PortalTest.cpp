// Characters travelling between the hospital lobby and the ward through the
// rooms' portals, in the real game: carried into the lobby's portal by a
// finger, out of the ward's portal after the button, kept in the ward's tab
// across a restart, and the history a trip leaves behind.
#include <gtest/gtest.h>

#include <map>

#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "PaletteDrag.h"
#include "foundation/GameManager.h"
#include "foundation/ITownMap.h"
#include "foundation/SceneBuilder.h"
#include "foundation/storage/StorageManager.h"
#include "characters/PaletteObject.h"
#include "characters/palette/ISystemTab.h"
#include "LooseItem.h"
#include "characters/BabyCharacter.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/NewBornCharacter.h"
#include "characters/palette/IOLift.h"
#include "characters/palette/Portal.h"
#include "core/IOScrollingObject.h"
#include "objects/IOChair.h"
#include "core/InteractiveSystem.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "ShippedGuids.h"

namespace {

using nlohmann::json;
// The ids carry the "premade_rooms/" prefix and LoadScene takes the bare scene name. The same ids
// are the keys of the rooms' tabs, both for GetSystemTab and in the saved SystemTabs.json.
constexpr const char* kLobby = "premade_rooms/GroundFloor";
constexpr const char* kWard = "premade_rooms/FirstFloor";

// The helpers go through Room() on each call instead of keeping a room or portal, so one helper
// serves both the lobby and the ward. Pointers taken before a scene change belong to the room that
// was left, so the tests look characters up again by guid after each trip.
class PortalTest : public AppShellTest {
 protected:
  // Loads the room directly by its config instead of tapping through the town map. An ASSERT in a
  // helper like this one leaves only the helper, so the test that called it still runs on.
  void Open(const std::string& scene, const std::string& sceneId) {
    Game::GameManager::LoadScene(scene, {{"sceneId", sceneId},
                                         {"slotID", "premade_rooms/"},
                                         {"playMode", true},
                                         {"townName", "Hospital"},
                                         {"worldName", scene},
                                         {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene(scene));
    Seconds(1.0);
  }
  // Plays quitting and starting again within one process: the world is reset but dataDir stays the
  // same, so the files saved before are there for the next boot. The directory is set before the
  // preferences are reloaded and the town map boots.
  void Restart() {
    engine::World::Get().Reset();
    engine::Paths::SetDataDir(dataDir);
    engine::PlayerPrefs::Reload();
    BootToTownMap();
  }
  Game::GameSystemHandler* Play() const { return Room()->Handler<Game::GameSystemHandler>(); }
  // The room's plain portal (the lift is a portal too).
  Game::Portal* RoomPortal() const {
    // A search by type also yields derived classes, so the lift has to be sorted out by the cast.
    // The first other portal is returned, or null if the room has none.
    for (Game::Portal* p : Room()->GetComponentsInChildren<Game::Portal>())
      if (!dynamic_cast<Game::IOLift*>(p)) return p;
    return nullptr;
  }
  static Game::CharacterHand* RightHandOf(Game::CharacterBehaviour* adult) {
    // The owner check matters because a held character is parented to the hand. The search through
    // the adult's children can therefore also reach a hand that belongs to whoever is being
    // carried.
    for (Game::CharacterHand* h : adult->GetComponentsInChildren<Game::CharacterHand>(true))
      if (h->Character() == adult && !h->IsLeftHand()) return h;
    return nullptr;
  }
  engine::Vector2 Screen(engine::Vector3 world) const { return testing_support::ScreenOf(Room(), {world.x, world.y}); }

  // A finger carries the object by its body (or by `grip`) and lets go at `to`.
  void Carry(Core::IObject* o, engine::Vector3 to, engine::Collider2D* grip = nullptr) {
    // The finger starts at the middle of the gripped collider and ends at `to`, so `to` is the
    // place of the grip and not of the object. A caller that grips away from the body's centre has
    // to add that offset itself.
    const engine::Vector3 at = (grip ? grip : o->MainCollider())->bounds().center;
    engine::Input::PointerDown(0, Screen(at));
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
      // Step i puts the finger i/20 of the way, one frame apart: at 5 it has gone a quarter of the
      // distance, at 20 it is over the target.
      engine::Input::PointerMove(0, Screen(at + (to - at) * (i / 20.0f)));
      Frames(1);
    }
    // The finger rests over the target before it is lifted, so the release is not part of the
    // movement.
    Frames(60);
    engine::Input::PointerUp(0, Screen(to));
    Frames(1);
    // Gives the drop time to play out, as callers look at the parent or the lift's places straight
    // after Carry.
    Seconds(0.5);
  }
  // The lobby has two floors: 0 the lift's, 1 the portal's.
  void ShowFloor(int index) {
    // Has to come before a Carry or a tap on that floor, because the pointer works in screen
    // positions of what the camera shows.
    Room()->scrollingListner->SetMultilevelIndex(index, true);
    Frames(2);
  }
  // The three adults of the lobby carried into its portal.
  void CarryAllIntoThePortal() {
    ShowFloor(1);
    Game::Portal* portal = RoomPortal();
    ASSERT_NE(portal, nullptr);
    for (const char* guid : {kSurgeon, kCarer, kVisitor}) {
      SCOPED_TRACE(guid);
      Game::PaletteObject* o = Placed(guid);
      ASSERT_NE(o, nullptr);
      Carry(o, portal->Position() + engine::Vector3{0, 0.5f, 0});
      // Being taken in shows as the portal becoming the parent. A character that is refused is
      // reported under its guid, and the others are still tried.
      EXPECT_EQ(o->Parent(), portal);
    }
  }
  // The scene given here is only the expected arrival; where the trip goes is decided by the
  // portal of the current room.
  void TravelTo(const std::string& scene) {
    TapObject("PortalButton");
    ASSERT_TRUE(WaitScene(scene));
    Seconds(1.0);
  }
  // Reads the saved file and not the live tabs, so the tests call it after going back to the town
  // map.
  static json Tabs() { return Game::StorageManager::ReadJsonNow("SystemTabs.json", nullptr); }
};

// Follows the three through four stages: standing in the ward's portal, saved on leaving, standing
// in the ward after a restart, and absent from the lobby when it is opened again.
TEST_F(PortalTest, ThreeTravellersAllComeOutInTheWardAndStandInItsTabAfterARestart) {
  BootToTownMap();
  Open("GroundFloor", kLobby);
  CarryAllIntoThePortal();
  TravelTo("FirstFloor");

  Game::Portal* portal = RoomPortal();
  ASSERT_NE(portal, nullptr);
  auto wardTab = Game::ISystemTab::GetSystemTab(kWard);
  auto portalTab = Game::ISystemTab::GetSystemTab(Game::ISystemTab::PORTAL_KEY);
  for (const char* guid : {kSurgeon, kCarer, kVisitor}) {
    SCOPED_TRACE(guid);
    Game::PaletteObject* o = Placed(guid);
    ASSERT_NE(o, nullptr);
    // On arrival the travellers are still children of the ward's portal, yet their records have
    // already moved from the portal's tab to the ward's.
    EXPECT_EQ(o->Parent(), portal);
    EXPECT_TRUE(o->gameObject()->activeInHierarchy());
    EXPECT_TRUE(wardTab->Contains(guid));
    EXPECT_FALSE(portalTab->Contains(guid));
  }
  // Each traveller is listed once, beside the ward's own people.
  for (const char* guid : {kSurgeon, kCarer, kVisitor, kPorter, kBaby, kNewBorn}) {
    int listed = 0;
    // The list can hold empty references, hence the test of ref first. Each match adds one, so 0
    // means the character is missing and 2 that it was entered twice.
    for (auto& ref : Play()->paletteObjects) listed += ref && ref->PreferredGuid() == guid;
    EXPECT_EQ(listed, 1) << guid;
  }

  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  json tabs = Tabs();
  for (const char* guid : {kSurgeon, kCarer, kVisitor}) {
    // On a json that is not const, operator[] adds a missing key as null, and contains() is false
    // on null. A tab that is absent from the file therefore fails this line and passes the two
    // below.
    EXPECT_TRUE(tabs[kWard]["characters"].contains(guid)) << guid;
    EXPECT_FALSE(tabs[kLobby]["characters"].contains(guid)) << guid;
    EXPECT_FALSE(tabs["Portal"]["characters"].contains(guid)) << guid;
  }

  Restart();
  Open("FirstFloor", kWard);
  for (const char* guid : {kSurgeon, kCarer, kVisitor}) {
    SCOPED_TRACE(guid);
    Game::PaletteObject* o = Placed(guid);
    ASSERT_NE(o, nullptr);
    // After the restart they are no longer riders of the portal but stand in the room by
    // themselves.
    EXPECT_EQ(o->CurrentStateName(), "Stand");
    EXPECT_LT(o->Position().x, -6.0f);
  }
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  Open("GroundFloor", kLobby);
  for (const char* guid : {kSurgeon, kCarer, kVisitor}) EXPECT_EQ(Placed(guid), nullptr) << guid;
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  // Nobody stands in two rooms, and the ward keeps its own three too.
  tabs = Tabs();
  // Maps each guid to the first tab that lists it. A guid found in a second tab is not
  // overwritten: emplace hands back the old entry with fresh false, so the message can name both
  // tabs.
  std::map<std::string, std::string> roomOf;
  // All saved tabs are walked, not only the two rooms. Here tab is const, so operator[] cannot add
  // a key, and each tab has to have its "characters".
  for (const auto& [key, tab] : tabs.items())
    for (const auto& [guid, state] : tab["characters"].items()) {
      auto [it, fresh] = roomOf.emplace(guid, key);
      EXPECT_TRUE(fresh) << guid << " in " << it->second << " and " << key;
    }
  // A guid that no tab lists gives an empty string here, which differs from the ward's key and
  // fails.
  for (const char* guid : {kSurgeon, kCarer, kVisitor, kPorter, kBaby, kNewBorn}) EXPECT_EQ(roomOf[guid], kWard) << guid;
}

// Goes to the ward and back, checking the config after each trip, then presses back until the home
// screen to see what the trips left in the history.
TEST_F(PortalTest, ATripLeavesTheTownMapAndHomeBelowTheRoomAndPrefixesTheTargetOnce) {
  BootToTownMap();
  Open("GroundFloor", kLobby);
  ShowFloor(1);
  // A second press while the first trip loads is dropped.
  TapObject("PortalButton");
  // Called directly instead of tapping again, so the second request arrives while the first is
  // still loading.
  RoomPortal()->OpenRandomScene();
  ASSERT_TRUE(WaitScene("FirstFloor"));
  Seconds(1.0);
  // The target is the slot's prefix plus the portal's bare scene name. Prefixed twice it would
  // read "premade_rooms/premade_rooms/FirstFloor".
  EXPECT_EQ(builder()->currentConfigData["sceneId"], kWard);
  EXPECT_EQ(builder()->currentConfigData["slotID"], "premade_rooms/");
  EXPECT_EQ(builder()->currentConfigData["worldName"], "FirstFloor");
  EXPECT_EQ(builder()->currentConfigData["townName"], "Hospital");
  EXPECT_EQ(EventTexts("Scene_Opened").back(), "FirstFloor_PR");

  // And back again through the ward's portal: still one prefix.
  TravelTo("GroundFloor");
  EXPECT_EQ(builder()->currentConfigData["sceneId"], kLobby);
  // The portal itself keeps the bare name; the prefix appears only in the config.
  EXPECT_EQ(RoomPortal()->sceneID, "FirstFloor");
  // Two trips have been made by now, yet the backs below lead straight to the town map and home: a
  // trip does not add a room to go back through.
  EXPECT_EQ(gm()->HistoryCount(), 3);

  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  // The town map comes back zoomed in: back zooms it out, then goes home.
  Back();
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
  EXPECT_FALSE(gm()->TownMap()->IsEnteredPlayMode());
  Back();
  ASSERT_TRUE(WaitScene("HomeScreen"));
}

// The toddler is never put into the portal himself. He travels because the adult holding him does,
// so both the holding and the room's ownership must survive the trip.
TEST_F(PortalTest, AToddlerCarriedThroughThePortalArrivesInTheSameAdultsHand) {
  BootToTownMap();
  Open("FirstFloor", kWard);
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Placed(kPorter));
  auto* toddler = dynamic_cast<Game::BabyCharacter*>(Placed(kBaby));
  ASSERT_TRUE(boy && toddler);
  // Hands the toddler over by calling his drop handler with the hand, without a drag; true means
  // the hand took him.
  ASSERT_TRUE(toddler->OnHandleInteractor(RightHandOf(boy)));
  Frames(30);
  ASSERT_EQ(toddler->Parent(), RightHandOf(boy));
  // The portal in the middle of the view, so that no edge scrolls it away.
  Room()->scrollingListner->ChangeCameraPosition(RoomPortal()->Position().x);
  Seconds(1.0);
  // Taken by the head: the toddler covers his body.
  const engine::Vector3 lift = boy->headCollider->bounds().center - boy->MainCollider()->bounds().center;
  // The finger holds the head, so the target is raised by the distance from body to head. If the
  // head is 2 above the body's centre, the finger stops 2.5 above the portal and the body's centre
  // 0.5 above it.
  Carry(boy, RoomPortal()->Position() + engine::Vector3{0, 0.5f, 0} + lift, boy->headCollider.get());
  ASSERT_EQ(boy->Parent(), RoomPortal());
  // Checked before leaving, so that a toddler lost on the way into the portal is not taken for one
  // lost on the trip.
  ASSERT_EQ(toddler->Parent(), RightHandOf(boy));
  TravelTo("GroundFloor");
  Seconds(1.0);

  boy = dynamic_cast<Game::CharacterBehaviour*>(Placed(kPorter));
  toddler = dynamic_cast<Game::BabyCharacter*>(Placed(kBaby));
  ASSERT_TRUE(boy && toddler);
  EXPECT_EQ(boy->Parent(), RoomPortal());
  EXPECT_EQ(toddler->Parent(), RightHandOf(boy));
  EXPECT_EQ(toddler->CurrentStateName(), "CharacterHand");
  // Both belong to the lobby now, and stay so after leaving it.
  auto lobbyTab = Game::ISystemTab::GetSystemTab(kLobby);
  EXPECT_TRUE(lobbyTab->Contains(kPorter));
  EXPECT_TRUE(lobbyTab->Contains(kBaby));
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  json tabs = Tabs();
  // The toddler's saved state names his holder by guid, which ties him to the same adult in the
  // file.
  EXPECT_EQ(tabs[kLobby]["characters"][kBaby]["CharacterState"]["character"], kPorter);
  EXPECT_FALSE(tabs["Portal"]["characters"].contains(kBaby));
  EXPECT_FALSE(tabs[kWard]["characters"].contains(kBaby));
}

// --- the lift -------------------------------------------------------------------

class LiftTest : public PortalTest {
 protected:
  Game::IOLift* Lift() const { return Room()->GetComponentInChildren<Game::IOLift>(); }
  std::vector<Core::IObject*> OfKind(int kind) const {
    std::vector<Core::IObject*> out;
    // The registry can hold null entries, and inactive objects are left out. The order is the
    // registry's own, so callers may only rely on the entries being distinct.
    for (const auto& [key, o] : Room()->iObjects)
      if (o && o->id == kind && o->gameObject()->activeInHierarchy()) out.push_back(o);
    return out;
  }
  static Game::IOChair* SeatOf(Core::IObject* wheelChair) {
    // Passes null through, so an empty wheelchair place gives a null seat instead of a crash.
    return wheelChair ? wheelChair->GetComponentInChildren<Game::IOChair>() : nullptr;
  }
  void OpenLiftFloor() {
    BootToTownMap();
    Open("GroundFloor", kLobby);
    ShowFloor(0);
    ASSERT_NE(Lift(), nullptr);
  }
};

TEST_F(LiftTest, RefusesASixthRiderAndKeepsAPlaceForEachRiderOfOneTemplate) {
  OpenLiftFloor();
  Game::IOLift* lift = Lift();
  std::vector<Game::CharacterBehaviour*> riders;
  for (int i = 0; i < 6; ++i) {
    // The six start 0.8 apart, from 2 left of the lift to 2 right of it, all built from the same
    // template guid.
    auto* rider = MakeLooseItem<Game::CharacterBehaviour>(Room(), kSurgeon, {lift->Position().x - 2 + i * 0.8f, -16, 8});
    ASSERT_NE(rider, nullptr);
    // Each rider gets a guid of its own, the only thing that tells these copies of one template
    // apart.
    rider->SetCustomizedGuid("CharacterBehaviour/rider" + std::to_string(i));
    riders.push_back(rider);
  }
  Frames(2);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(lift->OnHandleInteractee(riders[i])) << i;
  EXPECT_FALSE(lift->OnHandleInteractee(riders[5]));
  EXPECT_EQ(lift->Characters.size(), 5u);
  Frames(30);
  const json record = Game::ISystemTab::GetSystemTab(Game::ISystemTab::LIFT_KEY)->portalObj;
  ASSERT_TRUE(record.contains("CharacterLocalPos"));
  // Five riders must leave five positions; a record kept by template would have only one.
  EXPECT_EQ(record["CharacterLocalPos"].size(), 5u);
  EXPECT_TRUE(record["children"].is_array());
}

TEST_F(LiftTest, CarriesARiderAStretcherAndTwoSeatedAdultsUpAndOpensHalfASecondAfterArriving) {
  OpenLiftFloor();
  Game::IOLift* lift = Lift();
  const engine::Vector3 car = lift->Position();
  std::vector<Core::IObject*> chairs = OfKind(Core::ID::WHEELCHAIR);
  std::vector<Core::IObject*> stretchers = OfKind(Core::ID::STRETCHER);
  ASSERT_EQ(chairs.size(), 2u);
  ASSERT_EQ(stretchers.size(), 1u);
  Carry(stretchers[0], car + engine::Vector3{-1.2f, -1.2f, 0});
  Carry(chairs[0], car + engine::Vector3{1.0f, -1.0f, 0});
  Carry(chairs[1], car + engine::Vector3{2.2f, -1.0f, 0});
  // The wheelchair places fill in the order of arrival: the chair dropped first takes the first
  // place, the next one the second.
  EXPECT_EQ(lift->_stretcher.get(), stretchers[0]);
  EXPECT_EQ(lift->_wheelChair1.get(), chairs[0]);
  EXPECT_EQ(lift->_wheelChair2.get(), chairs[1]);

  // The adults come down to the lift's floor; two sit, one stands in the car.
  Game::PaletteObject* boy = Placed(kSurgeon);
  Game::PaletteObject* girl = Placed(kCarer);
  Game::PaletteObject* mum = Placed(kVisitor);
  ASSERT_TRUE(boy && girl && mum);
  float x = 4;
  for (Game::PaletteObject* o : {boy, girl, mum}) {
    o->SetPosition({x, -18, 8.5f});
    x += 1.6f;
  }
  Frames(10);
  auto* girlAdult = dynamic_cast<Game::CharacterBehaviour*>(girl);
  auto* mumAdult = dynamic_cast<Game::CharacterBehaviour*>(mum);
  // Let go over the seats.
  ASSERT_TRUE(girlAdult->OnHandleInteractor(SeatOf(chairs[0])));
  ASSERT_TRUE(mumAdult->OnHandleInteractor(SeatOf(chairs[1])));
  Carry(boy, car + engine::Vector3{-0.5f, 0, 0});
  Seconds(1.0);
  ASSERT_EQ(girl->CurrentStateName(), "Sit");
  ASSERT_EQ(mum->CurrentStateName(), "Sit");
  // Only the standing adult counts as a passenger; the seated two travel with their wheelchairs.
  ASSERT_EQ(lift->Characters.size(), 1u);
  // Kept relative to the car, so it can be compared in the ward, wherever the lift stands there.
  const engine::Vector3 boyInCar = boy->transform()->localPosition();

  TapObject("LiftButton");
  EXPECT_FALSE(lift->DoorsOpen());
  ASSERT_TRUE(WaitScene("FirstFloor"));
  // The scene can be active while loading still runs, so the door's delay is timed from the end of
  // loading.
  ASSERT_TRUE(RunUntil([] { return !Game::SceneBuilder::IsSceneLoading(); }));
  Game::IOLift* ward = Lift();
  ASSERT_NE(ward, nullptr);
  EXPECT_FALSE(ward->DoorsOpen());
  // The two waits bracket the half second: still shut at 0.35 s, open by 0.65 s.
  Seconds(0.35);
  EXPECT_FALSE(ward->DoorsOpen());
  Seconds(0.3);
  EXPECT_TRUE(ward->DoorsOpen());

  ASSERT_NE(ward->_stretcher.get(), nullptr);
  ASSERT_NE(ward->_wheelChair1.get(), nullptr);
  ASSERT_NE(ward->_wheelChair2.get(), nullptr);
  boy = Placed(kSurgeon);
  girl = Placed(kCarer);
  mum = Placed(kVisitor);
  ASSERT_TRUE(boy && girl && mum);
  ASSERT_EQ(ward->Characters.size(), 1u);
  EXPECT_EQ(ward->Characters[0].get(), boy);
  EXPECT_NEAR(boy->transform()->localPosition().x, boyInCar.x, 1e-3);
  EXPECT_NEAR(boy->transform()->localPosition().y, boyInCar.y, 1e-3);
  // Each seated adult has a wheelchair of her own.
  EXPECT_EQ(girl->CurrentStateName(), "Sit");
  EXPECT_EQ(mum->CurrentStateName(), "Sit");
  Game::IOChair* seat1 = SeatOf(ward->_wheelChair1.get());
  Game::IOChair* seat2 = SeatOf(ward->_wheelChair2.get());
  ASSERT_TRUE(girl->Parent() && mum->Parent());
  EXPECT_NE(girl->Parent(), mum->Parent());
  // Either seat will do, since it is not fixed which chair takes which place after the trip. The
  // check above already rules out a shared one.
  for (Game::PaletteObject* o : {girl, mum})
    EXPECT_TRUE(o->Parent() == seat1 || o->Parent() == seat2) << o->GetName();
  // Riders stay in the lift's tab while they stay in the car.
  auto liftTab = Game::ISystemTab::GetSystemTab(Game::ISystemTab::LIFT_KEY);
  EXPECT_TRUE(liftTab->Contains(kSurgeon));
  EXPECT_FALSE(Game::ISystemTab::GetSystemTab(kWard)->Contains(kSurgeon));

  // Left and started again: each of the six is in one place only, the riders
  // still in the car, and nobody is missing.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  Restart();
  Open("FirstFloor", kWard);
  Seconds(1.0);
  for (const char* guid : {kSurgeon, kCarer, kVisitor, kPorter, kBaby, kNewBorn}) EXPECT_NE(Placed(guid), nullptr) << guid;
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  std::map<std::string, std::string> placeOf;
  // Read after the restarted room has been opened and left again, so it shows what the restart
  // made of the riders and not just the first save.
  const json saved = Tabs();
  for (const auto& [key, tab] : saved.items())
    for (const auto& [guid, state] : tab["characters"].items()) {
      auto [it, fresh] = placeOf.emplace(guid, key);
      EXPECT_TRUE(fresh) << guid << " in " << it->second << " and " << key;
    }
  // The three who rode up (two of them in its wheelchairs) are still the
  // lift's; the ward's own are the ward's.
  for (const char* guid : {kSurgeon, kCarer, kVisitor}) EXPECT_EQ(placeOf[guid], Game::ISystemTab::LIFT_KEY) << guid;
  for (const char* guid : {kPorter, kBaby, kNewBorn}) EXPECT_EQ(placeOf[guid], kWard) << guid;
}

TEST_F(LiftTest, ANewBornHeldByARiderComesOutInTheSameAdultsHand) {
  BootToTownMap();
  Open("FirstFloor", kWard);
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(Placed(kPorter));
  auto* baby = dynamic_cast<Game::NewBornCharacter*>(Placed(kNewBorn));
  ASSERT_TRUE(boy && baby);
  ASSERT_TRUE(baby->OnHandleInteractor(RightHandOf(boy)));
  Frames(30);
  ASSERT_EQ(baby->Parent(), RightHandOf(boy));
  // Let go inside the car.
  boy->SetPosition(Lift()->Position() + engine::Vector3{0, 0.5f, -0.5f});
  // Placing him in the car is not enough: the lift takes a rider in through this call.
  ASSERT_TRUE(Lift()->OnHandleInteractee(boy));
  Frames(10);
  ASSERT_TRUE(BringOnScreen("LiftButton"));
  TapObject("LiftButton");
  ASSERT_TRUE(WaitScene("GroundFloor"));
  ASSERT_TRUE(RunUntil([] { return !Game::SceneBuilder::IsSceneLoading(); }));
  Seconds(1.0);

  boy = dynamic_cast<Game::CharacterBehaviour*>(Placed(kPorter));
  baby = dynamic_cast<Game::NewBornCharacter*>(Placed(kNewBorn));
  ASSERT_TRUE(boy && baby);
  EXPECT_EQ(baby->Parent(), RightHandOf(boy));
  // Only the adult rides as a standing passenger.
  ASSERT_EQ(Lift()->Characters.size(), 1u);
  EXPECT_EQ(Lift()->Characters[0].get(), boy);
}

}  // namespace
