/*
 * Collects food in eatables, runs one cooking timer over it, and swaps the lot for a single dish
 * if the ingredients yield one. Without a door, accepting food starts the timer; with one,
 * shutting the door starts it and opening cancels it. The basket's child list holds what is
 * inside, dish included, while eatables lists the food still to be cooked, so code that removes
 * food has to keep both in step.
 */
#include "objects/IOOven.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "core/RecipeScriptableData.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Scene.h"
#include "objects/IOAnimatedDoor.h"
#include "objects/IOEatable.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Objects {

void IOOven::Init() {
  IOBasket::Init();
  onReleaseFilter.AddInteractors({Core::ID::EATABLE});
  if (engine::ParticleSystem* p = cookingParticle.get()) p->Stop(true);
  eatables.clear();
  if (IOAnimatedDoor* door = ovenDoor.get()) {
    // A non-zero id means the listener is already registered, so running Init again does not add a
    // second one. The callback holds a Ref and checks it instead of using a bare pointer to the
    // oven.
    if (!doorListener_) {
      engine::Ref<IOOven> self(this);
      doorListener_ = door->AddOnTapped([self](int state) {
        if (IOOven* oven = self.get()) oven->OvenStateChanged(state);
      });
    }
    isOn = door->CurrentState() == 1;
  } else if (isOn) {
    if (engine::ParticleSystem* p = flameVfx.get()) p->Play();
  }
  initialized_ = true;
}

void IOOven::OnDestroy() {
  if (IOAnimatedDoor* door = ovenDoor.get(); door && doorListener_) door->RemoveOnTapped(doorListener_);
  doorListener_ = 0;
  IOBasket::OnDestroy();
}

bool IOOven::OnHandleInteractee(Core::IObject* interactee) {
  auto* food = dynamic_cast<IOEatable*>(interactee);
  if (!isOn || !food) return false;
  // The container's own handling is called directly, passing over IOBasket's. Food is listed only
  // after the container has accepted it, so a refused piece never counts as an ingredient.
  if (!IOContainer::OnHandleInteractee(interactee)) return false;
  eatables.emplace_back(food);
  if (!ovenDoor) StartCooking();
  return true;
}

// Reacts only to food already in eatables; other things placed in the basket start no effect.
void IOOven::OnObjectPlaced(Core::IObject* placed) {
  auto* food = dynamic_cast<IOEatable*>(placed);
  if (!food || std::none_of(eatables.begin(), eatables.end(), [food](auto& e) { return e.get() == food; })) return;
  // Food goes into a door oven while it is open, and an open oven does not cook.
  if (ovenDoor) return;
  if (engine::ParticleSystem* p = cookingParticle.get()) p->Play();
  food->StartPreparing();
}

// Safe to call again while cooking: each listed piece is told to prepare, but a running timer is
// not restarted. Food added 1.5 seconds into the 2 still goes into the same dish, because the
// ingredients are read when the wait ends.
void IOOven::StartCooking() {
  std::erase_if(eatables, [](const engine::Ref<IOEatable>& e) { return !e; });
  if (eatables.empty()) return;
  if (engine::ParticleSystem* p = cookingParticle.get()) {
    p->Play();
    PlaySound(stoveOnSound);
  }
  for (auto& e : eatables)
    if (IOEatable* piece = e.get()) piece->StartPreparing();
  if (!cookingCoroutine.IsRunning()) cookingCoroutine = StartCoroutine(PrepareFood());
}

// Cancels the timer without keeping its progress: a door opened after 1.9 seconds means a full 2
// seconds once it is shut again. The food stays in eatables for that next start.
void IOOven::StopCooking() {
  cookingCoroutine.Stop();
  cookingCoroutine = {};
  if (engine::ParticleSystem* p = cookingParticle.get()) p->Stop();
  for (auto& e : eatables)
    if (IOEatable* piece = e.get()) piece->StopPreparing();
  PlaySound(stoveOffSound);
}

void IOOven::OvenStateChanged(int) {
  IOAnimatedDoor* door = ovenDoor.get();
  // Door taps are ignored until Init has finished. The state is read from the door itself, not
  // from the argument; 1 is open.
  if (!initialized_ || !door) return;
  isOn = door->CurrentState() == 1;
  if (isOn) {
    StopCooking();
  } else {
    StartCooking();
  }
  // Open: what is inside, a finished dish too, can be taken out; shut, it
  // cannot be grabbed through the door.
  ToggleCollider(isOn);
}

void IOOven::ToggleCollider(bool state) {
  for (auto& r : child) {
    auto* food = dynamic_cast<IOEatable*>(r.get());
    // Only food parented directly to the slot is switched; a piece parented to another piece in a
    // pile is left as it is.
    if (!food || food->transform()->parent() != Slot()) continue;
    if (engine::Collider2D* c = food->TouchCollider()) c->SetEnabled(state);
    if (engine::Collider2D* c = food->InteracteeCollider()) c->SetEnabled(state);
    if (engine::Collider2D* c = food->MainCollider()) c->SetEnabled(state);
  }
}

// Food taken out leaves the recipe at once and stops preparing. The timer is not cancelled, so
// what remains in eatables when it ends decides the dish.
void IOOven::OnChildRemoved(Core::IEntity* removed) {
  IOBasket::OnChildRemoved(removed);
  auto* food = dynamic_cast<IOEatable*>(removed);
  if (!food) return;
  std::erase_if(eatables, [food](const engine::Ref<IOEatable>& e) { return !e || e.get() == food; });
  food->StopPreparing();
  if (!ovenDoor && isOn && eatables.empty())
    if (engine::ParticleSystem* p = cookingParticle.get()) p->Stop();
}

