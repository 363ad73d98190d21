#pragma once
// Where the game reads and writes files.
//
//   persistentDataPath()  writable per-app folder (saves, prefs, gallery)
//   contentDir()          packaged content (scenes, sprites, sounds)
//   packagedDir()         read-only packaged files copied out on first run
//   temporaryCachePath()  scratch space the game may lose at any time
#include <string>

namespace engine {

namespace Paths {
// Empty restores the default: $XDG_DATA_HOME/pelk-hospital, else
// $HOME/.local/share/pelk-hospital.
void SetDataDir(const std::string& dir);
// Created on demand.
std::string persistentDataPath();

// Empty restores the default: the build's content folder, else ./content next
// to the executable.
void SetContentDir(const std::string& dir);
std::string contentDir();
// contentDir()/packaged.
std::string packagedDir();

// Inside the data folder when one was set (so a run with --data-dir stays in
// it), else $XDG_CACHE_HOME/pelk-hospital or $HOME/.cache/pelk-hospital.
// Created on demand.
std::string temporaryCachePath();
}  // namespace Paths

}  // namespace engine
