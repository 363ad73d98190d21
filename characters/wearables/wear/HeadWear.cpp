/*
 * Gives a template hat the picture and collider of a user-made one, and hands its record back on
 * request. SetCustomizableData takes the GUID first, then the record, then the picture, then the
 * collider. The picture and the collider are judged separately, so one that cannot be used does
 * not stop the other.
 */
#include "characters/wearables/wear/HeadWear.h"

#include <cmath>

#include "library/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/StoredPartSprite.h"

namespace Game::inline Characters {

namespace {

constexpr float kPixelsPerUnit = 100;

// A finite 2D vector [x, y] (or {"x", "y"}); false when it does not read.
bool ReadVector(const nlohmann::json& node, const char* key, engine::Vector2& out) {
  auto it = node.find(key);
  if (it == node.end()) return false;
  double x = 0, y = 0;
  // Extra array entries are ignored: [3, 4, 9] reads as (3, 4).
  if (it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    x = (*it)[0].get<double>();
    y = (*it)[1].get<double>();
  } else if (it->is_object() && it->contains("x") && it->contains("y") && (*it)["x"].is_number() &&
             (*it)["y"].is_number()) {
    x = (*it)["x"].get<double>();
    y = (*it)["y"].get<double>();
  } else {
    return false;
  }
  // Tested as doubles, before narrowing to float: 10000 passes, 10000.5 does not. The caller's
  // vector is written only on success.
  if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e4 || std::abs(y) > 1e4) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

}  // namespace

CustomizableData HeadWear::GetCustomizableData() {
  CustomizableData data;
  data.guid = PrefabGuid();
  data.path = CustomizedGuid();
  // A plain hat's null record goes out as an empty object, so callers can count on an object.
  data.node = customizedData.is_object() ? customizedData : nlohmann::json::object();
  return data;
}

void HeadWear::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  // Set even when the record turns out to be null or malformed, so the hat still counts as
  // user-made in HeadWearHandler::MakeLive.
  SetCustomizedGuid(guid);
  if (node.is_null()) return;
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": hat file " + guid + " is not an object; the hat keeps its look");
    return;
  }
  // Kept whole before its parts are checked, so GetCustomizableData also returns entries that
  // could not be used here.
  customizedData = node;
  auto path = node.find("spritePath");
  if (path != node.end() && path->is_string()) {
    if (std::shared_ptr<engine::Sprite> s = StoredPartSprite::LoadPicture(path->get<std::string>(), kPixelsPerUnit))
      if (engine::SpriteRenderer* r = Renderer() ? Renderer() : GetComponent<engine::SpriteRenderer>()) r->SetSprite(s);
  } else if (path != node.end()) {
    engine::Log::Warning(GetName() + ": hat file " + guid + " has no usable \"spritePath\"; the hat keeps its look");
  }
  auto colliderData = node.find("ColliderData");
  if (colliderData == node.end() || colliderData->is_null()) return;
  engine::Vector2 offset, size;
  auto* main = GetComponent<engine::BoxCollider2D>();
  // Both vectors must read before either is applied, so the collider is not left half changed. A
  // size of zero is accepted, a negative one is not.
  if (!colliderData->is_object() || !ReadVector(*colliderData, "Offset", offset) ||
      !ReadVector(*colliderData, "Size", size) || size.x < 0 || size.y < 0) {
    engine::Log::Warning(GetName() + ": hat file " + guid + " has an unusable \"ColliderData\"; the hat keeps its collider");
    return;
  }
  if (!main) return;
  main->SetOffset(offset);
  main->SetSize(size);
  // The touch and interactee colliders may be missing or be the main one itself; separate ones
  // have to follow its new shape.
  for (engine::Collider2D* c : {TouchCollider(), InteracteeCollider()})
    if (c && c != main) Library::Collider2DExtension::CopyFrom(c, main);
}

void HeadWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f("hideFrontHair", hideFrontHair);
  f("hideBackHair", hideBackHair);
}

}  // namespace Game::Characters
