#pragma once
// A wig stand: the wig it holds is shown through the stand's own head, whose
// front and back hair take the wig's pictures; taken off, the head is bald.
#include "props/WearHanger.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Props {

class IEWigHanger : public WearHanger {
  ENGINE_COMPONENT(IEWigHanger)
 public:
  engine::Ref<engine::SpriteRenderer> frontHair;
  engine::Ref<engine::SpriteRenderer> backHair;

  void Init() override { id = Core::ID::WIGHANGER; }
  void SerializeFields(engine::Fields& f) override;

 protected:
  bool Accepts(Core::IObject* interactee) const override;
  void OnHang(Core::IObject* held) override;
  void OnTaken(Core::IObject* held) override;
  bool RecordsWhenEmpty() const override { return true; }
  bool NamesItsRecord() const override { return true; }
  bool RestoresObjectFirst() const override { return true; }
};

}  // namespace Game::Props