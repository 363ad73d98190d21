#pragma once
// The shoe slot of adults and toddlers ("footWear"): both feet take the
// right shoe's picture and both socks the right sock's, so the shoes move
// with the animated feet. The slot writes {"guid"}, "none" when bare.
#include "characters/wearables/wear/SpriteCopyWearHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class FootWear;

class FootWearHandler : public SpriteCopyWearHandler {
 public:
  // --- authored: the wearer's renderers ---
  engine::Ref<engine::SpriteRenderer> RFoot, LFoot, lSocks, rSocks;

  // Makes pending shoes live at the right foot and puts them on.
  void Init(PaletteObject* owner);
  // The old pair is destroyed (destroyCurrent) or dropped beside the wearer.
  // Shoes whose pictures cannot be read leave the feet bare (logged) but are
  // still worn. Always taken.
  bool Apply(IOSimple* shoes, bool destroyCurrent);
  // The shoes came off (toddlers): their drawing order resets.
  void OnRemoveExternally(IOSimple* shoes);
  // Puts on the packaged shoes of a GUID unless they are worn already.
  void ApplyFootwear(const std::string& footWearGuid);

  void SerializeFields(engine::Fields& f) override;

 protected:
  // Where pending shoes are put before they go on.
  virtual engine::SpriteRenderer* Anchor() const { return RFoot.get(); }
  // The feet show the shoes' pictures; false (feet left alone) when the
  // shoes have none to read.
  virtual bool ShowShoes(IOSimple* shoes);
  // The feet show no shoes.
  virtual void ShowBare();
  virtual IOSimple* LoadShoes(const std::string& guid) const;
};

}  // namespace Game::Characters