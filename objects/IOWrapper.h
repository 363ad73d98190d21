#pragma once
// Furniture made of several entities (shelf boards, table tops, a bed with
// its lamp, a desk with its chair) that moves as one piece in build mode
// while each part acts on its own in play. Its record carries the records of
// its parts by position, so what stands on a shelf of a fixed piece of
// furniture is kept with the room.
#include <vector>

#include "core/IObject.h"

namespace Core {
class IBuildPalette;
}

namespace Game::inline Objects {

class IOWrapper : public Core::IObject {
  ENGINE_COMPONENT(IOWrapper)
 public:
  bool IsGroup() const override { return true; }
  bool IsHandledByTable() const override { return handleByTable; }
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
  void OnMoved(engine::Vector2 moveVector) override;
  void OnReleased() override;
  // "children": one element per grouped entity, null where it writes nothing.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // In build mode only the parts that catch drops stay in the room
  // (surfaces, baskets, tap-state objects, doors, tables, chairs, beds);
  // the rest ride along with the group.
  void InitIEntityForCreateMode(Core::IEntity* entity);
  // Whether a part of that kind stays in the room in build mode.
  static bool StaysInBuildMode(const Core::IEntity* entity);

  // The room's build palette while `o` can use one, or null.
  static Core::IBuildPalette* BuildPaletteOf(const Core::IObject* o);
  // Moves the palette aside while `o` is dragged close to it.
  static void MakeRoomForDrag(Core::IObject* o);

 private:
  bool TakesNoPointer() const { return isPlayMode || staticInCreator; }
};

}  // namespace Game::Objects