#pragma once
// One design in the creator's list of saved designs: it shows the design's
// stored picture (the folded garment, the hat's image), a plus while the
// design is not stored yet, a pencil while it is the one on the stand. A
// tap puts that design on the stand.
#include <memory>
#include <string>

#include "creators/character/CreatorCells.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Game::inline Creators {

class ObjectCreatorInteractiveSystem;
class ObjectSlot;

class ObjectCreatorSlotCell : public CellButton {
  ENGINE_COMPONENT(ObjectCreatorSlotCell)
 public:
  // Pictures are read at this many pixels a unit (their size does not matter
  // in a cell: the icon keeps its aspect).
  static constexpr float kPicturePixelsPerUnit = 100;

  // --- authored ---
  engine::Ref<engine::Image> displayIcon;
  engine::Ref<ObjectSlot> objectSlot;

  // --- state ---
  std::string creatorPath;
  bool isStored = false;
  ObjectCreatorInteractiveSystem* iSystem = nullptr;

  void InitCell(ObjectCreatorInteractiveSystem* system);
  // Shows the design stored at the path (the plus when nothing is stored).
  void PlaceObject(const std::string& path);
  void MarkOpen(bool open);
  void OnButtonClick() override;
  void SerializeFields(engine::Fields& f) override;

  // The stored picture a design's record names, or null.
  static std::shared_ptr<engine::Sprite> DesignPicture(const std::string& path);
};

}  // namespace Game::inline Creators
