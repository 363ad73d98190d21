/*
 * Turns watering time into growth stages, then into produce that is counted down as it is taken.
 * WateringSeed, called once per watered frame, starts StageRoutine when the time passes a
 * threshold; the routine swaps the sprite, raises `currentState` and, after the last stage, waits
 * for Bloom. Because Bloom runs inside that routine, `stageRoutine` covers both and holds watering
 * off until the bloom is done. OnChildRemoved then counts `childCount` down to zero, where Leave
 * detaches the seed.
 */
#include "props/farm/IOSeed.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "library/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Props {

void IOSeed::Init() {
  IOSimple::Init();
  id = Core::ID::SEED;
  nextGrowthTime = engine::Random::Range(1.3f, 2.0f);
}

void IOSeed::WateringSeed() {
  const bool busy = stageRoutine.IsRunning();
  // Watering counts only between stage changes, so frames spent in the animation add nothing
  // toward the next stage.
  if (!busy) wateringTime += engine::Time::deltaTime();
  if (wateringTime > nextGrowthTime && !busy && currentState < StageCount()) {
    stageRoutine = StartCoroutine(StageRoutine());
    // The threshold is a running total that roughly doubles: drawn at 1.5, it becomes about 3
    // after the first stage and about 6 after the second.
    nextGrowthTime = wateringTime + nextGrowthTime;
  }
}

engine::Routine IOSeed::StageRoutine() {
  for (float p = 0; p <= 1;) {
    p += 2.5f * engine::Time::deltaTime();
    const float s = 1.0f - 0.5f * std::clamp(p, 0.0f, 1.0f);
    SetLocalScale({s, s, 1});
    co_await engine::Wait::NextFrame();
  }
  // The sprite changes at half size, the smallest point of the animation; the index is read before
  // the ++, so state 0 shows sprite 0.
  if (currentState < StageCount())
    if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(growthStates[static_cast<size_t>(currentState)]);
  ++currentState;
  for (float p = 0; p <= 1;) {
    p += 2.0f * engine::Time::deltaTime();
    const float s = 0.5f + 0.5f * std::clamp(Core::Easing::EaseOutElastic(0, 1, std::min(p, 1.0f)), 0.0f, 1.0f);
    SetLocalScale({s, s, 1});
    co_await engine::Wait::NextFrame();
  }
  engine::Log::Info(GetName() + " stage " + std::to_string(currentState));
  if (currentState == StageCount()) co_await Bloom();
}

const std::string& IOSeed::TemplateFor(size_t i) const {
  if (!haveMultiFruits) return flower;
  if (i < flowers.size()) return flowers[i];
  // More bloom positions than templates: the rest bear the single one.
  return flower;
}

void IOSeed::SpawnProduce() {
  fruitsSpawned.clear();
  Core::InteractiveSystem* room = ISystem();
  if (haveMultiFruits && flowers.size() < bloomPos.size())
    engine::Log::Warning(GetName() + " has " + std::to_string(bloomPos.size()) + " bloom positions but " +
                         std::to_string(flowers.size()) + " produce templates");
  for (size_t i = 0; room && i < bloomPos.size(); ++i) {
    const std::string& guid = TemplateFor(i);
    if (guid.empty()) continue;
    const engine::Vector3 at = transform()->TransformPoint(bloomPos[i]);
    Core::IObject* item = room->GenerateIObject({{"guid", guid}, {"pos", at}});
    if (!item) continue;
    item->SetISystem(room);
    item->SetParent(this, nullptr);
    item->SetPosition(at);
    item->SetLocalScale({0.2f, 0.2f, 0.2f});
    fruitsSpawned.emplace_back(item);
  }
  // Only items really made are counted, as a skipped position would never be removed and would
  // keep the count above zero.
  childCount = static_cast<int>(fruitsSpawned.size());
}

engine::Routine IOSeed::Bloom() {
  SpawnProduce();
  if (fruitsSpawned.empty()) {
    engine::Log::Warning(GetName() + " bloomed with no produce");
    // With no produce to remove, OnChildRemoved would never trigger the departure, so it happens
    // here.
    Leave();
    co_return;
  }
  for (float p = 0; p <= 1;) {
    p += engine::Time::deltaTime();
    const float s = 0.2f + 0.8f * std::clamp(p, 0.0f, 1.0f);
    // An item taken during the growth has another parent and is no longer resized.
    for (auto& f : fruitsSpawned)
      if (Core::IObject* o = f.get(); o && o->Parent() == this) o->SetLocalScale({s, s, s});
    co_await engine::Wait::NextFrame();
  }
  flowerBloomed = true;
}

void IOSeed::OnChildRemoved(Core::IEntity* child) {
  IOSimple::OnChildRemoved(child);
  auto it = std::find_if(fruitsSpawned.begin(), fruitsSpawned.end(), [&](const auto& f) { return f.get() == child; });
  if (it == fruitsSpawned.end()) return;
  if (--childCount <= 0) Leave();
}

void IOSeed::Leave() {
  childCount = 0;
  leaving_ = true;
  engine::DOScale(transform(), 0.0f, 0.2f);
  SetParent(nullptr, nullptr);
}

nlohmann::json IOSeed::ToJSON(nlohmann::json node) {
  // Picked clean and shrinking away: not kept.
  if (leaving_) return nullptr;
  return IOSimple::ToJSON(std::move(node));
}

void IOSeed::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.assets("growthStates", growthStates);
  f("bloomPos", bloomPos);
  f("haveMultiFruits", haveMultiFruits);
  f("flower", flower);
  f("flowers", flowers);
}

}  // namespace Game::Props
