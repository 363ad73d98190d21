/*
 * Grows a plant through its stage sprites, lets it bear produce and sends it away after the
 * harvest. Grow counts watered time and calls GrowToNextStage, which shows one sprite per call
 * and, once they are used up, spawns the produce. Picked items come back through OnChildRemoved,
 * and the last one makes the plant shrink and leave its parent. currentState is saved, and
 * RestoreStage rebuilds sprite and produce from it.
 */
#include "props/farm/IOPlant.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOPlant::Init() {
  IOSimple::Init();
  id = Core::ID::GROWABLE;
  plantRenderer = GetComponentInChildren<engine::SpriteRenderer>();
  nextGrowthTime = engine::Random::Range(1.6f, 2.0f);
}

engine::Routine IOPlant::ScaleRoutine(engine::Ref<engine::Transform> t, float from, float to, float rate,
                                      Core::EasingFunction curve, std::function<void()> onEnd) {
  float p = 0;
  while (true) {
    engine::Transform* tr = t.get();
    // The target may be destroyed between frames; the routine then ends without calling onEnd.
    if (!tr) co_return;
    // Tested before p advances, so a step that passes 1 is still applied before the loop ends. A
    // rate of 2 takes about half a second.
    if (p > 1) break;
    p += engine::Time::deltaTime() * rate;
    // The clamp cuts off the overshoot of the back curves, keeping the scale between from and to.
    const float k = std::clamp(curve(0, 1, p), 0.0f, 1.0f);
    const float s = from + (to - from) * k;
    tr->SetLocalScale({s, s, s});
    co_await engine::Wait::NextFrame();
  }
  if (onEnd) onEnd();
}

void IOPlant::ShowStage(int index) {
  if (growthStateSprites.empty()) return;
  index = std::clamp(index, 0, StageCount() - 1);
  if (engine::SpriteRenderer* r = plantRenderer.get()) r->SetSprite(growthStateSprites[static_cast<size_t>(index)]);
}

void IOPlant::Grow() {
  growthTime += engine::Time::deltaTime();
  // Watered time keeps counting while a stage is still scaling up, but the next stage waits for
  // that routine to end.
  if (growthTime <= nextGrowthTime || stageRoutine.IsRunning()) return;
  GrowToNextStage();
  isGrowthStarted = true;
  // Counted from the time reached, not the time planned: a step at 2.1 s with a draw of 1.5 sets
  // the next threshold at 3.6 s.
  nextGrowthTime = growthTime + engine::Random::Range(1.5f, 2.2f);
  if (!PlantGrowSound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(PlantGrowSound, 1.0f);
}

void IOPlant::GrowToNextStage() {
  // currentState is the number of stages shown: with 3 sprites, the first three calls show sprites
  // 0, 1 and 2, and the fourth bears the produce.
  if (currentState < StageCount()) {
    ShowStage(currentState);
    ++currentState;
    SetLocalScale({0.5f, 0.5f, 0.5f});
    stageRoutine = StartCoroutine(ScaleRoutine(transform(), 0.5f, 1.0f, 1.0f, Core::Easing::EaseOutBounce));
  } else if (!isGrowthComplete) {
    std::vector<Core::IObject*> made = SpawnEatablesOnGrow();
    fruits.assign(made.begin(), made.end());
  }
}

std::vector<Core::IObject*> IOPlant::SpawnEatablesOnGrow() {
  std::vector<Core::IObject*> made;
  Core::InteractiveSystem* room = ISystem();
  // Set before anything is spawned and even if nothing can be, so a further growth step does not
  // spawn again.
  isGrowthComplete = true;
  if (flowers.empty() || outputPos.empty())
    engine::Log::Warning(GetName() + " has no produce to bear");
  for (size_t i = 0; room && !flowers.empty() && i < outputPos.size(); ++i) {
    // Without randomness the flowers take turns: 2 flowers over 5 positions give 0, 1, 0, 1, 0.
    const size_t pick = isGrowthRandom ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(flowers.size())))
                                       : i % flowers.size();
    const engine::Vector3 at = transform()->TransformPoint(outputPos[i]);
    Core::IObject* item = room->GenerateIObject({{"guid", flowers[pick]}, {"pos", at}});
    if (!item) continue;
    item->SetISystem(room);
    item->SetParent(this, nullptr);
    item->SetLocalPosition({outputPos[i].x, outputPos[i].y, -0.05f});
    item->SetLocalRotation(engine::Quaternion::identity());
    item->SetLocalScale({0, 0, 0});
    made.push_back(item);
  }
  childCount = static_cast<int>(made.size());
  if (made.empty()) {
    // Nothing to pick: the plant makes way at once rather than stand in its
    // plot for ever.
    LateExec([self = engine::Ref<IOPlant>(this)] {
      // A null child skips the fruit bookkeeping; childCount is 0 here, so the plant goes straight
      // on to leave.
      if (IOPlant* p = self.get()) p->OnChildRemoved(nullptr);
    });
    return made;
  }
  // PopIn waits between items, and one may be destroyed meanwhile, so it gets Refs instead of raw
  // pointers.
  std::vector<engine::Ref<Core::IObject>> refs(made.begin(), made.end());
  StartCoroutine(PopIn(std::move(refs)));
  return made;
}

