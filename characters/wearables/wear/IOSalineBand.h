#pragma once
// A saline band (kind 519) on a drip stand. It is never quite free: it can
// be pulled only so far from its holder on the stand, goes back there when
// let go in the open or carried out of reach, and while an adult wears it
// the stand's saline bag drains. The rope shows while a bag hangs on the
// stand.
#include "characters/ICureSource.h"
#include "characters/wearables/wear/WearableItem.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Characters {

class IOSalineBand : public WearableItem, public ICureSource {
  ENGINE_COMPONENT(IOSalineBand)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::Saline); }

  // --- authored ---
  // The band's place on the stand, and the stand's bag slot: holders that
  // keep one object (IObjectSlot).
  engine::Ref<Core::IObject> holder;
  engine::Ref<Core::IObject> salinePackHolder;
  // How far (world units) the band reaches from its holder.
  float moveRadius = 3;
  engine::Ref<engine::SceneObject> rope;

  // Only an adult or the stand's holder takes the band.
  void Init() override;
  // A requested position beyond reach is pulled in to the rim of the reach.
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void OnReleased() override;
  void IUpdate() override;
  void OnDestroy() override;

  void SerializeFields(engine::Fields& f) override;

 protected:
  int Kind() const override { return Core::ID::SALINEBAND; }

 private:
  int originalSortingOrder_ = 0;
  int attachedListener_ = 0;
  int removedListener_ = 0;
  bool OutOfReach(engine::Vector3 p) const;
  void BackToHolder();
};

}  // namespace Game::Characters