/*
 * Turns a hat shape's bounds into collider and gradient values, and carries both, with colours and
 * texture GUIDs, to and from JSON records. The functions are static and share no state, so they
 * can be called in any order. What ties them together is the key names: each writer has a reader
 * that looks up the same text, so a renamed key must change in both.
 */
#include "creators/object/HatDesign.h"

#include <cmath>

#include "creators/object/EntityType.h"

namespace Game::inline Creators {

namespace {

nlohmann::json Colour(engine::Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

// The type test must come first: get<double> throws on a value such as a string.
bool Finite(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

void ReadColour(const nlohmann::json& node, const char* key, engine::Color& out) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != 4) return;
  // Four channels are checked before the write, so one bad value leaves the whole old colour,
  // never a mix.
  for (const auto& v : *it)
    if (!Finite(v)) return;
  // Numbers out of range are pulled in, not refused: 1.5 becomes 1 and -0.2 becomes 0.
  auto at = [&](int i) { return engine::Mathf::Clamp01((*it)[i].get<float>()); };
  out = {at(0), at(1), at(2), at(3)};
}

void ReadNumber(const nlohmann::json& node, const char* key, float& out) {
  if (auto it = node.find(key); it != node.end() && Finite(*it)) out = it->get<float>();
}

void ReadGuid(const nlohmann::json& node, const char* key, std::optional<std::string>& out) {
  if (auto it = node.find(key); it != node.end() && it->is_string()) out = it->get<std::string>();
}

// On false, out is untouched.
bool ReadVec(const nlohmann::json& node, const char* key, engine::Vector2& out) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != 2 || !Finite((*it)[0]) || !Finite((*it)[1])) return false;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

}  // namespace

HatDesign::Collider HatDesign::ColliderFor(engine::Vector2 boundsCenter, engine::Vector2 boundsExtents) {
  return {boundsCenter, {2 * boundsExtents.x, 2 * boundsExtents.y}};
}

// Centre y 1 and half height 3 give offset 0.5, spacing 1 and spread 1.2; the x values play no
// part.
HatDesign::Gradient HatDesign::GradientFor(engine::Vector2 boundsCenter, engine::Vector2 boundsExtents) {
  return {boundsCenter.y * 0.5f, boundsExtents.y / 3, boundsExtents.y / 2.5f};
}

std::string HatDesign::SpritePath(const std::string& customisedGuid) {
  const size_t slash = customisedGuid.rfind('/');
  const std::string name = slash == std::string::npos ? customisedGuid : customisedGuid.substr(slash + 1);
  return std::string(CustomObjectPaths::kRoot) + "Hat/Sprites/" + name + ".png";
}

nlohmann::ordered_json HatDesign::MaterialData(const Material& m) {
  auto guid = [](const std::optional<std::string>& g) { return g ? nlohmann::json(*g) : nlohmann::json(nullptr); };
  // ordered_json keeps insertion order where plain json sorts its keys, so the lines below fix the
  // record's order.
  nlohmann::ordered_json out;
  out["Offset"] = m.gradient.offset;
  out["Spacing"] = m.gradient.spacing;
  out["Spread"] = m.gradient.spread;
  out["TopColor"] = Colour(m.top);
  out["MidColor"] = Colour(m.mid);
  out["BottomColor"] = Colour(m.bottom);
  out["MainTex"] = guid(m.mainTex);
  out["BorderTex"] = guid(m.borderTex);
  out["baseTex"] = guid(m.baseTex);
  out["uvTex"] = guid(m.uvTex);
  return out;
}

HatDesign::Material HatDesign::ReadMaterialData(const nlohmann::json& node) {
  Material m;
  if (!node.is_object()) return m;
  ReadNumber(node, "Offset", m.gradient.offset);
  ReadNumber(node, "Spacing", m.gradient.spacing);
  ReadNumber(node, "Spread", m.gradient.spread);
  ReadColour(node, "TopColor", m.top);
  ReadColour(node, "MidColor", m.mid);
  ReadColour(node, "BottomColor", m.bottom);
  ReadGuid(node, "MainTex", m.mainTex);
  ReadGuid(node, "BorderTex", m.borderTex);
  ReadGuid(node, "baseTex", m.baseTex);
  ReadGuid(node, "uvTex", m.uvTex);
  return m;
}

// A braced list of pairs that start with a string becomes a JSON object, while a pair of numbers
// becomes an array.
nlohmann::json HatDesign::ColliderData(const Collider& c) {
  return {{"Offset", {c.offset.x, c.offset.y}}, {"Size", {c.size.x, c.size.y}}};
}

std::optional<HatDesign::Collider> HatDesign::ReadColliderData(const nlohmann::json& node) {
  if (!node.is_object()) return std::nullopt;
  Collider c;
  if (!ReadVec(node, "Offset", c.offset) || !ReadVec(node, "Size", c.size)) return std::nullopt;
  // A size of zero passes; only a negative side is refused.
  if (c.size.x < 0 || c.size.y < 0) return std::nullopt;
  return c;
}

}  // namespace Game::Creators
