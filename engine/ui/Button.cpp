/*
 * Turns a click into two notifications: the onClick listeners first, then an optional named
 * message to a scene object. Pointer clicks and code both go through Press, so the interactable
 * check covers each. The message is set by SetMessage or loaded from the component's node, and an
 * empty method name means there is none.
 */
#include "engine/ui/Button.h"

#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
// Fields resolves references only at the top level of a component's node, so
// the nested target travels through a scratch key.
constexpr const char* kScratchKey = "__sendMessageTarget";
}  // namespace

void Button::SetMessage(SceneObject* target, const std::string& method, const std::string& parameter) {
  messageTarget_ = target;
  messageMethod_ = method;
  messageParameter_ = parameter;
}

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
  // Method and target are read after the listeners have run, so a SetMessage call made by a
  // listener applies to this same click.
  if (messageMethod_.empty()) return;
  SceneObject* target = messageTarget_.get();
  if (!target) {
    Log::Warning("Button " + GetName() + ": sendMessage target is missing");
    return;
  }
  MessageArg arg;
  arg.stringParameter = messageParameter_;
  if (!target->SendMessage(messageMethod_, arg))
    Log::Warning("Button " + GetName() + ": nothing on " + target->GetName() + " takes \"" + messageMethod_ + "\"");
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::SerializeFields(Fields& f) {
  Selectable::SerializeFields(f);
  nlohmann::json& node = f.node();
  if (f.writing()) {
    // Without a method there is nothing to send, so the key is left out, even if a target is set.
    if (messageMethod_.empty()) return;
    SceneObject* t = messageTarget_.get();
    f.ref(kScratchKey, t);
    nlohmann::json msg = {{"target", node[kScratchKey]}, {"method", messageMethod_}};
    if (!messageParameter_.empty()) msg["parameter"] = messageParameter_;
    // The scratch entry must go before the node is kept, or it would be saved beside the real
    // fields.
    node.erase(kScratchKey);
    node["sendMessage"] = msg;
    return;
  }
  if (!f.has("sendMessage")) return;
  const nlohmann::json msg = node["sendMessage"];
  // Checked before any member is assigned, so a malformed entry leaves the previous message whole.
  if (!msg.is_object() || !msg.contains("method") || !msg["method"].is_string()) {
    LogFieldError("sendMessage", "expected {\"target\": ref, \"method\": \"Name\"}");
    return;
  }
  messageMethod_ = msg["method"].get<std::string>();
  messageParameter_ = msg.contains("parameter") && msg["parameter"].is_string() ? msg["parameter"].get<std::string>() : "";
  // Without a target the message goes to the button's own object.
  SceneObject* t = gameObject();
  if (msg.contains("target")) {
    node[kScratchKey] = msg["target"];
    f.ref(kScratchKey, t);
    node.erase(kScratchKey);
    // An explicit null target is accepted quietly; only a reference that names something and
    // resolves to nothing is reported.
    if (!t && !msg["target"].is_null())
      Log::Warning("Button " + GetName() + ": sendMessage target " + msg["target"].dump() + " not found");
  }
  messageTarget_ = t;
}

}  // namespace engine
