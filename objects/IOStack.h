#pragma once
// A prop that piles: it carries at most one item directly on top, which may
// carry the next, so a pile is a chain of parent and child. The whole pile
// is saved inside the bottom item's record.
#include <functional>

#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IOStack : public IOSimple {
  ENGINE_COMPONENT(IOStack)
 public:
  // Sorts of pile; items of different sorts do not pile.
  enum class StackCategory { None = 0, Tyre = 1, Cube = 2, Book = 3, TreeLog = 4, Sack = 5, Hay = 6 };
  // An item put on top is drawn this much nearer than the one below.
  static constexpr float kStackDepthStep = 0.05f;
  static constexpr const char* kStackedChildKey = "stacked child";

  // --- authored ---
  // Height above the position (world units) where the bottom of an item on
  // top lands.
  float stackLine = 0;
  StackCategory stackCategory = StackCategory::None;

  // --- state ---
  engine::Ref<IOStack> stackedChild;
  std::function<void(Core::IEntity*)> ChildAttached;
  std::function<void(Core::IEntity*)> ChildRemoved;

  bool IsStacked() const { return isStacked_; }
  bool IsPiled() const override { return isStacked_; }
  void SetIsStacked(bool on) { isStacked_ = on; }
  bool IsChildStackPresent() const { return static_cast<bool>(stackedChild); }
  IOStack* GetStackedChild() const { return stackedChild.get(); }

  void Init() override;
  // Takes a stack item of its sort on top (the top of the pile answers).
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildAttached(Core::IEntity* child) override;
  // Whatever leaves, the item on top is no longer stacked here.
  void OnChildRemoved(Core::IEntity* child) override;
  // The record with the pile above nested under "stacked child". A fixed
  // scene item writes only its name and the pile, so the pile comes back.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The stack placement itself, without the checks of a kind on top.
  bool PutOnTop(Core::IObject* interactee);

 private:
  bool isStacked_ = false;
};

}  // namespace Game::Objects