#include "creators/scene/IETrash.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/sound/SoundManager.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game {

namespace {
float SqrDistance2D(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}
}  // namespace

engine::Vector3 IETrash::Position() const { return transform()->position(); }

void IETrash::ToggleVisibility(Core::Palette::State newState) {
  if (newState == Core::Palette::State::Visible && state != Core::Palette::State::Visible)
    if (SoundManager* s = SoundManager::Instance()) s->PlayOneShot(appearSound, 1.0f);
  state = newState;
}

void IETrash::IEUpdate() {
  Core::InteractiveSystem* room = ISystem();
  if (room && !GameManager::IsTutorialModeActive()) {
    Core::IObject* held = room->selectedIObject.get();
    const bool counts = held && held != room->scrollingListner.get() && held != room->creator.palette.get();
    if (counts) {
      heldFor_ += engine::Time::deltaTime();
      if (heldFor_ > kShowAfterHold) ToggleVisibility(Core::Palette::State::Visible);
    } else {
      heldFor_ = 0;
      if (!held) ToggleVisibility(Core::Palette::State::Hidden);
    }
  }
}

void IETrash::Start() { ShowSlide(); }

void IETrash::Update() {
  // The look follows the state in either mode, so leaving build mode fades
  // the bin out although its build-mode step no longer runs.
  const float target = state == Core::Palette::State::Visible ? 1.0f : 0.0f;
  if (slide == target) return;
  slide += (target - slide) * engine::Mathf::Clamp01(10.0f * engine::Time::deltaTime());
  if (std::fabs(target - slide) < 0.01f) slide = target;
  ShowSlide();
}

void IETrash::ShowSlide() {
  // Tipped over and faded out when hidden; upright and solid when shown.
  transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, (1.0f - slide) * 30.0f));
  for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Color c = r->color();
    c.a = slide;
    r->SetColor(c);
  }
}

bool IETrash::IsCloseToSnapArea(engine::Vector2 point) const {
  return SqrDistance2D(Position(), engine::Vector3(point)) <= 2.0f;
}

bool IETrash::OnHoverEnterInteractee(Core::IObject* interactee) {
  if (!interactee || SqrDistance2D(Position(), interactee->Position()) > 10.0f) return false;
  if (Core::InteractiveSystem* room = ISystem())
    if (Core::IOScrollingObject* layer = room->scrollingListner.get()) {
      rememberedCameraX_ = layer->camPosition.x;
      layer->lockX = true;
    }
  return true;
}

void IETrash::OnHoverInteracteeExit(Core::IObject*) {
  Core::InteractiveSystem* room = ISystem();
  Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  if (!layer) return;
  layer->ChangeCameraPosition(rememberedCameraX_);
  layer->lockX = false;
}

void IETrash::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("appearSound", appearSound);
}

}  // namespace Game
