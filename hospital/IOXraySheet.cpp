/*
 * Swaps one renderer between litSprite and the sprite it showed at Init. SetParent lights the
 * sheet when the new parent is an IObjectHolder, and OnSelected puts the remembered sprite back.
 * Init has to run before the first lighting, or the lit sprite would be remembered as the unlit
 * one. ToJSON and FromJSON carry the picture's local position.
 */
#include "hospital/IOXraySheet.h"

#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "hospital/IObjectHolder.h"

namespace Game::inline Hospital {

namespace {
constexpr const char* kPictureOffset = "XrayRendererLocalPosition";
}

void IOXraySheet::Init() {
  IOSimple::Init();
  if (engine::SpriteRenderer* r = xrayRenderer.get()) _unLitSprite = r->sprite();
}

bool IOXraySheet::IsLit() const {
  const engine::SpriteRenderer* r = xrayRenderer.get();
  return r && litSprite && r->sprite() == litSprite;
}

void IOXraySheet::LitXraySheet() {
  if (engine::SpriteRenderer* r = xrayRenderer.get(); r && litSprite) r->SetSprite(litSprite);
}

void IOXraySheet::UnLitXraySheet() {
  if (engine::SpriteRenderer* r = xrayRenderer.get(); r && _unLitSprite) r->SetSprite(_unLitSprite);
}

void IOXraySheet::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  IOSimple::SetParent(newParent, parentTransform);
  // A null parent or another kind of entity leaves the sprite as it is.
  if (dynamic_cast<IObjectHolder*>(newParent)) LitXraySheet();
}

void IOXraySheet::OnSelected() {
  IOSimple::OnSelected();
  UnLitXraySheet();
}

nlohmann::json IOXraySheet::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  // Named keys cannot be written into a JSON array or string; nlohmann would throw, so such a node
  // is replaced by an empty object.
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  if (engine::SpriteRenderer* r = xrayRenderer.get()) node[kPictureOffset] = r->transform()->localPosition();
  return node;
}

void IOXraySheet::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  engine::SpriteRenderer* r = xrayRenderer.get();
  if (!r || !node.is_object()) return;
  auto it = node.find(kPictureOffset);
  if (it == node.end()) return;
  // A failed conversion is caught here, so a bad record costs the sheet its saved offset and not
  // the rest of its loading.
  try {
    const engine::Vector3 p = it->get<engine::Vector3>();
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) r->transform()->SetLocalPosition(p);
    else engine::Log::Warning(GetName() + ": picture offset is not a number; kept as authored");
  } catch (const std::exception&) {
    engine::Log::Warning(GetName() + ": picture offset is not a vector; kept as authored");
  }
}

void IOXraySheet::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("xrayRenderer", xrayRenderer);
  f.asset("litSprite", litSprite);
}

}  // namespace Game::Hospital
