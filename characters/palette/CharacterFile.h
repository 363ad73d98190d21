#pragma once
// Reading the character files of the app's storage ("CharacterPalette.json",
// "FavouritesTab.json", "SystemTabs.json"): the writable file, else the
// packaged default. A writable file that is not JSON, or not of the expected
// shape, is logged and set aside as "<file>.corrupt" (as room files are), and
// the packaged default is read in its place; failing that, the empty shape.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"

namespace Game::inline Characters {

class PaletteObject;

class CharacterFile {
 public:
  using Shape = nlohmann::json::value_t;

  // A routine that leaves the result in *out (which must outlive it).
  static engine::Routine Read(std::string file, Shape shape, nlohmann::json* out);
  // The same at once.
  static nlohmann::json ReadNow(const std::string& file, Shape shape);
  // The character's key in the files (its preferred GUID), or "" (logged
  // with what is not kept) when it is no usable storage name.
  static std::string KeyOf(const PaletteObject* character, const char* notKept);

 private:
  // Judges one read: true with *out set when it is usable. `retry` tells
  // whether a writable file was set aside and the packaged default is next.
  static bool Accept(const std::string& file, const std::string& text, bool writable, Shape shape,
                     nlohmann::json* out, bool* retry);
  static bool WritableExists(const std::string& file);
};

}  // namespace Game::Characters