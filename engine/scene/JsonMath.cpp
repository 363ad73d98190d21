/*
 * Converts the maths types to and from JSON. Writers produce plain number arrays; readers fetch
 * each member through one helper that accepts arrays or objects and fills in defaults.
 */
#include "engine/scene/JsonMath.h"

namespace engine {

namespace {
// Only absent members get the default; a member of the wrong type throws, as does a value that is
// neither array nor object. Fields catches and logs that.
float At(const nlohmann::json& j, size_t i, const char* name, float def) {
  if (j.is_array()) return i < j.size() ? j[i].get<float>() : def;
  if (j.is_object()) return j.contains(name) ? j[name].get<float>() : def;
  throw nlohmann::json::type_error::create(302, "expected an array or object", &j);
}
}  // namespace

void to_json(nlohmann::json& j, const Vector2& v) { j = {v.x, v.y}; }
void from_json(const nlohmann::json& j, Vector2& v) { v = {At(j, 0, "x", 0), At(j, 1, "y", 0)}; }
void to_json(nlohmann::json& j, const Vector3& v) { j = {v.x, v.y, v.z}; }
void from_json(const nlohmann::json& j, Vector3& v) { v = {At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "z", 0)}; }
void to_json(nlohmann::json& j, const Quaternion& q) { j = {q.x, q.y, q.z, q.w}; }
void from_json(const nlohmann::json& j, Quaternion& q) {
  // With w defaulting to 1, [0, 0, 0] reads as the identity rotation.
  q = {At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "z", 0), At(j, 3, "w", 1)};
}
void to_json(nlohmann::json& j, const Color& c) { j = {c.r, c.g, c.b, c.a}; }
void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    if (!Color::TryParseHtml(j.get<std::string>(), c))
      throw nlohmann::json::other_error::create(501, "bad colour text " + j.get<std::string>(), &j);
    return;
  }
  // [1, 0.5] reads as r 1, g 0.5, b 0, a 1.
  c = {At(j, 0, "r", 0), At(j, 1, "g", 0), At(j, 2, "b", 0), At(j, 3, "a", 1)};
}
void to_json(nlohmann::json& j, const Rect& r) { j = {r.x, r.y, r.width, r.height}; }
void from_json(const nlohmann::json& j, Rect& r) {
  r = {At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "width", 0), At(j, 3, "height", 0)};
}

}  // namespace engine
