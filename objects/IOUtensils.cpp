/*
 * Takes food into a vessel, cooks it while the heat is on and saves it with the vessel. A dropped
 * or reloaded piece is scaled to fit, added to eatables and then attached as a child. StartCooking
 * and StopCooking set isCooking and act on the pieces already inside, while OnChildAttached reads
 * that flag to start pieces that arrive later. When the vessel holds liquid, starting a piece also
 * dyes the filler and shrinks the piece away.
 */
#include "objects/IOUtensils.h"

#include <algorithm>

#include "core/ChildRecords.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOEatable.h"

namespace Game::inline Objects {

void IOUtensils::Init() {
  IOSimple::Init();
  id = Core::ID::UTENSILS;
  onReleaseFilter.AddInteractors({Core::ID::STOVE, Core::ID::WATERTAP});
  eatables.clear();
  if (engine::ParticleSystem* p = cookingParticle.get()) p->Stop(true);
  if (engine::ParticleSystem* p = foamEffect.get()) p->Stop(true);
}

engine::Color IOUtensils::GetFillerColor() const {
  engine::SpriteRenderer* r = fillerRenderer.get();
  return r ? r->color() : engine::Color::white();
}

// White counts as undyed, so a missing renderer and a white filler both give false. StartCooking
// uses this to run the particles over a coloured liquid that has no food in it.
bool IOUtensils::HasTintedLiquid() const {
  engine::SpriteRenderer* r = fillerRenderer.get();
  return r && r->color() != engine::Color::white();
}

// With utensilWidth 1, food 1.9 wide gets 1 / (1.9 + 0.1), about 0.5. Food exactly as wide as the
// utensil is scaled too, to a little under 1.
float IOUtensils::HandleScaling(Core::IObject* obj) {
  if (!obj) return 1;
  const float width = obj->Width();
  if (width < utensilWidth) return 1;
  const float f = utensilWidth / (width + 0.1f);
  obj->SetLocalScaleLerped({f, f, 1});
  return f;
}

bool IOUtensils::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee->id != Core::ID::EATABLE) return false;
  auto* food = dynamic_cast<IOEatable*>(interactee);
  if (!food) return false;
  // The scale is passed on so the resting height is worked out for the shrunken piece. That step
  // works in world space, and its result is turned back to local space because the move target is
  // relative to the utensil.
  const float s = HandleScaling(interactee);
  const float bottom = transform()->TransformPoint(basePoint).y;
  const float y = transform()->InverseTransformPoint(interactee->PositionAfterSettingBottom(bottom, s)).y;
  const float x = engine::Random::Range(basePoint.x - kScatter, basePoint.x + kScatter);
  eatables.emplace_back(food);
  interactee->SetParent(this, nullptr);
  // On a lit stove the piece starts cooking as it is attached.
  interactee->MoveTo({x, y, basePoint.z}, std::nullopt, true);
  return true;
}

void IOUtensils::StartCooking() {
  isCooking = true;
  // Dead references go first, so the particle test below counts only food that still exists.
  std::erase_if(eatables, [](const engine::Ref<IOEatable>& e) { return !e; });
  if (engine::ParticleSystem* p = cookingParticle.get(); p && (!eatables.empty() || HasTintedLiquid())) p->Play();
  // A copy: a dissolving piece may empty the list.
  const auto pieces = eatables;
  for (const auto& ref : pieces) {
    IOEatable* piece = ref.get();
    if (!piece) continue;
    piece->StartPreparing();
    if (containLiquid && fillerRenderer) ChangeFillerColor(piece);
  }
}

void IOUtensils::StopCooking() {
  isCooking = false;
  if (engine::ParticleSystem* p = cookingParticle.get()) p->Stop();
  for (const auto& ref : eatables)
    if (IOEatable* piece = ref.get()) piece->StopPreparing();
}

void IOUtensils::ChangeFillerColor(IOEatable* eatable) {
  if (!eatable) return;
  if (eatable->eatableColor != engine::Color::white())
    if (engine::SpriteRenderer* r = fillerRenderer.get()) engine::DOColor(r, eatable->eatableColor, kSoupTintSeconds);
  // The utensil may be gone when the tween ends, so the callback holds a Ref and tests it instead
  // of using this.
  engine::Ref<IOUtensils> self(this);
  engine::SceneObject* piece = eatable->gameObject();
  engine::DOScale(eatable->transform(), 0.0f, kDissolveSeconds)->OnComplete([self, piece] {
    if (IOUtensils* pot = self.get()) pot->eatables.clear();
    engine::Destroy(piece);
  });
}

void IOUtensils::OnChildAttached(Core::IEntity* child) {
  IOSimple::OnChildAttached(child);
  if (!child || child->id != Core::ID::EATABLE || !isCooking) return;
  auto* food = dynamic_cast<IOEatable*>(child);
  if (!food) return;
  if (engine::ParticleSystem* p = cookingParticle.get()) p->Play();
  food->StartPreparing();
  if (containLiquid && fillerRenderer) ChangeFillerColor(food);
}

void IOUtensils::OnChildRemoved(Core::IEntity* child) {
  IOSimple::OnChildRemoved(child);
  auto* food = dynamic_cast<IOEatable*>(child);
  if (!food) return;
  // Dead references leave in the same pass, so the particles stop once no live piece remains.
  std::erase_if(eatables, [food](const engine::Ref<IOEatable>& e) { return !e || e.get() == food; });
  food->StopPreparing();
  food->SetLocalScaleLerped(VECTORONE);
  if (engine::ParticleSystem* p = cookingParticle.get(); p && eatables.empty()) p->Stop();
}

nlohmann::json IOUtensils::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  nlohmann::json children = nlohmann::json::array();
  // At the nesting limit the pieces are not written, but AppendKept still adds its records to the
  // list.
  if (Core::ChildRecords::NestingOf(transform()) < Core::ChildRecords::kMaxNesting)
    for (const auto& ref : eatables)
      if (IOEatable* piece = ref.get()) {
        nlohmann::json record = piece->ToJSON(nullptr);
        if (record.is_object() && !record.empty()) children.push_back(std::move(record));
      }
  Core::ChildRecords::AppendKept(this, children);
  node["children"] = std::move(children);
  return node;
}

void IOUtensils::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  if (!node.is_object()) return;
  if (auto list = node.find("children"); list != node.end()) Core::ChildRecords::Restore(this, *list);
}

// Unlike a drop, this accepts any non-null object; one that is not food is scaled and attached but
// never listed in eatables.
bool IOUtensils::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  HandleScaling(interactee);
  auto* food = dynamic_cast<IOEatable*>(interactee);
  // Listed before it is attached, so attaching it on a lit stove cooks it once.
  if (food) eatables.emplace_back(food);
  Core::ChildRecords::Attach(this, interactee, node);
  return true;
}

void IOUtensils::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("basePoint", basePoint);
  f.ref("cookingParticle", cookingParticle);
  f.ref("foamEffect", foamEffect);
  f("utensilWidth", utensilWidth);
  f("containLiquid", containLiquid);
  f.ref("fillerRenderer", fillerRenderer);
}

}  // namespace Game::Objects
