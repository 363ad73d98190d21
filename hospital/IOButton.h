#pragma once
// A push button of a station: pressed it shows its click look (or plays
// "anim1"), released its normal look ("anim0"); a tap clicks and raises
// onClickEvent with its TapData. It never moves.
#include <memory>
#include <string>

#include "core/IObject.h"
#include "hospital/BoundEvent.h"
#include "props/TapData.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Hospital {

class IOButton : public Core::IObject {
  ENGINE_COMPONENT(IOButton)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::Sprite> clickSprite;
  std::shared_ptr<engine::Sprite> normalSprite;
  TapData tapData;
  engine::Ref<engine::Animator> animator;
  std::string clickSound;
  BoundEvent onClickEvent;

  // Keeps its authored layer and records no start position.
  void OnCreated() override {}
  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowPressed(bool pressed);
};

}  // namespace Game::Hospital
