#pragma once
// An oven: a basket that cooks the food put into it and, a while after
// cooking starts, turns the ingredients into a dish when they make one of
// its recipes. With a door, food goes in while the door is open and cooks
// while it is shut; opening it stops the cooking and lets the dish be taken.
// The dish is held like anything else put in, so it is saved with the room.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "objects/IOBasket.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Objects {

class IOAnimatedDoor;
class IOEatable;

class IOOven : public IOBasket {
  ENGINE_COMPONENT(IOOven)
 public:
  // Seconds of cooking before the dish comes out.
  static constexpr float kPrepareSeconds = 2.0f;

  // --- authored ---
  engine::Ref<IOAnimatedDoor> ovenDoor;
  engine::Ref<engine::ParticleSystem> cookingParticle;
  engine::Ref<engine::ParticleSystem> poofParticle;
  engine::Ref<engine::ParticleSystem> flameVfx;
  // Takes food. An oven with a door follows the door (open: on).
  bool isOn = false;
  std::string stoveOnSound;
  std::string stoveOffSound;
  std::string foodReadySound;
  // The recipe book (a content table key).
  std::string recipeTable = "tables/Recipes.json";
  // A pizza base matching no recipe still yields this dish (template GUID).
  bool keepDefaultFood = false;
  std::string defaultRecipeFood;

  // --- state ---
  std::vector<engine::Ref<IOEatable>> eatables;
  engine::RoutineHandle cookingCoroutine;

  bool IsPreparing() const { return cookingCoroutine.IsRunning(); }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  void OnObjectPlaced(Core::IObject* placed) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

  void StartCooking();
  void StopCooking();
  // The door was tapped into `currentState`.
  void OvenStateChanged(int currentState);
  // Touch of everything in the slot on or off.
  void ToggleCollider(bool state);
  void PlaySound(const std::string& sound);
  // The merge kinds of the food inside, each pile bottom first.
  std::vector<Core::ID::MergeID> Ingredients() const;

 private:
  engine::Routine PrepareFood();
  // The template GUID of the dish the food inside makes, or "".
  std::string DishFor(const std::vector<Core::ID::MergeID>& ingredients) const;
  void MakeDish(const std::string& guid);
  bool initialized_ = false;
  int doorListener_ = 0;
};

}  // namespace Game::Objects