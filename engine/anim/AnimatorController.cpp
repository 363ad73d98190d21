/*
 * Builds a controller from parsed JSON, turning the names in it into indices that the animator can
 * use without further string lookups. FromJson reads the parameters first, then each layer's
 * states and after them its transitions, because every step resolves names against the ones before
 * it. Bad entries are logged and dropped or given a fallback, so one mistake does not lose the
 * whole asset. States and parameters are found by name hash, and their position in the vectors is
 * what conditions, speed parameters and transitions store.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/detail/NameHash.h"
#include "engine/core/Math.h"
#include "engine/platform/Log.h"

namespace engine {

using anim_detail::NameHash;

namespace {

// Prefix for every log line; a controller built without a key is shown as "<code>".
std::string Where(const std::string& key) {
  return "AnimatorController '" + (key.empty() ? std::string("<code>") : key) + "'";
}

// A missing field and one of the wrong type both give an empty string, which callers treat as
// absent. The contains check must come first, as indexing a const JSON object with a missing key
// is not allowed.
std::string Text(const nlohmann::json& o, const char* name) {
  return o.contains(name) && o[name].is_string() ? o[name].get<std::string>() : std::string();
}
// Booleans count as 1 or 0, so a Bool parameter's default may be written as true or as 1. Other
// types, such as strings, give the fallback.
float Number(const nlohmann::json& o, const char* name, float fallback) {
  if (!o.contains(name)) return fallback;
  if (o[name].is_number()) return o[name].get<float>();
  if (o[name].is_boolean()) return o[name].get<bool>() ? 1.0f : 0.0f;
  return fallback;
}
bool Flag(const nlohmann::json& o, const char* name, bool fallback) { return Number(o, name, fallback ? 1.0f : 0.0f) != 0; }

// Leaves t untouched when the name is unknown, so the caller's initial value stands.
bool ParseType(const std::string& s, AnimatorControllerParameterType& t) {
  using T = AnimatorControllerParameterType;
  if (s == "Float") t = T::Float;
  else if (s == "Int") t = T::Int;
  else if (s == "Bool") t = T::Bool;
  else if (s == "Trigger") t = T::Trigger;
  else return false;
  return true;
}

bool ParseMode(const std::string& s, AnimatorConditionMode& m) {
  using M = AnimatorConditionMode;
  if (s == "If") m = M::If;
  else if (s == "IfNot") m = M::IfNot;
  else if (s == "Greater") m = M::Greater;
  else if (s == "Less") m = M::Less;
  else if (s == "Equals") m = M::Equals;
  else if (s == "NotEqual") m = M::NotEqual;
  else return false;
  return true;
}

// Tells whether a condition mode makes sense for a parameter type. Equality tests are kept to Int;
// a Float can only be compared with Greater or Less.
bool ModeFits(AnimatorConditionMode m, AnimatorControllerParameterType t) {
  using M = AnimatorConditionMode;
  using T = AnimatorControllerParameterType;
  switch (t) {
    case T::Trigger: return m == M::If;
    case T::Bool: return m == M::If || m == M::IfNot;
    case T::Float: return m == M::Greater || m == M::Less;
    case T::Int: return m == M::Greater || m == M::Less || m == M::Equals || m == M::NotEqual;
  }
  return false;
}

void ReadParameters(const nlohmann::json& j, const std::string& where, AnimatorController& c) {
  if (!j.contains("parameters") || !j["parameters"].is_array()) return;
  for (const auto& pj : j["parameters"]) {
    if (!pj.is_object()) continue;
    AnimatorControllerParameter p;
    p.name = Text(pj, "name");
    if (p.name.empty()) {
      Log::Warning(where + ": parameter without a name skipped");
      continue;
    }
    p.nameHash = NameHash(p.name);
    const std::string type = Text(pj, "type");
    // On failure p.type is still Float from its initialiser, so the parameter is kept and
    // conditions on it can still resolve.
    if (!ParseType(type, p.type)) {
      Log::Warning(where + ": parameter '" + p.name + "' has unknown type '" + type + "', using Float");
    }
    p.defaultFloat = Number(pj, "default", 0);
    // The cast drops the fraction: a default of 2.7 gives 2.
    p.defaultInt = static_cast<int>(p.defaultFloat);
    // Restricted to Bool, so a Trigger starts unset whatever its "default" says.
    p.defaultBool = p.type == AnimatorControllerParameterType::Bool && p.defaultFloat != 0;
    // Names are compared by hash, so two different names with equal hashes would count as a
    // duplicate too.
    if (c.FindParameter(p.nameHash) >= 0) {
      Log::Warning(where + ": parameter '" + p.name + "' is declared twice, the first is kept");
      continue;
    }
    c.parameters().push_back(std::move(p));
  }
}

void ReadStates(const nlohmann::json& lj, const std::string& where, AnimatorControllerLayer& layer,
                const AnimatorController& c) {
  if (!lj.contains("states") || !lj["states"].is_array()) return;
  for (const auto& sj : lj["states"]) {
    if (!sj.is_object()) continue;
    AnimatorState s;
    s.name = Text(sj, "name");
    if (s.name.empty()) {
      Log::Warning(where + ": state without a name skipped");
      continue;
    }
    s.nameHash = NameHash(s.name);
    // Skipped states take no index, so transitions must look states up in the finished list and
    // not by their position in the JSON.
    if (layer.FindState(s.nameHash) >= 0) {
      Log::Warning(where + ": state '" + s.name + "' appears twice in layer '" + layer.name + "'");
      continue;
    }
    s.clipKey = Text(sj, "clip");
    if (!s.clipKey.empty()) {
      s.clip = Assets::Load<AnimationClip>(s.clipKey);
      // The state is kept without its clip, so transitions to and from it still resolve.
      if (!s.clip) Log::Warning(where + ": state '" + s.name + "' has a missing clip '" + s.clipKey + "'");
    }
    s.speed = Number(sj, "speed", 1);
    const std::string sp = Text(sj, "speedParameter");
    if (!sp.empty()) {
      s.speedParameter = c.FindParameter(NameHash(sp));
      // The index is tested before it is used on the parameter list. After the warning it goes
      // back to -1, and the state runs at its plain speed.
      if (s.speedParameter < 0 ||
          c.parameters()[static_cast<size_t>(s.speedParameter)].type != AnimatorControllerParameterType::Float) {
        Log::Warning(where + ": state '" + s.name + "' speedParameter '" + sp + "' is not a Float parameter");
        s.speedParameter = -1;
      }
    }
    // loop stays unset unless the JSON gives a real boolean, which keeps "not given" apart from
    // false.
    if (sj.contains("loop") && sj["loop"].is_boolean()) s.loop = sj["loop"].get<bool>();
    layer.states.push_back(std::move(s));
  }
}

// One bad condition rejects the whole transition, since dropping just that condition would let the
// transition fire more easily than written. On false, t may already hold some conditions and must
// be thrown away. No conditions at all is fine here; the caller checks for an exit time.
bool ReadConditions(const nlohmann::json& tj, const std::string& where, const AnimatorController& c,
                    AnimatorStateTransition& t) {
  if (!tj.contains("conditions") || !tj["conditions"].is_array()) return true;
  for (const auto& cj : tj["conditions"]) {
    if (!cj.is_object()) return false;
    AnimatorCondition cond;
    const std::string param = Text(cj, "param");
    cond.parameter = c.FindParameter(NameHash(param));
    if (cond.parameter < 0) {
      Log::Warning(where + ": condition on unknown parameter '" + param + "'");
      return false;
    }
    const std::string mode = Text(cj, "mode");
    if (!ParseMode(mode, cond.mode) ||
        !ModeFits(cond.mode, c.parameters()[static_cast<size_t>(cond.parameter)].type)) {
      Log::Warning(where + ": condition mode '" + mode + "' does not fit parameter '" + param + "'");
      return false;
    }
    cond.threshold = Number(cj, "threshold", 0);
    t.conditions.push_back(cond);
  }
  return true;
}

void ReadTransitions(const nlohmann::json& lj, const std::string& where, AnimatorControllerLayer& layer,
                     const AnimatorController& c) {
  if (!lj.contains("transitions") || !lj["transitions"].is_array()) return;
  // Sorted into two lists so that "Any" transitions end up first while each group keeps its file
  // order.
  std::vector<AnimatorStateTransition> any, rest;
  for (const auto& tj : lj["transitions"]) {
    if (!tj.is_object()) continue;
    AnimatorStateTransition t;
    const std::string from = Text(tj, "from"), to = Text(tj, "to");
    const std::string what = where + ": transition '" + from + "' -> '" + to + "'";
    // "Any" is reserved as a source: from then keeps its initial kAnyState and no state is looked
    // up.
    if (from != "Any") {
      t.from = layer.FindState(NameHash(from));
      // A failed lookup gives -1, the same value as kAnyState. Without this check a misspelt
      // source would turn into a transition from every state.
      if (t.from < 0) {
        Log::Warning(what + " starts at an unknown state, ignored");
        continue;
      }
    }
    t.to = layer.FindState(NameHash(to));
    if (t.to < 0) {
      Log::Warning(what + " goes to an unknown state, ignored");
      continue;
    }
    if (!ReadConditions(tj, what, c, t)) {
      Log::Warning(what + " has a bad condition, ignored");
      continue;
    }
    // With only "exitTime": 0.5 given, the flag becomes true; an explicit "hasExitTime": false
    // still wins.
    t.hasExitTime = Flag(tj, "hasExitTime", tj.contains("exitTime"));
    // Negative times are raised to 0, so an exit time of -1 is met from the start and a negative
    // duration means no fade.
    t.exitTime = std::max(0.0f, Number(tj, "exitTime", 1));
    t.duration = std::max(0.0f, Number(tj, "duration", 0));
    t.offset = Number(tj, "offset", 0);
    t.canTransitionToSelf = Flag(tj, "canTransitionToSelf", false);
    if (!t.hasExitTime && t.conditions.empty()) {
      Log::Warning(what + " has neither conditions nor an exit time, ignored");
      continue;
    }
    (t.from == AnimatorStateTransition::kAnyState ? any : rest).push_back(std::move(t));
  }
  // File order A, Any1, B, Any2 becomes Any1, Any2, A, B.
  layer.transitions = std::move(any);
  layer.transitions.insert(layer.transitions.end(), rest.begin(), rest.end());
}

}  // namespace

// Returns the index of the first match, or -1. Transitions store these indices, so inserting or
// reordering states afterwards would make them point elsewhere.
int AnimatorControllerLayer::FindState(int nameHash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Conditions, speed parameters and the animator's own values all use this index, so the parameter
// order must stay fixed once it is in use.
int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Gives null only when the JSON is not an object; other problems still yield a controller,
// possibly with no layers.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, const std::string& key) {
  const std::string where = Where(key);
  if (!j.is_object()) {
    Log::Error(where + ": expected a JSON object");
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->SetKey(key);
  {
    // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole key is used.
    // "anim/door.controller.json" becomes "door".
    std::string name = key.substr(key.find_last_of('/') + 1);
    const size_t dot = name.find(".controller.json");
    c->SetName(dot == std::string::npos ? name : name.substr(0, dot));
  }
  ReadParameters(j, where, *c);
  if (j.contains("layers") && j["layers"].is_array()) {
    for (const auto& lj : j["layers"]) {
      if (!lj.is_object()) continue;
      AnimatorControllerLayer layer;
      layer.name = Text(lj, "name");
      // Unnamed layers are numbered by position: the first is "Base Layer", the second "Layer 1".
      if (layer.name.empty()) layer.name = c->layers().empty() ? "Base Layer" : "Layer " + std::to_string(c->layers().size());
      layer.defaultWeight = Mathf::Clamp01(Number(lj, "defaultWeight", 1));
      const std::string lwhere = where + " layer '" + layer.name + "'";
      ReadStates(lj, lwhere, layer, *c);
      const std::string def = Text(lj, "defaultState");
      // Without a "defaultState" the first kept state is used, or -1 if the layer has none. A name
      // that is not found also gives -1 and falls back to state 0 below, so a layer with states
      // has a valid default.
      layer.defaultState = def.empty() ? (layer.states.empty() ? -1 : 0) : layer.FindState(NameHash(def));
      if (layer.defaultState < 0 && !layer.states.empty()) {
        Log::Warning(lwhere + ": default state '" + def + "' not found, using '" + layer.states[0].name + "'");
        layer.defaultState = 0;
      }
      ReadTransitions(lj, lwhere, layer, *c);
      // Added only once its states and transitions are read, so the layer count used for naming
      // above excludes the layer being built.
      c->layers().push_back(std::move(layer));
    }
  }
  if (c->layers().empty()) Log::Warning(where + ": no layers");
  return c;
}

}  // namespace engine
