#pragma once
// JSON forms of the maths types: vectors [x, y, z], rotations [x, y, z, w],
// colours [r, g, b, a] (or "#RRGGBBAA"), rects [x, y, w, h]. Readers also take
// objects with named members and shorter arrays (missing members are 0, a
// missing colour alpha is 1).
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Quaternion& q);
void from_json(const nlohmann::json& j, Quaternion& q);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Rect& r);
void from_json(const nlohmann::json& j, Rect& r);

}  // namespace engine
