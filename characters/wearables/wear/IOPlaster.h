#pragma once
// A plaster (kind 521): a roll while loose, a hand, leg or face plaster while
// worn in one of an adult's plaster places. Worn, it is touched over the
// whole place it covers; loose, over its own shape again.
#include <memory>

#include "engine/core/Math.h"
#include "characters/ICureSource.h"
#include "characters/wearables/wear/WearableItem.h"

namespace engine {
class Sprite;
}

namespace Game::inline Characters {

class PaletteObject;

class IOPlaster : public WearableItem, public ICureSource {
  ENGINE_COMPONENT(IOPlaster)
 public:
  // The place it is dropped on decides which plaster thought it ends.
  void AddCures(std::vector<Thought>& out) const override {
    out.insert(out.end(), {Thought::LeftHandPlaster, Thought::RightHandPlaster, Thought::LeftLegPlaster,
                           Thought::RightLegPlaster, Thought::FacePlaster});
  }
  // Authored looks.
  std::shared_ptr<engine::Sprite> handPlaster;
  std::shared_ptr<engine::Sprite> legPlaster;
  std::shared_ptr<engine::Sprite> facePlaster;
  std::shared_ptr<engine::Sprite> plasterRoll;

  void Init() override;
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  void SetSortingOrder(int order);
  // The worn looks; the character is not needed to choose them.
  void SetHandPlaster(PaletteObject* character = nullptr);
  void SetLegPlaster(PaletteObject* character = nullptr);
  void SetFacePlaster(PaletteObject* character = nullptr);
  // The touch area goes back to the plaster's own shape.
  void RestoreTouchShape();

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::PLASTER; }

 private:
  void Show(const std::shared_ptr<engine::Sprite>& look);
  engine::Vector2 looseSize_;
  engine::Vector2 looseOffset_;
  bool looseShapeKnown_ = false;
};

}  // namespace Game::Characters