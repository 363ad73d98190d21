#pragma once
// A surface with a fixed standing height (a bench top, a rug, a tray in a
// piece of furniture). It adopts what is dropped on it: the object becomes
// its child, stands with its bottom on the surface's top and takes a fixed
// local depth, and is saved inside the surface's record. Counters, shelves,
// table tops and the floor grounds derive from it.
#include <nlohmann/json.hpp>

#include "core/IEntity.h"

namespace Core {

class IEGroundSurface : public IEntity {
  ENGINE_COMPONENT(IEGroundSurface)
 public:
  // Authored: extra height above the top for the object's bottom, and the
  // local z an adopted object gets.
  float localY = 0;
  float localZ = 0;
  bool handleCharacter = false;
  bool handlePetCharacter = false;
  bool HandleCharacter() const { return handleCharacter; }
  bool HandlePetCharacter() const { return handlePetCharacter; }

  // Depth step between the objects standing on a surface.
  static constexpr float kRestaggerStep = 0.0001f;

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  // {"name", "children": [records of the objects standing on it]}.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) override;
  // An object falling onto the surface from above; `hitPoint` is where the
  // downward ray met the surface.
  virtual bool OnHandleInteracteeFromTop(IObject* interactee, engine::Vector3 hitPoint);

  void SerializeFields(engine::Fields& f) override;

 protected:
  // The ground-surface re-attach of a restored child (shared by subclasses).
  void ReattachChild(IObject* interactee, const nlohmann::json& node);
  // Adult characters and pets only where the flags allow them.
  bool AdmitsKind(int kind) const;
};

}  // namespace Core
