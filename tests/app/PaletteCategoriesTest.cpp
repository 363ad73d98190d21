// The character palette of the shipped rooms, played through the screen:
// the child opens the strip with its button, taps each category and sees
// that category's characters in their slots, and pulls one up out of the
// strip into the room. A character taken so leaves the one room it stood
// in and stands in this one only, also after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PaletteDrag.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/PaletteObject.h"
#include "characters/palette/Batch.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/PalettePlaceHolder.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using nlohmann::json;

struct RoomCase {
  const char* scene;
  const char* town;
};

class PaletteCategories : public ShippedRoomTest {
 protected:
  void OpenRoom(const RoomCase& room) {
    json config = RoomConfig(room.scene);
    config["townName"] = room.town;
    config["worldName"] = room.scene;
    Open(room.scene, config);
    Seconds(1);
  }
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }

  // The middle of the part of a picture that is on screen.
  engine::Vector2 OnScreen(engine::SpriteRenderer* r) const {
    const engine::Bounds b = r->bounds();
    const engine::Vector2 lo = testing_support::ScreenOf(Room(), {b.min().x, b.min().y});
    const engine::Vector2 hi = testing_support::ScreenOf(Room(), {b.max().x, b.max().y});
    const float x0 = std::max(0.0f, lo.x), x1 = std::min<float>(engine::Screen::width(), hi.x);
    const float y0 = std::max(0.0f, lo.y), y1 = std::min<float>(engine::Screen::height(), hi.y);
    return {(x0 + x1) / 2, (y0 + y1) / 2};
  }
  void OpenStrip() {
    TapScreen(OnScreen(Palette()->toggleButton.get()));
    ASSERT_TRUE(RunUntil([&] { return Palette()->paletteVisibility > 0.99f; }, 3));
  }
  void CloseStrip() {
    if (Palette()->IsShowing != Game::CharacterPalette::State::Visible) return;
    TapScreen(OnScreen(Palette()->toggleButton.get()));
    ASSERT_TRUE(RunUntil([&] { return Palette()->paletteVisibility < 0.01f; }, 3));
  }
  // Taps the category's button; the characters in the shown batch once it
  // has loaded (none when it does not load in time).
  std::vector<Game::PaletteObject*> TapCategory(int index) {
    Game::CharacterPalette* p = Palette();
    TapScreen(OnScreen(p->toggleCategoryRect[static_cast<size_t>(index)].get()));
    std::vector<Game::PaletteObject*> shown;
    RunUntil(
        [&] {
          Game::Batch* b = p->content->CurrentBatch();
          if (!b || !b->IsLoaded) return false;
          shown.clear();
          for (Game::PaletteObject* o : p->content->GetCharactersLoadedInPalette())
            if (o && !dynamic_cast<Game::PalettePlaceHolder*>(o)) shown.push_back(o);
          return true;
        },
        3);
    // Let the slots settle on their rest line.
    Seconds(0.5);
    return shown;
  }
  // Every room's tab and who stands in it, from the saved file.
  static std::map<std::string, std::set<std::string>> SavedRooms() {
    std::map<std::string, std::set<std::string>> out;
    const json tabs = Game::StorageManager::ReadJsonNow("SystemTabs.json", nullptr);
    if (!tabs.is_object()) return out;
    for (const auto& [key, tab] : tabs.items()) {
      if (key.rfind("premade_rooms/", 0) != 0 || !tab.contains("characters")) continue;
      for (const auto& [guid, state] : tab["characters"].items()) out[key].insert(guid);
    }
    return out;
  }
  // No character in two rooms; the rooms hold, between them, `everyone`.
  static void ExpectEachInOneRoom(const std::set<std::string>& everyone) {
    std::map<std::string, std::string> roomOf;
    for (const auto& [room, guids] : SavedRooms())
      for (const std::string& g : guids) {
        auto [it, fresh] = roomOf.emplace(g, room);
        EXPECT_TRUE(fresh) << g << " stands in " << it->second << " and in " << room;
      }
    std::set<std::string> placed;
    for (const auto& [g, room] : roomOf) placed.insert(g);
    EXPECT_EQ(placed, everyone);
  }
};

const RoomCase kRooms[] = {{"Clinic", "Hospital"}, {"GroundFloor", "Hospital"}, {"ModernHome01", "Corvel"}};
// The category buttons in their row: male, female, toddler, new-born, old, pet.
constexpr int kCategories = 6;

TEST_F(PaletteCategories, EveryCategoryOfEachRoomOffersItsCharactersInFullSizedSlotsOnScreen) {
  for (const RoomCase& room : kRooms) {
    SCOPED_TRACE(room.scene);
    BootToTownMap();
    OpenRoom(room);
    OpenStrip();
    for (int c = 0; c < kCategories; ++c) {
      SCOPED_TRACE(testing::Message() << "category " << c);
      const std::vector<Game::PaletteObject*> shown = TapCategory(c);
      ASSERT_FALSE(shown.empty());
      const std::vector<std::string>& tab = Palette()->currentTab;
      for (Game::PaletteObject* o : shown) {
        SCOPED_TRACE(o->GetName());
        EXPECT_NE(std::find(tab.begin(), tab.end(), o->PreferredGuid()), tab.end());
        // None of the room's own people, and each at the slot's size.
        EXPECT_FALSE(Palette()->IsObjectInCurrentScene(o->PreferredGuid()));
        EXPECT_NEAR(o->transform()->localScale().x, 0.75f, 1e-3f);
        // Drawn: something of it is on screen, all of it inside the view.
        bool drawn = false;
        for (engine::SpriteRenderer* r : o->GetComponentsInChildren<engine::SpriteRenderer>()) {
          if (!r->enabled() || !r->sprite()) continue;
          drawn = true;
          const engine::Vector2 lo = testing_support::ScreenOf(Room(), {r->bounds().min().x, r->bounds().min().y});
          const engine::Vector2 hi = testing_support::ScreenOf(Room(), {r->bounds().max().x, r->bounds().max().y});
          EXPECT_GE(lo.y, -1.0f) << r->gameObject()->GetName();
          EXPECT_LE(hi.y, engine::Screen::height() + 1.0f) << r->gameObject()->GetName();
        }
        EXPECT_TRUE(drawn);
      }
    }
    CloseStrip();
    LeaveToTown();
  }
}

