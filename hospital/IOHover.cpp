/*
 * Applies a dragged tool to whatever it hovers over. Init takes the permitted target kinds from
 * the game's hover data and collects the tool's actions; entering, staying and leaving are then
 * passed to those actions in order. On entering, the actions decide first, and only if all agree
 * do mouths, food, the dough bowl and pizza bases react. Selecting and releasing wrap the base
 * behaviour in signals.
 */
#include "hospital/IOHover.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/data/HoverDataScriptable.h"
#include "characters/CharacterMouth.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "hospital/IODoughMaker.h"
#include "hospital/HoverAction.h"
#include "objects/IOEatable.h"

namespace Game::inline Hospital {

namespace {
// Gives null if any link in the chain is absent, and callers have to expect that.
HoverDataScriptable* HoverData() {
  GameManager* game = GameManager::Find();
  GameSceneDataScriptable* data = game ? game->GameSceneData() : nullptr;
  return data ? data->hoverDataScriptable.get() : nullptr;
}
}  // namespace

void IOHover::Init() {
  IOSimple::Init();
  id = Kind();
  AddInteractors();
  // Emptied first so that a repeated Init does not list an action twice. The list is complete
  // before the first action is initialised.
  hoverActions.clear();
  for (HoverAction* a : GetComponentsInChildren<HoverAction>(false)) hoverActions.emplace_back(a);
  Core::InteractiveSystem* room = ISystem();
  for (auto& ref : hoverActions)
    if (HoverAction* a = ref.get()) {
      a->Init(room, this);
      a->AddData(Kind());
    }
}

// interactorIDs is replaced, while the release filter is only added to. Without hover data the
// list is empty, so OnHoverEnter leaves every target to the base class.
void IOHover::AddInteractors() {
  HoverDataScriptable* data = HoverData();
  interactorIDs = data ? data->GetInteractorsID(Kind()) : std::vector<int>{};
  for (int kind : interactorIDs) onReleaseFilter.AddInteractors({kind});
}

bool IOHover::Lists(int kind) const {
  return std::find(interactorIDs.begin(), interactorIDs.end(), kind) != interactorIDs.end();
}

bool IOHover::IsOverlapAABB(Core::IEntity* entity) {
  engine::Collider2D* own = InteracteeCollider();
  if (!entity || !own) return false;
  const engine::Bounds b = own->bounds();
  const float cx = b.center.x, cy = b.center.y, ex = b.extents.x, ey = b.extents.y;
  // The comparisons are strict, so boxes that merely touch do not overlap: a right edge at 1
  // against a left edge at 1 fails.
  return entity->Left() < cx + ex && entity->Right() > cx - ex && entity->Top() > cy - ey &&
         entity->Bottom() < cy + ey;
}

void IOHover::OnSelected() {
  // The parent is read before the base call, while it is still the one the tool is being lifted
  // from.
  OnBeforeEntitySelect.Invoke(Parent());
  IOSimple::OnSelected();
  OnAfterEntitySelect.Invoke();
}

void IOHover::OnReleased() {
  // Hanging in its rack (the room settling at load) it stays put.
  if (Parent() && Parent()->id == Core::ID::OBJECTHOLDER && !IsSelected()) return;
  OnBeforeEntityReleased.Invoke();
  IOSimple::OnReleased();
  // Parent() is read again here because the base call may have changed it.
  OnAfterEntityReleased.Invoke(Parent());
}

bool IOHover::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor || !Lists(interactor->id)) return IOSimple::OnHoverEnter(interactor);
  // Copies: an action may destroy another's object on the way.
  const auto actions = hoverActions;
  // The first refusal ends the hover: later actions are not asked and none of the reactions below
  // happen.
  for (auto& ref : actions)
    if (HoverAction* a = ref.get(); a && !a->OnEnter(this, interactor)) return false;
  if (auto* mouth = dynamic_cast<CharacterMouth*>(interactor)) mouth->OpenMouth(this);
  if (auto* food = dynamic_cast<IOEatable*>(interactor)) food->ChangeSpriteOnStackedWithDelay(2);
  if (auto* dough = dynamic_cast<IODoughMaker*>(interactor)) dough->SetIngredients(this);
  FillPizza(interactor);
  return true;
}

// Works only for a liquid bottle over a pizza base whose first child carries the filler tag. It
// shows that child and tints it with the start colour of the tool's own particles; without a
// particle system the filler keeps its colour.
void IOHover::FillPizza(Core::IEntity* target) {
  auto* base = dynamic_cast<IOEatable*>(target);
  if (!base || base->MergeId != Core::ID::MergeID::PIZZABASE || entityID != Core::ID::HoverID::LiquidBottle) return;
  engine::Transform* t = base->transform();
  if (t->childCount() == 0) return;
  engine::SceneObject* filler = t->GetChild(0)->gameObject();
  if (!filler || filler->tag() != "PizzaFiller") return;
  filler->SetActive(true);
  auto* fx = GetComponentInChildren<engine::ParticleSystem>(true);
  if (auto* r = filler->GetComponent<engine::SpriteRenderer>(); r && fx) r->SetColor(fx->startColor);
}

// One action returning false keeps the later ones from running in this call.
bool IOHover::OnHover(Core::IEntity* interactor) {
  const auto actions = hoverActions;
  for (auto& ref : actions)
    if (HoverAction* a = ref.get(); a && !a->OnHover(this, interactor)) return false;
  return true;
}

// Every action still alive is told, whatever OnEnter returned, so OnExit has to cope with an entry
// that was refused or never reached it.
void IOHover::OnHoverExit(Core::IEntity* interactor) {
  const auto actions = hoverActions;
  for (auto& ref : actions)
    if (HoverAction* a = ref.get()) a->OnExit(this, interactor);
  if (auto* mouth = dynamic_cast<CharacterMouth*>(interactor)) mouth->CloseMouth(this);
  if (auto* dough = dynamic_cast<IODoughMaker*>(interactor)) dough->StopMixing(this);
  IOSimple::OnHoverExit(interactor);
}

void IOHover::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  // The kind is stored by name, so authored data does not depend on the enum's numbers. The name
  // is turned back into a value only when reading.
  std::string kind = Core::ToString(entityID);
  f("entityID", kind);
  if (f.reading()) entityID = Core::HoverIDFromName(kind, entityID);
}

}  // namespace Game::Hospital
