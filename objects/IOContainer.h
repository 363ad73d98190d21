#pragma once
// A movable object that holds other movable objects (a tray, a box, a
// basket). Objects let go over it move into its slot, shrunk when needed so
// they fit, and become its children, so carrying it carries them; each can
// still be taken out on its own. Its record keeps them with their scales.
#include <vector>

#include "core/IObject.h"

namespace Game::inline Objects {

class IOContainer : public Core::IObject {
  ENGINE_COMPONENT(IOContainer)
 public:
  // The depth by which the lower edge may stick out is this share of
  // boundaryOffset.
  static constexpr float kBottomOffsetShare = 0.7f;
  // Shrunk objects end this much smaller than an exact fit.
  static constexpr float kFitMargin = 0.125f;
  // Placement move progress per frame.
  static constexpr float kPlaceStep = 0.1f;

  // --- authored ---
  // Where held objects sit and hang; the container itself when unset.
  engine::Ref<engine::Transform> slot;
  // How large an object may be, as a share of the container's size.
  float matchPercentage = 1.0f;
  // How far (world units) an object may stick out past the sides when let go.
  float boundaryOffset = 0.6f;

  // --- state ---
  // The held objects in arrival order.
  std::vector<engine::Ref<Core::IObject>> child;

  engine::Transform* Slot() const;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  // Declines a touch that lands on a held object, so the object is the one taken.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void PlayGroundHitSound() override;
  // "children": each held object's record with its local "scale".
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  // Called once an object's placement move has ended.
  virtual void OnObjectPlaced(Core::IObject* /*placed*/) {}
  void SerializeFields(engine::Fields& f) override;

  // The scale an object of size w x h (world units) takes in this container,
  // or 0 when it does not fit at all.
  float FitScale(float w, float h);
};

}  // namespace Game::Objects