#pragma once
// Glasses with lens holders: each holder shows a lens sprite, chosen by
// catalogue GUID. Its own record, {"name", "children": [{"lens"}, ...]}, keeps
// the lenses by holder index.
#include <string>
#include <vector>

#include "characters/wearables/wear/EyeWear.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class EyeLensWear : public EyeWear {
  ENGINE_COMPONENT(EyeLensWear)
 public:
  // Authored: the lens holders, in record order.
  std::vector<engine::Ref<engine::SpriteRenderer>> lensHolders;
  // The lens sprite GUID per holder ("" for an empty holder).
  std::vector<std::string> lensGuids;

  // Shows the catalogued sprite in holder `index`; an unknown GUID or index
  // is logged and changes nothing.
  bool SetLens(size_t index, const std::string& guid);

  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters