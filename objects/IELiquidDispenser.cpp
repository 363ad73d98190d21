/*
 * Takes one glass at a time, slides it to the rest point and fills it in a coroutine. Dropping a
 * glass and restoring a saved one both end in OnObjectPlaced, which starts FillGlass for the glass
 * held in childEntity. Taking the glass away stops the coroutine and the pour. The held glass is
 * saved as a single "child" record.
 */
#include "objects/IELiquidDispenser.h"

#include "foundation/sound/SoundManager.h"
#include "core/ChildRecords.h"
#include "core/IObject.h"
#include "core/LerpFunction.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/IOLiquidFiller.h"

namespace Game::inline Objects {

void IELiquidDispenser::Init() {
  id = Core::ID::LIQUIDFILLER;
  juiceFillAnimator = GetComponent<engine::Animator>();
  if (liquidColors.empty()) liquidColors.push_back({0, 0, 1, 1});
  TogglePourAnimation(false);
}

engine::Color IELiquidDispenser::GetLiquidColor() const {
  // Covers a call made before Init has put the default colour in the list.
  if (liquidColors.empty()) return {0, 0, 1, 1};
  return liquidColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(liquidColors.size())))];
}

void IELiquidDispenser::TogglePourAnimation(bool value) {
  if (engine::Animator* a = juiceFillAnimator.get()) a->Play(value ? "anim1" : "anim0");
  if (engine::SpriteRenderer* stream = liquidRenderer.get()) stream->SetEnabled(value);
}

bool IELiquidDispenser::OnHandleInteractee(Core::IObject* interactee) {
  // A held glass blocks the next one until OnChildRemoved clears childEntity.
  if (!interactee || interactee->id != Core::ID::GLASS || childEntity) return false;
  auto* glass = dynamic_cast<IOLiquidFiller*>(interactee);
  if (!glass) return false;
  const float bottom = transform()->TransformPoint(restPoint).y;
  // The height is worked out in world space, so that the glass's bottom and not its pivot meets
  // the rest point, then turned back into local space for the move.
  const float y = transform()->InverseTransformPoint(interactee->PositionAfterSettingBottom(bottom)).y;
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::EaseOutQuad, kPlaceStep);
  engine::Ref<IELiquidDispenser> self(this);
  curve.OnFinish = [self](Core::IObject* placed) {
    if (IELiquidDispenser* d = self.get()) d->OnObjectPlaced(placed);
  };
  // Adopted before the move, because the target below is in the dispenser's local space.
  interactee->SetParent(this, nullptr);
  interactee->MoveTo({restPoint.x, y, restPoint.z}, curve, true);
  childEntity = glass;
  return true;
}

void IELiquidDispenser::OnObjectPlaced(Core::IObject* glass) {
  auto* filler = dynamic_cast<IOLiquidFiller*>(glass);
  // The glass may have been taken off while it was still sliding, and a second pour must not start
  // over a running one.
  if (!filler || filler != childEntity.get() || liquidFillCoroutine.IsRunning()) return;
  liquidFillCoroutine = StartCoroutine(FillGlass(engine::Ref<IOLiquidFiller>(filler)));
}

engine::Routine IELiquidDispenser::FillGlass(engine::Ref<IOLiquidFiller> glass) {
  if (!glass || glass->IsCarrierFull()) co_return;
  co_await engine::Wait::Seconds(kPourDelay);
  // The glass may have gone during the delay, so the Ref is tested again after the wait.
  if (!glass) co_return;
  if (engine::SpriteRenderer* stream = liquidRenderer.get()) stream->SetColor(GetLiquidColor());
  TogglePourAnimation(true);
  if (!dispenserSound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(dispenserSound, 1.0f);
  const engine::Color fill = GetLiquidColor();
  for (;;) {
    IOLiquidFiller* g = glass.get();
    // Adds one step of liquid per frame; the pour ends when FillCarrier returns true, the glass is
    // full or the glass is gone.
    if (!g || g->IsCarrierFull() || g->FillCarrier(fill)) break;
    co_await engine::Wait::NextFrame();
  }
  TogglePourAnimation(false);
  liquidFillCoroutine = {};
}

void IELiquidDispenser::OnChildRemoved(Core::IEntity* child) {
  if (dynamic_cast<IOLiquidFiller*>(child)) {
    // A stopped coroutine never reaches its own closing lines, so the handle is cleared here and
    // the pour is hidden below.
    liquidFillCoroutine.Stop();
    liquidFillCoroutine = {};
  }
  TogglePourAnimation(false);
  if (child == childEntity.get()) childEntity = nullptr;
}

nlohmann::json IELiquidDispenser::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  IOLiquidFiller* glass = childEntity.get();
  if (glass) {
    nlohmann::json record = glass->ToJSON(nullptr);
    if (record.is_object() && !record.empty()) node["child"] = std::move(record);
  }
  // A kept record, when there is one, replaces the one written from the live glass.
  if (const nlohmann::json* kept = Core::ChildRecords::KeptOne(this, "child", glass)) node["child"] = *kept;
  return node;
}

void IELiquidDispenser::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto it = node.find("child");
  if (it == node.end() || !it->is_object()) return;
  Core::ChildRecords::RestoreOne(this, *it, "child");
}

bool IELiquidDispenser::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  Core::ChildRecords::Attach(this, interactee, node);
  // Must be set before OnObjectPlaced, which ignores a glass other than the one held.
  if (auto* glass = dynamic_cast<IOLiquidFiller*>(interactee)) childEntity = glass;
  // A restored glass that is not full goes on filling.
  OnObjectPlaced(interactee);
  return true;
}

void IELiquidDispenser::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("restPoint", restPoint);
  f("liquidColors", liquidColors);
  f("fillOnHover", fillOnHover);
  f.ref("liquidRenderer", liquidRenderer);
  f("dispenserSound", dispenserSound);
}

}  // namespace Game::Objects