TEST_F(PaletteCategories, APersonPulledUpOutOfTheStripLeavesTheRoomItStoodInAndStaysInThisOneAfterARestart) {
  BootToTownMap();
  // Opened once each, the rooms write out who stands in them.
  for (const RoomCase& room : kRooms) {
    OpenRoom(room);
    LeaveToTown();
  }
  std::set<std::string> everyone;
  for (const auto& [room, guids] : SavedRooms()) everyone.insert(guids.begin(), guids.end());
  ASSERT_TRUE(everyone.count(kBoy));
  ExpectEachInOneRoom(everyone);

  // In the home, the male category offers the clinic's boy.
  OpenRoom(kRooms[2]);
  OpenStrip();
  std::vector<Game::PaletteObject*> shown = TapCategory(0);
  Game::PaletteObject* boy = nullptr;
  for (Game::PaletteObject* o : shown)
    if (o->PreferredGuid() == kBoy) boy = o;
  ASSERT_NE(boy, nullptr);
  // Pressed in his slot, pulled straight up out of the strip and on into
  // the room, let go there.
  const engine::Vector3 c = boy->TouchCollider()->bounds().center;
  const engine::Vector2 from = testing_support::ScreenOf(Room(), {c.x, c.y});
  const engine::Vector2 to{from.x, engine::Screen::height() * 0.6f};
  json steps = json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
  for (int i = 1; i <= 12; ++i)
    steps.push_back({{"move", {from.x, from.y + (to.y - from.y) * i / 12}}, {"id", 0}});
  steps.push_back({{"frames", 30}});
  steps.push_back({{"up", {to.x, to.y}}, {"id", 0}});
  Run(steps);
  ASSERT_TRUE(RunUntil([&] { return Placed(kBoy) && Placed(kBoy)->CurrentStateName() == "Stand" && !Placed(kBoy)->InPalette(); }, 5));
  Seconds(1);
  CloseStrip();
  LeaveToTown();
  {
    auto rooms = SavedRooms();
    EXPECT_TRUE(rooms["premade_rooms/ModernHome01"].count(kBoy));
    EXPECT_FALSE(rooms["premade_rooms/Clinic"].count(kBoy));
  }
  ExpectEachInOneRoom(everyone);

  Restart();
  OpenRoom(kRooms[0]);
  EXPECT_EQ(Placed(kBoy), nullptr);
  EXPECT_NE(Placed(kGirl), nullptr);
  LeaveToTown();
  OpenRoom(kRooms[2]);
  EXPECT_NE(Placed(kBoy), nullptr);
  LeaveToTown();
  ExpectEachInOneRoom(everyone);
}

// A character who holds a toy in her own room waits in another room's strip
// with her hand empty and the toy nowhere in that room; pulled out into it,
// she holds the toy again, and the toy is gone from her old room with her.
TEST_F(PaletteCategories, AToyHeldByACharacterWaitsWithHerInTheStripAndComesOutInHerHand) {
  BootToTownMap();
  OpenRoom(kRooms[0]);
  DragOnto("Thermometer", "Clinic/Girl/Body/UpperArmL/LowerArmL/HandL");
  auto heldBy = [&](const char* guid) {
    Core::IObject* t = Named("Thermometer");
    Game::PaletteObject* o = Placed(guid);
    return t && o && t->Parent() && t->Parent()->GetName() == "HandL" && t->transform()->IsChildOf(o->transform());
  };
  ASSERT_TRUE(RunUntil([&] { return heldBy(kGirl); }, 3));
  LeaveToTown();

  OpenRoom(kRooms[2]);
  OpenStrip();
  Game::PaletteObject* girl = nullptr;
  for (Game::PaletteObject* o : TapCategory(1))
    if (o->PreferredGuid() == kGirl) girl = o;
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(Named("Thermometer"), nullptr);
  const engine::Vector3 c = girl->TouchCollider()->bounds().center;
  const engine::Vector2 from = testing_support::ScreenOf(Room(), {c.x, c.y});
  const engine::Vector2 to{from.x, engine::Screen::height() * 0.6f};
  json steps = json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
  for (int i = 1; i <= 12; ++i) steps.push_back({{"move", {from.x, from.y + (to.y - from.y) * i / 12}}, {"id", 0}});
  steps.push_back({{"frames", 30}});
  steps.push_back({{"up", {to.x, to.y}}, {"id", 0}});
  Run(steps);
  ASSERT_TRUE(RunUntil([&] { return heldBy(kGirl); }, 5));
  Seconds(1);
  CloseStrip();
  LeaveToTown();

  OpenRoom(kRooms[0]);
  EXPECT_EQ(Placed(kGirl), nullptr);
  EXPECT_EQ(Named("Thermometer"), nullptr);
  LeaveToTown();
  Restart();
  OpenRoom(kRooms[2]);
  EXPECT_TRUE(RunUntil([&] { return heldBy(kGirl); }, 3));
  LeaveToTown();
}

}  // namespace
