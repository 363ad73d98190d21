/*
 * Sprays freely on a wall or fills a sticker's stencil, depending on what the can is held over. A
 * wall gets colour and pen width on entering and the can's position on each hover step. Over a
 * sticker the can adds up frame time in stickerTime_, and entering or leaving sets it back to
 * zero.
 */
#include "props/IOSprayCan.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/Drawable.h"

namespace Game::inline Props {

namespace {
// The wall a sticker is stuck on, or null.
Drawable* WallOf(Core::IEntity* sticker) {
  if (!sticker || sticker->id != Core::ID::GRAFFITISTICKER) return nullptr;
  // A sticker whose parent is no Drawable gives null and is then hovered like any other entity.
  return dynamic_cast<Drawable*>(sticker->Parent());
}
}  // namespace

void IOSprayCan::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({Core::ID::WALLDRAWING, Core::ID::GRAFFITISTICKER});
}

bool IOSprayCan::OnHoverEnter(Core::IEntity* interactor) {
  if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->SetColor(color, kPenWidth);
    return true;
  }
  if (WallOf(interactor)) {
    stickerTime_ = 0;
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool IOSprayCan::OnHover(Core::IEntity* interactor) {
  const engine::Vector3 p = Position();
  if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->Drawing({p.x, p.y}, true, transform());
  } else if (Drawable* under = WallOf(interactor)) {
    stickerTime_ += engine::Time::deltaTime();
    // At 0.25 seconds a step the fourth one reaches 1.0 and applies the paint. The time is not
    // reset here, so further steps apply it again until the can leaves.
    if (stickerTime_ >= kStencilHold)
      under->ApplyGraffiti(interactor->GetComponent<engine::SpriteRenderer>(), color);
  }
  return IOSimple::OnHover(interactor);
}

void IOSprayCan::OnHoverExit(Core::IEntity* interactor) {
  if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->SetLastPosition();
    return;
  }
  if (WallOf(interactor)) {
    stickerTime_ = 0;
    return;
  }
  IOSimple::OnHoverExit(interactor);
}

void IOSprayCan::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("color", color);
}

}  // namespace Game::Props
