#pragma once
// A slot in a room that holds exactly one object: a tool's rack, the cradle
// of a saline bag, a tray. A fitting object dropped on it (or a tethered tool
// snapping back) is pulled to the hold point, scaled and straightened; the
// holder keeps the held object's record inside its own, so a rack comes back
// exactly as it was left.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Signal.h"
#include "objects/IOSimple.h"
#include "characters/wearables/wear/IObjectSlot.h"

namespace Game::inline Hospital {

class IObjectHolder : public IOSimple, public IObjectSlot {
  ENGINE_COMPONENT(IObjectHolder)
 public:
  enum class PlacedAt : int { Bottom = 0, Top = 1, Center = 2 };

  // --- authored ---
  // The kind that fits: an IOSimple fits only when its holderId is this.
  Core::ID::HoverID holderType = Core::ID::HoverID::Default;
  // Hide the holder's own picture (the missing object's silhouette) once
  // something has arrived.
  bool toggleSilhouette = false;
  engine::Vector3 holdPoint{0, 0, 0};
  // The held object; may be preset.
  engine::Ref<Core::IObject> holdObject;
  // A held object that can never be taken out.
  bool fixedObject = false;
  PlacedAt placedAt = PlacedAt::Bottom;
  float holdObjectScale = 1;
  // Where held objects hang (none: the holder itself).
  engine::Ref<engine::Transform> parentTransform;
  std::string holdSound;
  // An emptied holder stays empty when the room comes back, rather than
  // showing its preset object again beside the one the child took out.
  bool staysEmpty = false;

  engine::Signal<Core::IObject*> OnCharacterAttached;
  engine::Signal<Core::IObject*> OnCharacterRemoved;

  Core::IObject* Child() const { return holdObject.get(); }
  Core::IObject* GetHoldObject() const { return holdObject.get(); }
  bool IsObjectPresent() const { return holdObject.get() != nullptr; }

  Core::IObject* HeldObject() const override { return holdObject.get(); }
  engine::Signal<Core::IObject*>& ObjectAttached() override { return OnCharacterAttached; }
  engine::Signal<Core::IObject*>& ObjectRemoved() override { return OnCharacterRemoved; }

  void Init() override;
  // Takes a fitting object while empty; false for a wrong kind or a full holder.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // The object it holds, let go over it (as every object is when a room
  // starts), stays where it is rather than falling through to the wall.
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // The object record + "name", and while holding (or keeping a record it
  // could not make) "objectGuid" and "child".
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  // A static holder cannot be picked up.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Transform* HangUnder();
  // Where a taken object comes to rest, in world space.
  engine::Vector3 RestPosition(Core::IObject* o);
  // The "objectGuid" read with a held record no catalogue could make, which
  // is kept and written again while the holder stays empty.
  std::string keptObjectGuid_;
};

}  // namespace Game::Hospital