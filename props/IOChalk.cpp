#include "props/IOChalk.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/Drawable.h"

namespace Game {

void IOChalk::Init() {
  IOSimple::Init();
  id = Core::ID::CHALK;
  onReleaseFilter.AddInteractors({Core::ID::WALLDRAWING});
}

engine::Vector2 IOChalk::Tip() const {
  const engine::Vector3 p = Position();
  return {p.x, p.y};
}

bool IOChalk::OnHoverEnter(Core::IEntity* interactor) {
  auto* wall = dynamic_cast<Drawable*>(interactor);
  if (!wall) return IOSimple::OnHoverEnter(interactor);
  if (isEraser) {
    const engine::BoxCollider2D* box = MainCollider();
    const engine::Vector3 scale = transform()->lossyScale();
    const engine::Vector2 size = box ? box->size() : engine::Vector2{0.5f, 0.3f};
    wall->SetEraser(size.x * scale.x, size.y * scale.y);
  } else {
    wall->SetColor(color, kPenWidth);
  }
  return true;
}

bool IOChalk::OnHover(Core::IEntity* interactor) {
  if (auto* wall = dynamic_cast<Drawable*>(interactor)) wall->Drawing(Tip(), false, nullptr);
  return IOSimple::OnHover(interactor);
}

void IOChalk::OnHoverExit(Core::IEntity* interactor) {
  if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->SetLastPosition();
    return;
  }
  IOSimple::OnHoverExit(interactor);
}

void IOChalk::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("color", color);
  f("isEraser", isEraser);
}

}  // namespace Game
