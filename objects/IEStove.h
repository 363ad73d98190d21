#pragma once
// A fixed stove with one place for a pan or pot. Putting a utensil on it
// lights the gas and cooks what is in it; taking it off puts the gas out.
// Its knob lights and puts out the flame by a tap. The utensil is saved in
// the stove's record; a restored stove with a utensil is lit.
#include <string>

#include "core/IObject.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Objects {

class IOUtensils;

class IEStove : public Core::IObject {
  ENGINE_COMPONENT(IEStove)
 public:
  static constexpr float kPlaceStep = 0.08f;

  // --- authored ---
  // Local point where a utensil stands.
  engine::Vector3 basePoint;
  engine::Ref<engine::ParticleSystem> vfxStoveEffect;
  // The knob: only it takes taps.
  engine::Ref<engine::Collider2D> OnOffTapCollider;
  std::string stoveOnSound;
  std::string stoveOffSound;

  // --- state ---
  engine::Ref<IOUtensils> utensil;
  bool isGasOn = false;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // "name" and, with a utensil on it, "children" holding its record.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  // Never dragged: the touch is only ever a tap on the knob.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

  void OnUtensilPlaced(Core::IObject* obj);
  void PlaySound(const std::string& sound);

 private:
  void Light(bool on);
};

}  // namespace Game::Objects