/*
 * Steps a dough through a list of sprites and finally swaps it for another object. ShowStage sets
 * the stage, the sprite and the collider size together; Init, ChangeSprite and FromJSON go through
 * it, so the index stays within the list. SpawnPizza runs when ChangeSprite is called at the last
 * stage, and _isPizzaSpawned keeps it from running twice while the old dough waits to be
 * destroyed.
 */
#include "hospital/IODough.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "library/Collider2DExtension.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"

namespace Game::inline Hospital {

void IODough::Init() {
  IOSimple::Init();
  id = Core::ID::DOUGH;
  onReleaseFilter.AddInteractors({Core::ID::SIMPLE_PLATE, Core::ID::UTENSILS, Core::ID::OVEN});
  if (isCompletedAtStart) ShowStage(LastStage());
}

void IODough::ShowStage(int index) {
  if (spritesToChange.empty()) return;
  _currentIndex = std::clamp(index, 0, LastStage());
  engine::SpriteRenderer* r = Renderer() ? Renderer() : GetComponent<engine::SpriteRenderer>();
  const std::shared_ptr<engine::Sprite>& look = spritesToChange[static_cast<size_t>(_currentIndex)];
  if (!r || !look) return;
  r->SetSprite(look);
  // The touch shape follows the new look.
  if (engine::BoxCollider2D* main = MainCollider()) {
    const engine::Vector3 size = look->bounds().size();
    main->SetSize({size.x, size.y});
    main->SetOffset({0, 0});
    Library::Collider2DExtension::CopyFrom(TouchCollider(), main);
  }
}

bool IODough::ChangeSprite() {
  if (_isPizzaSpawned) return false;
  // With four sprites the stages are 0 to 3: from 0, three calls advance, and the fourth makes the
  // pizza base and returns false.
  if (_currentIndex >= LastStage()) {
    SpawnPizza();
    return false;
  }
  ShowStage(_currentIndex + 1);
  return true;
}

void IODough::SpawnPizza() {
  if (_isPizzaSpawned) return;
  _isPizzaSpawned = true;
  // The dough lingers so that the puff can play, so its picture and colliders are switched off
  // now.
  if (engine::ParticleSystem* puff = poof.get()) {
    if (engine::SpriteRenderer* r = Renderer()) r->SetEnabled(false);
    if (engine::Collider2D* c = InteracteeCollider()) c->SetEnabled(false);
    if (engine::BoxCollider2D* c = MainCollider()) c->SetEnabled(false);
    puff->Play();
  }
  Core::InteractiveSystem* room = ISystem();
  // Read before the dough is detached below, since this holder is offered the base after the dough
  // has left it.
  Core::IEntity* holder = Parent();
  Core::IObject* base = room && !pizza.empty() ? room->GenerateIObject({{"guid", pizza}, {"pos", Position()}}) : nullptr;
  SetParent(nullptr, nullptr);
  engine::Destroy(gameObject(), kDestroyDelay);
  if (base) {
    // It lands where the dough lay: back on the plate, or on whatever is under it.
    if (!holder || !holder->OnHandleInteractee(base)) base->OnReleased();
  }
  AnalyticsManager::Builder(EventName::PizzaFeature).Add(ParameterName::Category_01, "Pizza Base").Send();
}

nlohmann::json IODough::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  node[kStateKey] = std::clamp(_currentIndex, 0, LastStage());
  return node;
}

void IODough::FromJSON(const nlohmann::json& node) {
  if (node.is_null()) return;
  IOSimple::FromJSON(node);
  auto it = node.find(kStateKey);
  // A record without a whole-number state leaves the stage as it was; a state of 9 with four
  // sprites becomes 3.
  if (it != node.end() && it->is_number_integer()) ShowStage(it->get<int>());
}

void IODough::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.assets("spritesToChange", spritesToChange);
  f("isCompletedAtStart", isCompletedAtStart);
  f("pizza", pizza);
  f.ref("poof", poof);
}

}  // namespace Game::Hospital
