/*
 * Turns clip JSON into an AnimationClip and defines how property names map to animated properties.
 * FromJson reads the clip's settings, then the curves, then the events, and tracks the latest key
 * or event time on the way. The length is settled last because it may depend on that time, and
 * events past it are then pulled back. A bad curve, key or event is dropped while the rest of the
 * clip still loads; only a root that isn't an object makes the load fail.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct PropertyName {
  const char* text;
  AnimatedProperty prop;
};
// The position and localPosition spellings lead to the same properties. Float has no entry because
// ParseAnimatedProperty handles its prefix before searching this table.
constexpr PropertyName kProperties[] = {
    {"position.x", AnimatedProperty::PositionX},      {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ},      {"localPosition.x", AnimatedProperty::PositionX},
    {"localPosition.y", AnimatedProperty::PositionY}, {"localPosition.z", AnimatedProperty::PositionZ},
    {"scale.x", AnimatedProperty::ScaleX},            {"scale.y", AnimatedProperty::ScaleY},
    {"scale.z", AnimatedProperty::ScaleZ},            {"rotation.z", AnimatedProperty::RotationZ},
    {"color.r", AnimatedProperty::ColorR},            {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},            {"color.a", AnimatedProperty::ColorA},
    {"active", AnimatedProperty::Active},             {"enabled", AnimatedProperty::Enabled},
    {"sprite", AnimatedProperty::Sprite},
};

std::string Where(const std::string& key) { return "AnimationClip '" + (key.empty() ? std::string("<code>") : key) + "'"; }

// A number (or bool as 0/1) member; `fallback` when absent, logged when of another type.
float Number(const nlohmann::json& o, const char* name, float fallback, const std::string& where) {
  if (!o.contains(name) || o[name].is_null()) return fallback;
  const auto& v = o[name];
  if (v.is_number()) return v.get<float>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
  Log::Warning(where + ": '" + name + "' should be a number, got " + v.dump());
  return fallback;
}

// An absent or null member gives an empty string without a log; a member of another type gives the
// same result with a warning.
std::string Text(const nlohmann::json& o, const char* name, const std::string& where) {
  if (!o.contains(name) || o[name].is_null()) return {};
  if (o[name].is_string()) return o[name].get<std::string>();
  Log::Warning(where + ": '" + name + "' should be a string, got " + o[name].dump());
  return {};
}

// Returning false tells the caller to drop the key. A missing or wrongly typed "t" doesn't drop
// it: the time becomes 0, and AddKey then replaces any key already at 0.
bool ReadKey(const nlohmann::json& k, AnimatedProperty prop, const std::string& where, Keyframe& out) {
  if (!k.is_object()) {
    Log::Warning(where + ": key should be an object, got " + k.dump());
    return false;
  }
  out.time = Number(k, "t", 0, where);
  if (prop == AnimatedProperty::Sprite) {
    if (!k.contains("v") || !k["v"].is_string()) {
      Log::Warning(where + ": sprite key needs a string \"v\" (a sprite asset key)");
      return false;
    }
    out.text = k["v"].get<std::string>();
  } else {
    if (!k.contains("v") || !(k["v"].is_number() || k["v"].is_boolean())) {
      Log::Warning(where + ": key needs a number \"v\", got " + k.dump());
      return false;
    }
    out.value = Number(k, "v", 0, where);
  }
  // Presence alone sets the tangent flag, so an explicit 0 gives a flat tangent, while leaving the
  // member out lets the curve use the straight slope between the keys.
  if (k.contains("in")) { out.inTangent = Number(k, "in", 0, where); out.hasInTangent = true; }
  if (k.contains("out")) { out.outTangent = Number(k, "out", 0, where); out.hasOutTangent = true; }
  // Held properties step whatever the JSON says; for the others only a real boolean true counts,
  // so "step": 1 is ignored.
  out.step = IsDiscrete(prop) || (k.contains("step") && k["step"].is_boolean() && k["step"].get<bool>());
  return true;
}

}  // namespace

bool IsDiscrete(AnimatedProperty p) {
  return p == AnimatedProperty::Active || p == AnimatedProperty::Enabled || p == AnimatedProperty::Sprite;
}

bool ParseAnimatedProperty(const std::string& text, AnimatedProperty& out, std::string& floatName) {
  static const std::string kFloat = "float:";
  // The name must follow the prefix: "float:_Fill" yields "_Fill", but a bare "float:" falls
  // through to the table, matches nothing and returns false. On failure both outputs keep their
  // old values.
  if (text.rfind(kFloat, 0) == 0 && text.size() > kFloat.size()) {
    out = AnimatedProperty::Float;
    floatName = text.substr(kFloat.size());
    return true;
  }
  for (const auto& p : kProperties)
    if (text == p.text) {
      out = p.prop;
      floatName.clear();
      return true;
    }
  return false;
}

void AnimationClip::AddCurve(AnimationClipCurve c) { curves_.push_back(std::move(c)); }

void AnimationClip::AddEvent(AnimationEvent e) {
  // Inserting after events of equal time keeps them in the order they were added.
  auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& a) { return t < a.time; });
  events_.insert(it, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& key) {
  const std::string where = Where(key);
  if (!j.is_object()) {
    Log::Error(where + ": expected a JSON object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->SetKey(key);
  {
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole key is
    // used. For example "door/Open.anim.json" is named "Open".
    std::string name = key.substr(key.find_last_of('/') + 1);
    const size_t dot = name.find(".anim.json");
    clip->SetName(dot == std::string::npos ? name : name.substr(0, dot));
  }
  clip->SetFrameRate(Number(j, "frameRate", 60, where));
  // Going through Number lets "loop" be true or any non-zero number.
  clip->SetLooping(Number(j, "loop", 0, where) != 0);

  float lastTime = 0;
  if (j.contains("curves") && j["curves"].is_array()) {
    for (const auto& cj : j["curves"]) {
      if (!cj.is_object()) {
        Log::Warning(where + ": curve should be an object, got " + cj.dump());
        continue;
      }
      AnimationClipCurve c;
      const std::string prop = Text(cj, "property", where);
      if (!ParseAnimatedProperty(prop, c.property, c.floatName)) {
        Log::Warning(where + ": unknown property '" + prop + "', curve skipped");
        continue;
      }
      c.path = Text(cj, "path", where);
      c.component = Text(cj, "component", where);
      if (c.property == AnimatedProperty::Enabled && c.component.empty()) {
        Log::Warning(where + ": an \"enabled\" curve needs \"component\" (a type name), curve skipped");
        continue;
      }
      const std::string curveWhere = where + " curve '" + c.path + ":" + prop + "'";
      if (cj.contains("keys") && cj["keys"].is_array()) {
        for (const auto& kj : cj["keys"]) {
          Keyframe k;
          if (ReadKey(kj, c.property, curveWhere, k)) c.curve.AddKey(k);
        }
      }
      // Must come before the back() call below, which needs at least one key. Keys are kept in
      // time order, so the last one is also the latest.
      if (c.curve.empty()) {
        Log::Warning(curveWhere + ": no usable keys, curve skipped");
        continue;
      }
      lastTime = std::max(lastTime, c.curve.keys().back().time);
      clip->AddCurve(std::move(c));
    }
  }
  if (j.contains("events") && j["events"].is_array()) {
    for (const auto& ej : j["events"]) {
      if (!ej.is_object()) continue;
      AnimationEvent e;
      e.functionName = Text(ej, "function", where);
      if (e.functionName.empty()) {
        Log::Warning(where + ": event without \"function\" skipped");
        continue;
      }
      // A negative event time is raised to 0, the start of the clip.
      e.time = std::max(0.0f, Number(ej, "t", 0, where));
      e.stringParameter = Text(ej, "string", where);
      e.floatParameter = Number(ej, "float", 0, where);
      // The number passes through float and loses its fraction, so 2.7 becomes 2.
      e.intParameter = static_cast<int>(Number(ej, "int", 0, where));
      lastTime = std::max(lastTime, e.time);
      clip->AddEvent(std::move(e));
    }
  }
  float length = Number(j, "length", 0, where);
  if (length < 0) {
    Log::Warning(where + ": negative length, using the last key time");
    length = 0;
  }
  // An absent, zero or negative length takes the latest time seen: with a last key at 0.5 and an
  // event at 0.8, the clip lasts 0.8 seconds.
  clip->SetLength(length > 0 ? length : lastTime);
  // Only events move; keys after the end stay in their curves. With length 1, events at 0.9 and
  // 1.5 end up at 0.9 and 1, so the list remains sorted.
  for (auto& e : clip->events_)
    if (e.time > clip->length_) {
      Log::Warning(where + ": event '" + e.functionName + "' is after the end, moved to the end");
      e.time = clip->length_;
    }
  return clip;
}

}  // namespace engine
