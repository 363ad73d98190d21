#pragma once
// The kind of scene a configuration opens ("nextSceneType" in the scene
// configuration, written by value name). GameManager exposes it as
// GameManager::SceneType.
#include <string>

namespace Game::inline Foundation {

enum class SceneType : int {
  NONE = 0,
  GAME_SCENE = 1,
  PRE_SCENE_SELECTION = 2,
  SCENE_SELECTION = 3,
  INTRO_SCENE = 4,
  CHARACTER_CREATOR = 5,
  OBJECT_CREATOR = 6,
};

// The value name; a value without a name is written as its number.
std::string ToString(SceneType value);
// Exact value names only (letter case counts).
bool TryParse(const std::string& text, SceneType& out);

}  // namespace Game::Foundation