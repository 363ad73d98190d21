#pragma once
// A lamp or light switch. A tap switches it on or off; its glow sprites
// follow, and each lamp that is on brightens the room's night a little
// through the day-night button. Its state is saved with the room.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Objects {

class SimpleLight;

class IOLightTap : public IOSimple {
  ENGINE_COMPONENT(IOLightTap)
 public:
  static constexpr int kOff = 0;
  static constexpr int kOn = 1;

  // --- authored ---
  float illuminateValue = 0.18f;
  std::string tapSound;
  int totalStates = 2;
  engine::Ref<engine::Animator> animator;
  bool playEffectOnTap = false;
  bool isHandleByCharacter = false;
  engine::Ref<engine::ParticleSystem> effect;

  // --- state ---
  int currentState = kOff;
  std::vector<engine::Ref<SimpleLight>> lights;
  // Whether this lamp's light is in the room's total right now: a lamp
  // adds it once when it goes on and takes it back once when it goes off.
  bool illuminationAdded = false;

  void Init() override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  // A static lamp takes no pointer: it can only be tapped.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // Thrown away (trash or dustbin): its light leaves the room with it.
  bool OnDump(engine::Vector3 dumpPosition) override;
  bool OnDump() override;

  // Shows the current state; a user's change also moves the room's light.
  void UpdateState(bool userTapped);
  // On, as if tapped.
  void SetLightOn();
  // Thrown away while on: the glow stops and its light leaves the room.
  void ToggleOnHandleByTrash();

  void SerializeFields(engine::Fields& f) override;

 private:
  void AddIllumination(bool on);
};

}  // namespace Game::Objects