bool IOOven::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!IOBasket::HandleEntityOnSceneLoad(interactee, node)) return false;
  // Food saved in the oven is cooked with the rest when it is next lit.
  if (auto* food = dynamic_cast<IOEatable*>(interactee)) eatables.emplace_back(food);
  return true;
}

void IOOven::PlaySound(const std::string& sound) {
  if (sound.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sound, 1.0f);
}

// --- the dish -----------------------------------------------------------------------

std::vector<Core::ID::MergeID> IOOven::Ingredients() const {
  std::vector<Core::ID::MergeID> ids;
  for (const auto& e : eatables) {
    const IOEatable* piece = e.get();
    if (!piece) continue;
    ids.push_back(piece->mergerID);
    for (const IOStack* s = piece->GetStackedChild(); s; s = s->GetStackedChild()) {
      const auto* food = dynamic_cast<const IOEatable*>(s);
      if (!food) break;
      ids.push_back(food->mergerID);
    }
  }
  return ids;
}

// A matching recipe wins over the default dish. The default needs a pizza base listed in eatables
// itself; one lying further up a pile does not count. A missing recipe book is logged and the
// default can still apply.
std::string IOOven::DishFor(const std::vector<Core::ID::MergeID>& ingredients) const {
  auto book = engine::Assets::Load<Core::RecipeScriptableData>(recipeTable);
  if (!book) engine::Log::Warning(GetName() + ": no recipe book at " + recipeTable);
  if (book)
    if (const Core::RecipeScriptableData::Recipe* r = book->FindRecipe(ingredients)) return r->food;
  const bool hasBase = std::any_of(eatables.begin(), eatables.end(), [](const engine::Ref<IOEatable>& e) {
    return e && e->MergeId == Core::ID::MergeID::PIZZABASE;
  });
  if (keepDefaultFood && hasBase) return defaultRecipeFood;
  return {};
}

engine::Routine IOOven::PrepareFood() {
  co_await engine::Wait::Seconds(kPrepareSeconds);
  const std::string guid = DishFor(Ingredients());
  // With no dish to make, the food stays listed. Clearing the handle lets the next piece added, or
  // the next shutting of the door, start another try.
  if (guid.empty()) {
    cookingCoroutine = {};
    co_return;
  }
  MakeDish(guid);
  cookingCoroutine = {};
}

void IOOven::MakeDish(const std::string& guid) {
  Core::InteractiveSystem* room = ISystem();
  engine::Transform* s = Slot();
  // The dish is created before any food is removed, so a failure here leaves the oven's contents
  // untouched.
  Core::IObject* dish = room ? room->GenerateIObject({{"guid", guid}, {"pos", s->position()}}) : nullptr;
  if (!dish) {
    engine::Log::Warning(GetName() + ": the dish " + guid + " cannot be made; the food stays in");
    return;
  }
  dish->SetISystem(room);
  dish->SetParent(this, s);
  if (auto* simple = dynamic_cast<IOSimple*>(dish)) simple->respawnable = false;
  // Scale is set before the position is worked out, since the dish's size decides where its bottom
  // falls. It then stands on the slot's height at the slot's depth, centred by a local x of 0, and
  // the placed position is recorded last, once all of that is final.
  dish->SetLocalScale(VECTORONE);
  engine::Vector3 at = dish->PositionAfterSettingBottom(s->position().y, 1.0f);
  at.z = s->position().z;
  dish->SetPosition(at);
  engine::Vector3 local = dish->LocalPosition();
  local.x = 0;
  dish->SetLocalPosition(local);
  dish->ModifiedPlacedPosition = dish->Position();
  // Held like anything put in, so it is saved and can be taken out.
  child.emplace_back(dish);
  if (ovenDoor) ToggleCollider(false);
  if (engine::ParticleSystem* p = poofParticle.get()) p->Play();
  PlaySound(foodReadySound);
  // The list is copied and emptied before anything is destroyed, so a removal that edits eatables
  // cannot disturb this loop. Each piece also leaves child before its object goes, so the basket
  // keeps no entry for it.
  const auto pieces = eatables;
  eatables.clear();
  for (const auto& e : pieces)
    if (IOEatable* piece = e.get()) {
      std::erase_if(child, [piece](const engine::Ref<Core::IObject>& r) { return !r || r.get() == piece; });
      engine::Destroy(piece->gameObject());
    }
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  AnalyticsManager::Builder(EventName::PizzaFeature)
      .Add(ParameterName::Category_01,
           ChangeObjectName(dish->GetName()) + "_" + (scene ? scene->name() : std::string()))
      .Send();
}

void IOOven::SerializeFields(engine::Fields& f) {
  IOBasket::SerializeFields(f);
  f.ref("ovenDoor", ovenDoor);
  f.ref("cookingParticle", cookingParticle);
  f.ref("poofParticle", poofParticle);
  f.ref("flameVfx", flameVfx);
  f("isOn", isOn);
  f("stoveOnSound", stoveOnSound);
  f("stoveOffSound", stoveOffSound);
  f("foodReadySound", foodReadySound);
  f("recipeTable", recipeTable);
  f("keepDefaultFood", keepDefaultFood);
  f("defaultRecipeFood", defaultRecipeFood);
}

}  // namespace Game::Objects
