#pragma once
// The test room opened for real with the shipped content catalogue, a
// character palette brought in the way the play-mode handler does it, and
// the steps of leaving and reopening the room.
#include <string>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "LooseItem.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "objects/IOSimple.h"
#include "engine/platform/Log.h"
#include "ShippedGuids.h"

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Objects { class IEBed; }
namespace Game::inline Objects { class IOChair; }

// Template GUIDs of the furniture the tests make (MakeChair, MakeBed).
inline constexpr const char* kChairGuid = "0c7a1d2e3f405162738495a6b7c8d9e0";
inline constexpr const char* kBathGuid = "1d8b2e3f405162738495a6b7c8d9e0f1";
inline constexpr const char* kBedGuid = "2e9c3f405162738495a6b7c8d9e0f1a2";

class CharacterRoomTest : public EngineTest {
 protected:
  static constexpr const char* kPalettePrefab = "prefabs/characters/CharacterPalette.json";
  static constexpr const char* kSceneId = "premade_rooms/TestRoom";

  void SetUp() override;
  void TearDown() override;

  // Loads the room (TestRoom unless another scene is named) afresh and
  // brings in its palette (which places the room's saved characters).
  void OpenRoom(const std::string& scene = "TestRoom");
  // What the room's unload does for characters: their records and scene
  // states are stored, then the palette writes the files and lets go.
  void LeaveRoom();

  // Furniture made at run time with a template GUID, as a restored room has it.
  Game::IOChair* MakeChair(const std::string& name, const std::string& guid, engine::Vector3 pos,
                           bool bathtub = false);
  Game::IEBed* MakeBed(const std::string& name, const std::string& guid, engine::Vector3 pos);

  // A character taken out of the palette and let go at `worldPos` (null
  // when the palette offers none with that GUID).
  Game::PaletteObject* PlaceCharacter(const std::string& guid, engine::Vector3 worldPos);

  // Presses at `from` (world), glides to `to`, waits for the object to
  // catch up, lets go.
  void Drag(engine::Vector2 from, engine::Vector2 to);
  // The steps of a drag, for looking at what is held on the way.
  void Press(engine::Vector2 at);
  void Glide(engine::Vector2 from, engine::Vector2 to);
  void LetGo(engine::Vector2 at);
  engine::Vector2 ScreenPoint(engine::Vector2 world) const;

  // Places the shipped boy at (0, -8) with `record` as his stored record.
  Game::CharacterBehaviour* PlaceBoy(const nlohmann::json& record = nlohmann::json{{"guid", kBoy}});
  // A live item made from its packaged template, loose in the room.
  template <class T = Game::IOSimple>
  T* MakeItem(const std::string& guid, engine::Vector3 at = {3, -8, 0}) {
    return MakeLooseItem<T>(room, guid, at);
  }
  static void Frames(int n);
  static void Seconds(float s);
  static std::string StateOf(Game::PaletteObject* o) { return o ? o->CurrentStateName() : "<none>"; }
  // The placed palette object with that key, or null.
  Game::PaletteObject* Placed(const std::string& guid) const;

  Core::InteractiveSystem* room = nullptr;
  Game::CharacterPalette* palette = nullptr;
  engine::LogCapture log;
};
