#include "characters/CharacterStateSleep.h"

#include "characters/PaletteObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "objects/IEBed.h"

namespace Game {

void CharacterStateSleep::OnEnter(Core::IState* prevState) {
  PaletteObject* o = owner.get();
  engine::Collider2D* touch = o ? o->TouchCollider() : nullptr;
  if (touch) originalOffset = touch->offset();
  if (auto* main = o ? o->MainCollider() : nullptr) originalSize = main->size();
  CharacterState::OnEnter(prevState);
  if (!touch) return;
  IEBed* bed = Bed();
  const bool upright = bed && bed->isVertical;
  ShapeTouchCollider(upright && verticalCollider ? verticalCollider.get() : touchCollider.get());
  if (bed && !upright && bed->rightOriented) {
    engine::Vector2 offset = touch->offset();
    touch->SetOffset({-offset.x, offset.y});
  }
}

void CharacterStateSleep::OnExit(Core::IState* nextState) {
  CharacterState::OnExit(nextState);
  PaletteObject* o = owner.get();
  engine::Collider2D* touch = o ? o->TouchCollider() : nullptr;
  if (!touch) return;
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(touch)) box->SetSize(originalSize);
  touch->SetOffset(originalOffset);
}

void CharacterStateSleep::SerializeFields(engine::Fields& f) {
  CharacterState::SerializeFields(f);
  f.ref("verticalCollider", verticalCollider);
}

}  // namespace Game
