/*
 * Turns the expressions table from JSON into the ordered list of AnimationInfo that the palette's
 * row is built from. Shipped() asks the asset loader for the default table, while FromJSON
 * replaces the list with the entries of a parsed one. A table without a usable list leaves it
 * empty.
 */
#include "characters/AnimationAssetManager.h"

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"

namespace Game::inline Characters {

void AnimationAssetManager::FromJSON(const nlohmann::json& node, const std::string& source) {
  expressionAnimations.clear();
  const auto list = node.is_object() ? node.find("expressionAnimations") : node.end();
  if (!node.is_object() || list == node.end() || !list->is_array()) {
    engine::Log::Warning("Expression table " + source + " has no \"expressionAnimations\" list");
    return;
  }
  for (const nlohmann::json& e : *list) {
    if (!e.is_object()) continue;
    // A missing key or a value of another type gives the fallback, so a number under
    // "animationName" reads as an empty name instead of throwing.
    const auto text = [&e](const char* key, const std::string& fallback = "") {
      auto it = e.find(key);
      return it != e.end() && it->is_string() ? it->get<std::string>() : fallback;
    };
    AnimationInfo info;
    info.animationName = text("animationName");
    info.eyeSpriteGuid = text("eyeSpriteGuid");
    info.eyebrowSpriteGuid = text("eyebrowSpriteGuid");
    info.mouthSpriteGuid = text("mouthSpriteGuid");
    info.particleEffectsPath = text("particleEffectsPath");
    // The fallback is the struct's own default sound; an explicit empty string is kept and makes
    // the hover silent.
    info.interactSfx = text("interactSfx", info.interactSfx);
    const std::string thumb = text("thumbnail");
    if (!thumb.empty()) info.thumbnail = engine::Assets::Load<engine::Sprite>(thumb);
    if (!info.thumbnail) engine::Log::Warning("Expression table " + source + ": " + info.animationName + " has no picture");
    expressionAnimations.push_back(std::move(info));
  }
}

std::shared_ptr<AnimationAssetManager> AnimationAssetManager::Shipped() {
  return engine::Assets::Load<AnimationAssetManager>(DEFAULT_KEY);
}

}  // namespace Game::Characters
