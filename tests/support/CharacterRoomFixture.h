#pragma once
// The test room opened for real with the shipped content catalogue, a
// character palette brought in the way the play-mode handler does it, and
// the steps of leaving and reopening the room.
#include <string>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Math.h"
#include "engine/platform/Log.h"

namespace Game {
class IEBed;
class IOChair;
}  // namespace Game

// The stand-in characters of content/prefabs/characters.
inline constexpr const char* kPatient = "b8fdacc566beb31c84a8106ffdc7f151";
inline constexpr const char* kBaby = "9640a03ab95cef8e2838601287c37ba4";
inline constexpr const char* kPuppy = "dcee2feefeaf271587fe8e50dd28b0be";

class CharacterRoomTest : public EngineTest {
 protected:
  static constexpr const char* kPalettePrefab = "prefabs/characters/CharacterPalette.json";
  static constexpr const char* kSceneId = "premade_rooms/TestRoom";

  void SetUp() override;
  void TearDown() override;

  // Loads the room afresh and brings in its palette (which places the
  // room's saved characters).
  void OpenRoom();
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
  static void Frames(int n);
  static void Seconds(float s);
  static std::string StateOf(Game::PaletteObject* o) { return o ? o->CurrentStateName() : "<none>"; }
  // The placed palette object with that key, or null.
  Game::PaletteObject* Placed(const std::string& guid) const;

  Core::InteractiveSystem* room = nullptr;
  Game::CharacterPalette* palette = nullptr;
  engine::LogCapture log;
};
