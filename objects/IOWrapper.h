#pragma once
// Furniture made of several entities (shelf boards, table tops, counters,
// seats) that moves as one piece in build mode while each part acts on its
// own in play. Its record carries the records of its parts by position, so
// what stands on a shelf of a fixed piece of furniture is kept with the room.
#include <vector>

#include "core/IObject.h"

namespace Game {

class IOWrapper : public Core::IObject {
  ENGINE_COMPONENT(IOWrapper)
 public:
  bool IsGroup() const override { return true; }
  // --- authored ---
  // Tables, table tops and shelves take this group.
  bool handleByTable = false;
  // Not draggable in build mode either (furniture built into the room).
  bool staticInCreator = false;

  // --- state ---
  // The grouped entities: the direct children carrying one, in child order.
  std::vector<engine::Ref<Core::IEntity>> entities;
  bool isPlayMode = false;

  void Init() override;
  void InitInCreateMode() override;
  void InitInPlayMode() override;
  // In play, or when fixed, the touch goes to the parts.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  // "children": one element per grouped entity, null where it writes nothing.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool TakesNoPointer() const { return isPlayMode || staticInCreator; }
};

}  // namespace Game
