#pragma once
// A garment hanger: holds one outfit (or towel) with nothing piled on it,
// shown dressed on its preview body and hanging by its top edge.
#include "props/WearHanger.h"

namespace Game::inline Props {

class IEBodywearHanger : public WearHanger {
  ENGINE_COMPONENT(IEBodywearHanger)
 public:
  void Init() override { id = Core::ID::BODYWEAR_HANGER; }

 protected:
  bool Accepts(Core::IObject* interactee) const override;
  void OnHang(Core::IObject* held) override;
  void OnTaken(Core::IObject* held) override;
  bool TopAligned() const override { return true; }
  bool RecordsWhenEmpty() const override { return true; }
  bool NamesItsRecord() const override { return true; }
};

}  // namespace Game::Props