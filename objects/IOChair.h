#pragma once
// A chair: where a character is dragged to sit down. It takes the object
// dropped on it (a character, a baby, a pet or, where allowed, any object),
// adopts it, slides it onto the seat and keeps it until it is dragged away.
// It also stops falling objects on its seat line, saves a seated object (not
// a character: the character files seat those again) with the room, and
// tells listeners when something has sat down or got up. The pose is the
// sitter's business; the chair only places it.
#include <string>

#include "core/IObject.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Objects {

class IOChair : public Core::IObject {
  ENGINE_COMPONENT(IOChair)
 public:
  // --- authored ---
  bool isBabyOnly = false;
  // Only characters, babies and pets.
  bool characterOnly = false;
  bool petCharacterOnly = false;
  // False: a bench; any number of occupants, each keeping its dropped x.
  bool isSinglesChair = true;
  // Local seat position: x (single chairs), y and z of the occupant.
  engine::Vector3 restPoint;
  // Height above the pivot of the line on which falling objects stop.
  float chairBaseLine = 0;
  bool obstructHandle = true;
  float scaleFactor = 1;
  bool playEffectOnObjectPlaced = false;
  engine::Ref<engine::ParticleSystem> effect;
  // Mirror the occupant horizontally.
  bool flipEntity = false;
  // Babies keep the rest point's pivot height in a bathtub; read by the sit states too.
  bool isBathtub = false;
  bool isPool = false;

  // --- state ---
  // The latest occupant.
  engine::Ref<Core::IObject> child;
  engine::Ref<engine::Animator> animator;
  // The seat line of the last obstruction test.
  float newBottom = 0;
  // Raised once an occupant's move onto the seat has ended.
  engine::Signal<Core::IObject*> OnObjectAdded;
  engine::Signal<Core::IObject*> OnObjectRemoved;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void OnChildAttached(Core::IEntity* attached) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  // {"name"} and, for an occupant that is not a character, "child": its record.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  // The key a seated character remembers this chair by: the carrier's
  // template GUID when the chair sits on a group, a carrier, a toy car or
  // a wheelchair, else its own.
  std::string GetPrefabGuidForStaticObject() override;
  // A static chair lets the touch pass to whatever lies behind it.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  // A tap on a chair is consumed and does nothing.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  // An occupant has arrived (its move ended, or it was restored).
  virtual void OnObjectPlaced(Core::IObject* interactee);

  bool IsChild() const { return static_cast<bool>(child); }
  // Any direct child of the chair carries a movable object.
  bool IsOccupied() const;

  void SerializeFields(engine::Fields& f) override;

 protected:
  // Where an accepted object goes, in the chair's local space.
  engine::Vector3 SeatTarget(Core::IObject* interactee);
};

}  // namespace Game::Objects