/*
 * Keeps two lists in step by holder index: the renderers that show the lenses and the GUIDs that
 * are saved. SetLens changes both, and checks the holder and the sprite before touching either;
 * FromJSON goes through it, while ToJSON writes the GUIDs without looking at the renderers.
 */
#include "characters/wearables/wear/EyeLensWear.h"

#include "foundation/assets/AssetLoader.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

bool EyeLensWear::SetLens(size_t index, const std::string& guid) {
  if (index >= lensHolders.size() || !lensHolders[index]) {
    engine::Log::Warning(GetName() + ": no lens holder " + std::to_string(index));
    return false;
  }
  std::shared_ptr<engine::Sprite> sprite;
  // An empty GUID or "none" leaves the sprite null, which clears the holder.
  if (!guid.empty() && guid != "none") {
    sprite = AssetLoader::LoadCataloguedAsset<engine::Sprite>(guid);
    if (!sprite) {
      engine::Log::Warning(GetName() + ": lens sprite " + guid + " is not in the catalogue");
      return false;
    }
  }
  // The list may be shorter than the holders: with two holders and no GUIDs, setting index 1 needs
  // an empty entry at 0.
  lensGuids.resize(lensHolders.size());
  lensHolders[index]->SetSprite(sprite);
  lensGuids[index] = sprite ? guid : "";
  return true;
}

nlohmann::json EyeLensWear::ToJSON(nlohmann::json node) {
  // The object's own record (guid, path, place) first: without it the room
  // could not make the glasses again and they would be lost on reload.
  node = EyeWear::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  // A holder without a GUID still gets an entry, since position is the only link back to the
  // holder.
  for (size_t i = 0; i < lensHolders.size(); ++i)
    children.push_back({{"lens", i < lensGuids.size() ? lensGuids[i] : std::string()}});
  node["children"] = std::move(children);
  return node;
}

void EyeLensWear::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto it = node.find("children");
  if (it == node.end() || !it->is_array()) return;
  // An entry without a text "lens" is skipped but uses up its index, so later lenses stay in
  // place.
  for (size_t i = 0; i < it->size() && i < lensHolders.size(); ++i) {
    const nlohmann::json& child = (*it)[i];
    if (child.is_object() && child.contains("lens") && child["lens"].is_string())
      SetLens(i, child["lens"].get<std::string>());
  }
}

void EyeLensWear::SerializeFields(engine::Fields& f) {
  EyeWear::SerializeFields(f);
  f.refs("lensHolders", lensHolders);
  f("lensGuids", lensGuids);
}

}  // namespace Game::Characters
