#pragma once
// Runs a headless script: a JSON array of steps, each with one main key
// ("frames", "seconds", "wait_scene", "wait_object", "down", "move", "up", "tap", "drag",
// "tap_object", "drag_object", "key", "pause", "resume", "quit",
// "screenshot", "dump"). The same runner serves the driver binary and tests.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class SceneObject;

class ScriptRunner {
 public:
  // Relative screenshot and dump paths are taken from here (default: cwd).
  void SetOutputDir(std::string dir) { outDir_ = std::move(dir); }

  // Game hooks for the dump: extra keys for an object ("kind", "record"),
  // and for the whole state ("history", ...).
  static void SetObjectInspector(std::function<void(SceneObject*, nlohmann::json&)> fn);
  // The inspector set now (empty when none), so a later one can add to it.
  static std::function<void(SceneObject*, nlohmann::json&)> ObjectInspector();
  static void SetStateInspector(std::function<void(nlohmann::json&)> fn);
  // Extra "still loading" signal (the game's scene builder).
  static void SetLoadingProbe(std::function<bool()> fn);

  // Runs every step; false with `error` naming the failing step.
  bool Run(const nlohmann::json& steps, std::string& error);
  bool RunFile(const std::string& path, std::string& error);
  bool quitRequested() const { return quit_; }

  // The live state as the "dump" step writes it; "screen" points (and UI
  // objects' "screenRect") are in screen pixels.
  static nlohmann::json Dump();
  // The screen point of an object: the centre of its first collider, else
  // its position, through the main camera. False when not found.
  static bool ScreenPointOf(const std::string& nameOrPath, float& x, float& y);
  static SceneObject* FindActive(const std::string& nameOrPath);

 private:
  // The step handlers and the table that picks one by the step's main key.
  struct Steps;
  bool Step(const nlohmann::json& step, std::string& error);
  std::string Resolve(const std::string& path) const;
  std::string outDir_;
  bool quit_ = false;
};

}  // namespace engine
