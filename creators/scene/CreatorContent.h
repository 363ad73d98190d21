#pragma once
// The build palette's grid of item thumbnails. It shows the wrappers of the
// open sub-category or theme, a first batch at once and further rows as the
// child scrolls; it scrolls with the finger and flings on release. Pulling
// a thumbnail 1.2 units to the left makes the item under the finger, which
// then follows it; a tap drops the item into the room beside the palette.
#include <vector>

#include "creators/scene/PaletteWrapper.h"
#include "creators/scene/SceneCreatorDataBase.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
}

namespace Core {
class IObject;
class InteractiveSystem;
}  // namespace Core

namespace Game::inline Creators {

class PaletteWrapper;
class SceneCreatorPalette;

class CreatorContent : public engine::Component {
  ENGINE_COMPONENT(CreatorContent)
 public:
  static constexpr int EMPTY = -999;
  // The leftward pull (world units) that turns a thumbnail into an item.
  static constexpr float DRAG_THRESHOLD = -1.2f;
  static constexpr float displayHeight = 10;
  static constexpr float topPadding = 0.25f;
  static constexpr float bottomPadding = 0.5f;
  // Scrolling this far (local units) loads the rows it brings into reach.
  static constexpr float kBatchStep = 1.5f;

  SceneCreatorPalette* palette = nullptr;
  // The card drawn behind each object thumbnail (authored, inactive).
  engine::Ref<engine::SceneObject> card;
  WrapperList wrappers;
  int dragPointerId = EMPTY;
  PaletteWrapper* dragWrapper = nullptr;
  engine::Vector2 dragStart;
  float zOrder = -1;
  float offset = 0;
  float lastTouchX = 0, currentTouchX = 0;
  float targetPosition = 0;
  float y = 0;
  float bottomLimit = 4, topLimit = 4;
  std::string objectSpawnAudio = "object spawn";
  engine::Vector2 camSize;
  float dragStartY = 0;
  int spawnIndex = 0;
  int initialSpawnLimit = 21;
  float nextYSpawnPos = 0;
  int columns = 3;
  float halfHeight = 1.0f, spacing = 0.25f;
  subCategoryName shownSubCategory = subCategoryName::None;

  void Init(Core::InteractiveSystem* system);
  Core::InteractiveSystem* Room() const { return room_.get(); }
  // Replaces what the grid shows (subCategoryName::None for a theme).
  void SetWrappers(WrapperList list, subCategoryName subCategory);
  void IUpdate();
  void UpdatePositions(float noOfColumns, float gap);
  float Gap() const { return 2 * halfHeight + spacing; }
  // Thumbnails outside these world heights are switched off.
  float TopObjectVisibleLimit() const;
  float BotObjectVisibleLimit() const;
  // True while the first batch or a further batch is still loading.
  bool IsLoading() const { return loadsRunning_ > 0; }

  virtual Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId);
  virtual Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId);
  virtual Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId);
  virtual Core::IObject* OnTap(engine::Vector2 worldPoint, int pointerId);

 protected:
  // The tutorial's grid spawns from the same thumbnails.
  engine::Routine LoadObjectsAsync();
  engine::Routine LoadNextBatchAsync(int rowCount);
  // Loads one wrapper to its end; a broken one is logged and skipped.
  engine::Routine LoadOne(PaletteWrapper* w);
  void StopLoads();
  float LocalY(engine::Vector2 worldPoint) const;
  void SetGridY(float localY);
  void PlaySpawnSound() const;
  PaletteWrapper* WrapperAt(engine::Vector2 worldPoint) const;
  engine::Ref<Core::InteractiveSystem> room_;
  engine::RoutineHandle firstBatch_;
  std::vector<engine::RoutineHandle> batches_;
  int loadsRunning_ = 0;
  // Bumped whenever the content is replaced: a load of an older list stops.
  int generation_ = 0;
};

}  // namespace Game::Creators