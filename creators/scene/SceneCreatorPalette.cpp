#include "creators/scene/SceneCreatorPalette.h"

#include "foundation/SceneBuilder.h"
#include "core/InteractiveSystem.h"
#include "library/TransformExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game {

void SceneCreatorPalette::Init() {
  IObject::Init();
  id = Core::ID::CREATOR_PALETTE;
  // It takes the finger for its buttons but never follows it.
  isStatic = true;
  if (SceneBuilder* builder = SceneBuilder::Instance()) builder->masterPalette = this;
  LayOut();
}

void SceneCreatorPalette::OnDestroy() {
  if (SceneBuilder* builder = SceneBuilder::Instance(); builder && builder->masterPalette.get() == this)
    builder->masterPalette = nullptr;
  IObject::OnDestroy();
}

void SceneCreatorPalette::TogglePalette(Core::Palette::State newState) {
  IsShowing = newState;
  if (!RememberStripArea()) return;
  const bool shown = newState == Core::Palette::State::Visible;
  if (auto* strip = GetComponent<engine::SpriteRenderer>()) strip->SetEnabled(shown);
  engine::Vector2 size = stripSize_, offset = stripOffset_;
  engine::Transform* button = ToggleButton();
  auto* buttonArea = button ? button->gameObject()->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (!shown && buttonArea) {
    // In play mode the strip would cover the room's right edge: only the
    // play / build button stays touchable.
    const engine::Vector3 at = button->localPosition();
    size = buttonArea->size();
    offset = {at.x + buttonArea->offset().x, at.y + buttonArea->offset().y};
  }
  // Only what takes touches and drops shrinks; the palette's own extent
  // (its main collider) stays the strip's.
  for (engine::Collider2D* c : {TouchCollider(), InteracteeCollider()})
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) {
      box->SetSize(size);
      box->SetOffset(offset);
    }
}

bool SceneCreatorPalette::RememberStripArea() {
  if (stripAreaKnown_) return true;
  engine::BoxCollider2D* area = MainCollider();
  if (!area) return false;
  stripSize_ = area->size();
  stripOffset_ = area->offset();
  stripAreaKnown_ = true;
  return true;
}

void SceneCreatorPalette::LayOut() {
  Core::InteractiveSystem* room = ISystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (!cam || transform()->parent() != cam->transform()) return;
  const float halfWidth = cam->orthographicSize() * cam->aspect();
  const float stripHalf = RememberStripArea() ? stripSize_.x / 2 : 0.0f;
  engine::Vector3 lp = transform()->localPosition();
  lp.x = halfWidth - stripHalf;
  transform()->SetLocalPosition(lp);
}

void SceneCreatorPalette::IUpdate() {
  IObject::IUpdate();
  LayOut();
}

engine::Transform* SceneCreatorPalette::ToggleButton() {
  return Library::TransformExtension::FindDeepChild(transform(), kToggleButtonName);
}

void SceneCreatorPalette::SetWorld(IslandNames island, TownNames town) {
  islandName = island;
  townName = town;
}

void SceneCreatorPalette::TogglePaletteButton() {
  Core::InteractiveSystem* room = ISystem();
  if (!room) {
    engine::Log::Warning(GetName() + ": no room to switch between play and build mode");
    return;
  }
  room->ToggleSystemHandler();
}

void SceneCreatorPalette::MakeRoomForDrag() {
  if (IsShowing == Core::Palette::State::Visible) TogglePalette(Core::Palette::State::Hidden);
}

void SceneCreatorPalette::ReturnAfterDrag() {
  if (PreviousToggleState == Core::Palette::State::Visible) TogglePalette(Core::Palette::State::Visible);
}

bool SceneCreatorPalette::OnTap(engine::Vector2 worldPos, int) {
  engine::Transform* button = ToggleButton();
  auto* area = button ? button->gameObject()->GetComponent<engine::Collider2D>() : nullptr;
  if (area && area->OverlapPoint(worldPos)) TogglePaletteButton();
  return true;
}

}  // namespace Game
