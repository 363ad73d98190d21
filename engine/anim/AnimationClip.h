#pragma once
// AnimationClip: curves that drive properties of an object and its children,
// plus events sent by name when playback passes their time. Loaded from
// content/<key> for keys ending ".anim.json":
//
//   {"length": 1, "loop": true, "frameRate": 60,
//    "curves": [{"path": "Lid", "property": "rotation.z",
//                "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 30, "in": 0, "out": 0}]}],
//    "events": [{"t": 0.5, "function": "OnLidOpen", "string": "", "float": 0, "int": 0}]}
//
// Properties: position.x/y/z (or localPosition.*), scale.x/y/z, rotation.z
// (degrees), color.r/g/b/a, active, enabled (with "component": type name),
// sprite (keys hold sprite asset keys) and float:<Name> (a named renderer
// float). active, enabled and sprite always hold their keys.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,
  ScaleX, ScaleY, ScaleZ,
  RotationZ,
  ColorR, ColorG, ColorB, ColorA,
  Active, Enabled, Sprite, Float,
};

// Held properties switch at keys instead of blending.
bool IsDiscrete(AnimatedProperty p);
// "scale.y" -> ScaleY; "float:_Fill" -> Float with floatName "_Fill". False when unknown.
bool ParseAnimatedProperty(const std::string& text, AnimatedProperty& out, std::string& floatName);

struct AnimationClipCurve {
  std::string path;       // below the animated object; "" is the object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::string component;  // type name: required for "enabled", optional otherwise
  std::string floatName;  // for Float
  AnimationCurve curve;
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class AnimationClip : public Asset {
 public:
  float length() const { return length_; }
  void SetLength(float seconds) { length_ = seconds > 0 ? seconds : 0; }
  bool isLooping() const { return loop_; }
  void SetLooping(bool on) { loop_ = on; }
  float frameRate() const { return frameRate_; }
  void SetFrameRate(float fps) { frameRate_ = fps > 0 ? fps : 60; }

  const std::vector<AnimationClipCurve>& curves() const { return curves_; }
  void AddCurve(AnimationClipCurve c);
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent e);

  // Builds a clip from its JSON form. Bad curves and keys are logged with the
  // key and skipped; an absent length is the time of the last key or event.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& key = "");

 private:
  float length_ = 0;
  bool loop_ = false;
  float frameRate_ = 60;
  std::vector<AnimationClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
