#pragma once
// What a hat's shape and record work out alone: the main collider and the
// gradient values a shape gives, the hat picture's path, and the record's
// "MaterialData" (a GUID never set is written as null).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Game::inline Creators {

struct HatDesign {
  static constexpr int kTextureSize = 512;

  struct Collider {
    engine::Vector2 offset, size;
  };
  // Offset the bounds' centre, size twice their half extents.
  static Collider ColliderFor(engine::Vector2 boundsCenter, engine::Vector2 boundsExtents);

  struct Gradient {
    float offset = 0, spacing = 0, spread = 0;
  };
  // "_Offset" half the centre's height, "_Spacing" a third and "_Spread" a
  // 2.5th of the half height.
  static Gradient GradientFor(engine::Vector2 boundsCenter, engine::Vector2 boundsExtents);

  // "ObjectCreator/Hat/Sprites/<name>.png", name the text after the GUID's
  // last "/".
  static std::string SpritePath(const std::string& customisedGuid);

  struct Material {
    Gradient gradient;
    engine::Color top = engine::Color::white(), mid = engine::Color::white(), bottom = engine::Color::white();
    std::optional<std::string> mainTex, borderTex, baseTex, uvTex;
  };
  // Keys in record order.
  static nlohmann::ordered_json MaterialData(const Material& m);
  // Back from a record; wrong types keep the defaults.
  static Material ReadMaterialData(const nlohmann::json& node);
  static nlohmann::json ColliderData(const Collider& c);
  static std::optional<Collider> ReadColliderData(const nlohmann::json& node);
};

}  // namespace Game::Creators