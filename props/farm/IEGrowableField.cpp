/*
 * Takes a plot through tilling, planting, growth and reset. PrepareField gathers tilling time
 * until isFieldReady is set, OnHandleInteractee then accepts one growable as plant_, and
 * CultivateGrowable passes watering on to it. When that plant is removed as a child,
 * AfterPlantLeft restores the soil and later destroys the plant. While plant_ is set, the plot
 * takes no tilling, no second plant and no restored record.
 */
#include "props/farm/IEGrowableField.h"

#include "core/ChildRecords.h"
#include "core/IObject.h"
#include "library/Easing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "props/farm/IGrowable.h"
#include "props/farm/IOPlant.h"

namespace Game::inline Props {

void IEGrowableField::Init() {
  fieldRenderer = GetComponent<engine::SpriteRenderer>();
  id = Core::ID::GROWABLEFIELD;
}

IGrowable* IEGrowableField::Growable() const { return dynamic_cast<IGrowable*>(plant_.get()); }

bool IEGrowableField::IsPlantReady() {
  IGrowable* g = Growable();
  return g && g->GrowthCompleted();
}

void IEGrowableField::ShowSoil(const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::SpriteRenderer* r = fieldRenderer.get()) {
    // A null sprite keeps the current look, yet the renderer is still enabled, because a growing
    // plant has had it switched off.
    if (sprite) r->SetSprite(sprite);
    r->SetEnabled(true);
  }
}

bool IEGrowableField::PrepareField() {
  if (plant_ || isFieldReady) return false;
  // Time adds up over calls: with frames of 0.15 s the third call reaches 0.45 and tills the plot.
  fieldReadyTime += engine::Time::deltaTime();
  if (fieldReadyTime < kTillTime) return false;
  isFieldReady = true;
  ShowSoil(cultivated);
  StartCoroutine(IOPlant::ScaleRoutine(transform(), 0.5f, 1.0f, 1.7f, Core::Easing::EaseOutQuad));
  return true;
}

bool IEGrowableField::CultivateGrowable() {
  IGrowable* g = Growable();
  if (!g) return false;
  if (g->GrowthCompleted()) return true;
  // Checked before Grow, so the soil disappears on the first watering call after the one that
  // started growth.
  if (g->GrowthStarted())
    if (engine::SpriteRenderer* r = fieldRenderer.get()) r->SetEnabled(false);
  g->Grow();
  return false;
}

void IEGrowableField::ResetField() {
  ShowSoil(nonCultivated);
  isFieldReady = false;
  fieldReadyTime = 0;
}

bool IEGrowableField::OnHandleInteractee(Core::IObject* interactee) {
  if (plant_ || !isFieldReady || !interactee || interactee->id != Core::ID::GROWABLE) return false;
  if (!dynamic_cast<IGrowable*>(interactee)) return false;
  interactee->SetParent(this, nullptr);
  interactee->MoveTo({0, 0, -0.001f}, std::nullopt, true);
  interactee->SetIsStatic(true);
  plant_ = interactee;
  return true;
}

void IEGrowableField::OnChildRemoved(Core::IEntity* child) {
  IEntity::OnChildRemoved(child);
  Core::IObject* p = plant_.get();
  if (!p || child != p) return;
  // isFieldReady stays true until the delayed reset, so clearing plant_ here lets a new seedling
  // in during that wait.
  plant_ = nullptr;
  StartCoroutine(AfterPlantLeft(p));
}

engine::Routine IEGrowableField::AfterPlantLeft(engine::Ref<Core::IObject> plant) {
  co_await engine::Wait::Seconds(kResetDelay);
  // A new plant may already stand here (a quick replanting): leave its soil.
  if (!plant_) ResetField();
  // Waits only the remainder, 1.2 - 0.5 = 0.7 s. The Ref covers a plant destroyed earlier by other
  // means.
  co_await engine::Wait::Seconds(kDestroyDelay - kResetDelay);
  if (Core::IObject* p = plant.get()) engine::Destroy(p->gameObject());
}

nlohmann::json IEGrowableField::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  Core::IObject* p = plant_.get();
  if (p) {
    nlohmann::json record = p->ToJSON(nullptr);
    // An empty or non-object record, such as the null IOPlant returns while leaving, is not
    // written.
    if (record.is_object() && !record.empty()) node[kChildKey] = std::move(record);
  }
  if (const nlohmann::json* kept = Core::ChildRecords::KeptOne(this, kChildKey, p)) node[kChildKey] = *kept;
  return node;
}

void IEGrowableField::FromJSON(const nlohmann::json& node) {
  if (!node.is_object() || node.empty()) return;
  auto it = node.find(kChildKey);
  if (it == node.end() || !it->is_object() || plant_) return;
  // plant_ is set in HandleEntityOnSceneLoad, not here, and the Growable() check below reads it.
  Core::IObject* restored = Core::ChildRecords::RestoreOne(this, *it, kChildKey);
  if (!restored) return;
  // Growing: the plant hides the soil, as it did when saved.
  if (IGrowable* g = Growable(); g && g->GrowthStarted())
    if (engine::SpriteRenderer* r = fieldRenderer.get()) r->SetEnabled(false);
}

bool IEGrowableField::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  auto* g = dynamic_cast<IGrowable*>(interactee);
  if (!g || plant_) return false;
  Core::ChildRecords::Attach(this, interactee, node);
  interactee->SetIsStatic(true);
  plant_ = interactee;
  // Before growth starts the soil is still in view, and planting needs tilled soil, so the
  // cultivated sprite is shown.
  if (!g->GrowthStarted()) ShowSoil(cultivated);
  return true;
}

void IEGrowableField::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.asset("nonCultivated", nonCultivated);
  f.asset("cultivated", cultivated);
}

}  // namespace Game::Props
