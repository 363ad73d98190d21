#pragma once
// What the wardrobe fixtures share: each holds one wearable at its hang
// point for the child to pick up again, writes the held object's record
// under "child" and puts it back when the room loads. The fixture sits in a
// larger object (a wrapper, a changing booth) that keeps the fixture's record
// in its own list and hands it back.
#include "core/IEntity.h"
#include "core/IObject.h"

namespace Game::inline Props {

class WearHanger : public Core::IEntity {
 public:
  // --- authored ---
  // Where the held object goes, local to the hanger.
  engine::Vector3 hangPoint;

  // --- state ---
  engine::Ref<Core::IObject> child;

  Core::IObject* Child() const { return child.get(); }

  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;

  void SerializeFields(engine::Fields& f) override;

 protected:
  // Whether this fixture takes the object (it is known to be empty).
  virtual bool Accepts(Core::IObject* interactee) const = 0;
  // Just before the held object moves to the hang point.
  virtual void OnHang(Core::IObject* /*held*/) {}
  // After a restored object is placed.
  virtual void OnPlaced(Core::IObject* /*held*/) {}
  // The held object was taken away.
  virtual void OnTaken(Core::IObject* /*held*/) {}
  // The held object's top edge goes to the hang point, not its centre.
  virtual bool TopAligned() const { return false; }
  // An empty fixture still writes {"name"}.
  virtual bool RecordsWhenEmpty() const { return false; }
  // A holding fixture writes its "name" with the child.
  virtual bool NamesItsRecord() const { return false; }
  // The object reads its own record before it is placed (not after).
  virtual bool RestoresObjectFirst() const { return false; }
};

}  // namespace Game::Props