engine::Routine IOPlant::PopIn(std::vector<engine::Ref<Core::IObject>> items) {
  for (auto& ref : items) {
    if (Core::IObject* o = ref.get())
      o->StartCoroutine(ScaleRoutine(o->transform(), 0.0f, 1.0f, 2.0f, Core::Easing::EaseOutBack));
    co_await engine::Wait::Seconds(kProduceGap);
  }
}

std::vector<Core::IObject*> IOPlant::GetEatableOutput() {
  std::vector<Core::IObject*> out;
  if (!isGrowthComplete) return out;
  for (auto& f : fruits)
    if (Core::IObject* o = f.get()) out.push_back(o);
  return out;
}

void IOPlant::OnChildRemoved(Core::IEntity* child) {
  if (child) {
    IOSimple::OnChildRemoved(child);
    auto it = std::find_if(fruits.begin(), fruits.end(), [&](const auto& f) { return f.get() == child; });
    // Removing a child that is not a listed fruit leaves the count alone and cannot trigger
    // leaving.
    if (it == fruits.end()) return;
    fruits.erase(it);
    if (auto* o = dynamic_cast<Core::IObject*>(child)) o->SetLocalRotationLerped(engine::Quaternion::identity());
    --childCount;
  }
  if (childCount > 0) return;
  childCount = 0;
  isGrowthComplete = false;
  leaving_ = true;
  StartCoroutine(ScaleRoutine(transform(), 1.0f, 0.0f, 1.0f, Core::Easing::EaseInBack));
  // Leaving the parent is what reaches IEGrowableField::OnChildRemoved. The plot destroys the
  // plant 1.2 s later, by which time the shrink above, about 1 s at rate 1, has run.
  SetParent(nullptr, nullptr);
}

nlohmann::json IOPlant::ToJSON(nlohmann::json node) {
  // Shrinking away after its harvest: gone by the time the room reopens.
  if (leaving_) return nullptr;
  node = IOSimple::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  node[kCurrentStateKey] = currentState;
  return node;
}

void IOPlant::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  if (!node.is_object() || node.empty()) return;
  auto it = node.find(kCurrentStateKey);
  if (it == node.end() || !it->is_number()) return;
  RestoreStage(it->get<int>());
}

void IOPlant::RestoreStage(int saved) {
  currentState = ClampedStage(saved, 0, StageCount());
  isGrowthStarted = currentState > 0;
  // The sprite it showed when saved (none yet: the seedling's own look).
  if (currentState > 0) ShowStage(currentState - 1);
  // currentState does not tell whether produce was already borne, so a plant saved at its last
  // stage bears it at once on loading.
  if (currentState == StageCount() && currentState > 0) {
    std::vector<Core::IObject*> made = SpawnEatablesOnGrow();
    fruits.assign(made.begin(), made.end());
  }
}

int IOPlant::ClampedStage(int saved, int lowest, int highest) const {
  // std::max keeps the upper bound from falling below the lower, which std::clamp requires. With 4
  // stages, a saved 7 becomes 4 and -1 becomes 0.
  const int stage = std::clamp(saved, lowest, std::max(lowest, highest));
  if (stage != saved)
    engine::Log::Warning(GetName() + ": saved stage " + std::to_string(saved) + " is outside its " +
                         std::to_string(StageCount()) + " stages; restored as " + std::to_string(stage));
  return stage;
}

void IOPlant::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("flowers", flowers);
  f("outputPos", outputPos);
  f.assets("growthStateSprites", growthStateSprites);
  f("isGrowthRandom", isGrowthRandom);
  f("PlantGrowSound", PlantGrowSound);
}

}  // namespace Game::Props
