#pragma once
// The scrolling strip inside the character palette. It shows the palette's
// category in batches of one screen width; only the batch on screen holds
// real characters, every other slot a light placeholder, so a long category
// costs no more than one screenful. Dragging sideways scrolls, a swipe
// changes batch, a drag upward takes a character out into the room, and
// characters dropped back are put into the shown batch where they land.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
}

namespace Core {
class IObject;
}

namespace Game::inline Characters {

class Batch;
class CharacterPalette;
class PaletteObject;

class BatchPaletteContent : public engine::Component {
  ENGINE_COMPONENT(BatchPaletteContent)
 public:
  // Rise above the press, world units, that takes a character out.
  static constexpr float DRAG_THRESHOLD = 0.5f;
  // Sideways travel, world units, beyond which a release is a swipe.
  static constexpr float SWIPE_DISTANCE = 5.0f;
  static constexpr int EMPTY = -999;
  static constexpr int kMaxBatchSize = 7;
  static constexpr int kLowMemoryBatchSize = 4;
  static constexpr int kLowMemoryMB = 2000;

  // --- authored ---
  // Width of one slot, used to size batches.
  float gap = 1.0f;
  float restLine = 0;
  float zOrder = 0;
  engine::Ref<engine::SceneObject> leftScroll;
  engine::Ref<engine::SceneObject> rightScroll;

  // --- state ---
  int BatchSize = 5;
  engine::Vector3 scaleFactor{1, 1, 1};
  float targetPosition = 0;
  CharacterPalette* palette = nullptr;
  std::vector<std::string> currentTab;
  engine::Ref<PaletteObject> dragObject;
  engine::Vector2 dragStart;
  float width = 0, leftLimit = 0, rightLimit = 0;
  float lastTouchX = 0, currentTouchX = 0;
  std::vector<engine::Ref<Batch>> batches;
  int batchIndex = -1;
  int nextBatchIndex = -1;
  int currentCount = 0;
  bool isBatchLoading = false;
  int dragPointerId = EMPTY;
  float offset = 0;

  // Slots per batch for a camera `cameraWidth` wide: width / gap truncated,
  // 1..7, and at most 4 with `memoryMB` of 2000 or less.
  static int BatchSizeFor(float cameraWidth, float gap, int memoryMB);

  void Init(CharacterPalette* owner);
  // Shows a category (every batch rebuilt); an empty list empties the strip
  // when `clear` is set.
  void SetObjects(const std::vector<std::string>& tab, bool clear = false);
  void UpdatePositions(bool lerp);
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId);
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId);
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId);
  // The loaded character under the point gets the tap; it is returned.
  PaletteObject* OnTap(engine::Vector2 worldPos, int pointerId);
  // A character comes back from the room into the shown batch.
  bool OnCharacterDropped(PaletteObject* paletteObject);
  void RemoveObjectFromPalette(PaletteObject* paletteObject);
  // The shown batch's slot object with that asset GUID (the first slot when
  // the GUID is empty); placeholders count.
  PaletteObject* GetCharacterFromCurrentBatch(const std::string& assetGuid = "") const;
  std::vector<PaletteObject*> GetCharactersLoadedInPalette() const;
  Batch* CurrentBatch() const;
  void UnloadCurrentBatch();
  void SetBatchSize();
  void UpdateBounds();
  void OnSwipe(bool isLeftSwipe);
  void CheckCharacterCount();
  PaletteObject* GetDragCharacter(engine::Vector2 worldPoint) const;
  engine::Routine SetBatch(int index);
  // The category's GUIDs in batches of `batchSize`, leaving out empty ones
  // and those that stand in the room.
  std::vector<std::vector<std::string>> GetNextBatch(const std::vector<std::string>& allGuids, int batchSize) const;
  // The local x of the content for a world point.
  float LocalX(engine::Vector2 worldPoint) const;

  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void StartSwitch(int index, bool onBuilder);
  void SetArrows(int index);
  engine::RoutineHandle switchRoutine_;
};

}  // namespace Game::Characters