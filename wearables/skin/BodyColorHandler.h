#pragma once
// The skin colour of a character, painted on its body renderers. The record's
// "color" (colour text) restores it; a colour that is mostly transparent
// (alpha below 0.5) is ignored, and one that does not parse is logged and
// leaves the authored colour. The colour shown at Init is the true skin
// colour that changes fade back to.
#include <vector>

#include "engine/core/Math.h"
#include "wearables/skin/SkinHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class BodyColorHandler : public SkinHandler {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> allSkin;
  engine::Color trueSkinColor = engine::Color::white();

  void Init(PaletteObject* owner) override;
  void FromJSON(const nlohmann::json& node) override;
  // Shows a colour and writes it into the record.
  void SetSkinColor(engine::Color c);
  engine::Color CurrentColor() const;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Show(engine::Color c);
};

}  // namespace Game
