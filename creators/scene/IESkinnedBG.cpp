#include "creators/scene/IESkinnedBG.h"

#include <memory>

#include "foundation/assets/AssetLoader.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game {

void IESkinnedBG::Init() {
  id = isFloor ? Core::ID::SKINNEDFLOOR : Core::ID::SKINNEDWALL;
}

nlohmann::json IESkinnedBG::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  node["spriteGuid"] = spriteGuid;
  node["customColor"] = customColor;
  return node;
}

void IESkinnedBG::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto entry = node.find(GetName());
  if (entry == node.end() || !entry->is_object()) return;
  customColor = engine::Color::white();
  if (auto c = entry->find("customColor"); c != entry->end()) {
    try {
      customColor = c->get<engine::Color>();
    } catch (const std::exception&) {
      engine::Log::Warning(GetName() + ": unreadable \"customColor\"; white is used");
    }
  }
  spriteGuid.clear();
  if (auto g = entry->find("spriteGuid"); g != entry->end() && g->is_string()) spriteGuid = *g;
  Apply();
}

void IESkinnedBG::Apply() {
  const std::string guid = spriteGuid.empty() ? whiteSpriteGuid : spriteGuid;
  engine::Log::Info("custom paper guid is " + guid);
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  if (!guid.empty())
    if (auto sprite = AssetLoader::LoadAssetByGUID<engine::Sprite>(guid)) renderer->SetSprite(sprite);
  renderer->SetColor(customColor);
}

void IESkinnedBG::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("spriteGuid", spriteGuid);
  f("customColor", customColor);
  f("whiteSpriteGuid", whiteSpriteGuid);
  f("isFloor", isFloor);
}

}  // namespace Game
