#include "creators/scene/SceneCreatorPalette.h"

#include "app/SceneBuilder.h"
#include "core/InteractiveSystem.h"
#include "core/library/TransformExtension.h"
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
}

void SceneCreatorPalette::OnDestroy() {
  if (SceneBuilder* builder = SceneBuilder::Instance(); builder && builder->masterPalette.get() == this)
    builder->masterPalette = nullptr;
  IObject::OnDestroy();
}

void SceneCreatorPalette::TogglePalette(Core::Palette::State newState) {
  IsShowing = newState;
  auto* area = dynamic_cast<engine::BoxCollider2D*>(MainCollider());
  if (area && !stripAreaKnown_) {
    stripSize_ = area->size();
    stripOffset_ = area->offset();
    stripAreaKnown_ = true;
  }
  const bool shown = newState == Core::Palette::State::Visible;
  if (auto* strip = GetComponent<engine::SpriteRenderer>()) strip->SetEnabled(shown);
  if (!area) return;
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
  for (engine::Collider2D* c : {static_cast<engine::Collider2D*>(MainCollider()), TouchCollider(), InteracteeCollider()})
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) {
      box->SetSize(size);
      box->SetOffset(offset);
    }
}

void SceneCreatorPalette::LayOut() {
  Core::InteractiveSystem* room = ISystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (!cam || transform()->parent() != cam->transform()) return;
  const float halfWidth = cam->orthographicSize() * cam->aspect();
  const float stripHalf = (stripAreaKnown_ ? stripSize_.x : 0.0f) / 2;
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

bool SceneCreatorPalette::OnTap(engine::Vector2 worldPos, int) {
  engine::Transform* button = ToggleButton();
  auto* area = button ? button->gameObject()->GetComponent<engine::Collider2D>() : nullptr;
  if (area && area->OverlapPoint(worldPos)) TogglePaletteButton();
  return true;
}

}  // namespace Game
