/*
 * Grows a plant through its stage sprites and trades it for a single pulled item on touch.
 * Reaching the last sprite only marks the plant complete and resizes its colliders; the item
 * itself is generated in GetEatableOutput, which a touch on the complete plant calls. Here
 * `currentState` is the index of the sprite shown, with -1 before the first, so completion falls
 * on StageCount() - 1.
 */
#include "props/farm/IORootPlant.h"

#include "core/InteractiveSystem.h"
#include "library/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Props {

void IORootPlant::Init() {
  IOPlant::Init();
  // The first ++ in GrowToNextStage must land on sprite 0: with three sprites the stage runs -1,
  // 0, 1, 2 and the plant is complete at 2.
  currentState = -1;
}

void IORootPlant::GrowToNextStage() {
  if (isGrowthComplete || currentState >= StageCount() - 1) return;
  ++currentState;
  ShowStage(currentState);
  if (currentState == StageCount() - 1) SpawnEatablesOnGrow();
  SetLocalScale({0.5f, 0.5f, 0.5f});
  stageRoutine = StartCoroutine(ScaleRoutine(transform(), 0.5f, 1.0f, 1.0f, Core::Easing::EaseOutBounce));
}

std::vector<Core::IObject*> IORootPlant::SpawnEatablesOnGrow() {
  isGrowthComplete = true;
  if (engine::BoxCollider2D* main = MainCollider()) {
    main->SetSize(kReadySize);
    main->SetOffset(kReadyOffset);
    if (engine::Collider2D* touch = TouchCollider(); touch && touch != main)
      Library::Collider2DExtension::CopyFrom(touch, main);
  }
  // The vegetable is made when it is pulled.
  return {};
}

Core::IObject* IORootPlant::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (isGrowthComplete) {
    std::vector<Core::IObject*> pulled = GetEatableOutput();
    // The press is passed on to the new item, whose answer becomes the result.
    if (!pulled.empty()) return pulled.front()->OnPointerDown(worldPoint, pointerId);
    return nullptr;
  }
  return IOPlant::OnPointerDown(worldPoint, pointerId);
}

std::vector<Core::IObject*> IORootPlant::GetEatableOutput() {
  std::vector<Core::IObject*> out;
  if (!isGrowthComplete) return out;
  Core::InteractiveSystem* room = ISystem();
  if (engine::SpriteRenderer* r = plantRenderer.get()) r->SetEnabled(false);
  if (flowers.empty()) engine::Log::Warning(GetName() + " has no vegetable to pull");
  Core::IObject* veg = nullptr;
  if (room && !flowers.empty()) veg = room->GenerateIObject({{"guid", flowers.front()}, {"pos", Position()}});
  if (veg) {
    veg->SetISystem(room);
    veg->SetParent(this, nullptr);
    veg->SetLocalRotation(engine::Quaternion::identity());
    out.push_back(veg);
  }
  // Cleared so a second touch cannot pull another item; growth stays stopped too, since
  // `currentState` is still the last index.
  isGrowthComplete = false;
  leaving_ = true;
  StartCoroutine(ScaleRoutine(transform(), 1.0f, 0.0f, 1.0f, Core::Easing::EaseInBack));
  SetParent(nullptr, nullptr);
  return out;
}

void IORootPlant::RestoreStage(int saved) {
  // With no sprites both bounds are -1, so the plant stays unstarted.
  currentState = ClampedStage(saved, -1, StageCount() - 1);
  isGrowthStarted = currentState >= 0;
  if (currentState < 0) return;
  ShowStage(currentState);
  // Saved ready: ready again, so it can still be pulled.
  if (currentState == StageCount() - 1) SpawnEatablesOnGrow();
}

}  // namespace Game::Props
