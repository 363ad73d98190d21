#pragma once
// A printed X-ray sheet: its picture is lit while the sheet hangs in a
// holder (a light box) and unlit once picked up. It keeps its picture's
// offset in the room file.
#include <memory>

#include "objects/IOSimple.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Hospital {

class IOXraySheet : public IOSimple {
  ENGINE_COMPONENT(IOXraySheet)
 public:
  engine::Ref<engine::SpriteRenderer> xrayRenderer;
  std::shared_ptr<engine::Sprite> litSprite;

  engine::SpriteRenderer* XrayRenderer() const { return xrayRenderer.get(); }
  bool IsLit() const;
  void LitXraySheet();
  void UnLitXraySheet();

  void Init() override;
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  // The object record + "name" and "XrayRendererLocalPosition".
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void OnSelected() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  std::shared_ptr<engine::Sprite> _unLitSprite;
};

}  // namespace Game::Hospital
