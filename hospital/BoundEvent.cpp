/*
 * Keeps one named call on a target object next to a signal of code listeners, and converts that
 * call to and from a JSON node. Bind or a reading Serialize sets the target, method and int, and
 * Raise then uses them. An empty method name means unbound: Raise stops after the listeners and
 * writing stores nothing.
 */
#include "hospital/BoundEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

namespace {
// Fields resolves references only at the top of a component's node, so the
// nested target travels through a scratch key.
constexpr const char* kScratchKey = "__boundEventTarget";
}  // namespace

void BoundEvent::Bind(engine::SceneObject* target, const std::string& method, std::optional<int> intParameter) {
  target_ = target;
  method_ = method;
  intParameter_ = intParameter.value_or(0);
  passValue_ = !intParameter;
}

void BoundEvent::Raise(const std::string& owner, std::optional<TapData> data) const {
  // With an authored int of 1, a tap of index 4 sends 1; without one it sends 4, or 0 when no data
  // came.
  const int v = data && passValue_ ? data->index : intParameter_;
  // Listeners get the control's own data untouched; v reaches them just when there is none.
  listeners.Invoke(data.value_or(TapData{v, 0}));
  if (method_.empty()) return;
  engine::SceneObject* target = target_.get();
  if (!target) {
    engine::Log::Warning(owner + ": the target of \"" + method_ + "\" is missing");
    return;
  }
  engine::MessageArg arg;
  arg.intParameter = v;
  arg.floatParameter = data ? static_cast<float>(data->tapCount) : 0.0f;
  if (!target->SendMessage(method_, arg))
    engine::Log::Warning(owner + ": nothing on " + target->GetName() + " takes \"" + method_ + "\"");
}

void BoundEvent::Serialize(engine::Fields& f, const char* name) {
  nlohmann::json& node = f.node();
  if (f.writing()) {
    if (method_.empty()) return;
    engine::SceneObject* t = target_.get();
    f.ref(kScratchKey, t);
    nlohmann::json e = {{"target", node[kScratchKey]}, {"method", method_}};
    if (!passValue_) e["int"] = intParameter_;
    node.erase(kScratchKey);
    node[name] = std::move(e);
    return;
  }
  if (!f.has(name)) return;
  // A copy, since the node itself gains and loses the scratch key below. A malformed entry returns
  // before any member changes, so an earlier binding stays.
  const nlohmann::json e = node[name];
  if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
    engine::LogFieldError(name, "expected {\"target\": ref, \"method\": \"Name\", \"int\": n}");
    return;
  }
  method_ = e["method"].get<std::string>();
  // An "int" that is not a whole number, such as 1.5 or "1", counts as absent, so the control's
  // index is passed.
  passValue_ = !(e.contains("int") && e["int"].is_number_integer());
  intParameter_ = passValue_ ? 0 : e["int"].get<int>();
  engine::SceneObject* t = nullptr;
  if (e.contains("target")) {
    node[kScratchKey] = e["target"];
    f.ref(kScratchKey, t);
    node.erase(kScratchKey);
    if (!t && !e["target"].is_null()) engine::Log::Warning(std::string(name) + ": target " + e["target"].dump() + " not found");
  }
  target_ = t;
}

}  // namespace Game::Hospital
