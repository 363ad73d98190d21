#include "creators/scene/SceneCreatorPalette.h"

#include "app/SceneBuilder.h"
#include "core/InteractiveSystem.h"
#include "core/library/TransformExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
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

void SceneCreatorPalette::TogglePalette(Core::Palette::State newState) { IsShowing = newState; }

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
  engine::Transform* button = Library::TransformExtension::FindDeepChild(transform(), kToggleButtonName);
  auto* area = button ? button->gameObject()->GetComponent<engine::Collider2D>() : nullptr;
  if (area && area->OverlapPoint(worldPos)) TogglePaletteButton();
  return true;
}

}  // namespace Game
