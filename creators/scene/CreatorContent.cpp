/*
 * Fills a scrolling grid with item thumbnails and turns touches on it into scrolling or into new
 * objects in the room. SetWrappers swaps the list and starts the first batch; IUpdate moves the
 * grid towards targetPosition, which the pointer methods set, and starts further batches as it
 * scrolls. Loads run across frames, so they compare generation_ after each wait and quit once the
 * list has been replaced. Init must supply the room before a drag or tap can make anything.
 */
#include "creators/scene/CreatorContent.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/IOCustomBgPaper.h"
#include "creators/scene/PaletteWrapper.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace Game::inline Creators {

void CreatorContent::Init(Core::InteractiveSystem* system) {
  room_ = system;
  camSize = system ? system->cameraSize : engine::Vector2{17.8f, 10};
  batches_.clear();
}

float CreatorContent::TopObjectVisibleLimit() const {
  Core::InteractiveSystem* r = room_.get();
  engine::Camera* cam = r ? r->Camera() : nullptr;
  return (cam ? cam->transform()->position().y : 0.0f) + camSize.y;
}

float CreatorContent::BotObjectVisibleLimit() const {
  Core::InteractiveSystem* r = room_.get();
  engine::Camera* cam = r ? r->Camera() : nullptr;
  return (cam ? cam->transform()->position().y : 0.0f) - camSize.y;
}

void CreatorContent::StopLoads() {
  ++generation_;
  firstBatch_.Stop();
  for (auto& b : batches_) b.Stop();
  batches_.clear();
  // Stopped loads never reach their own decrement, so the count is reset here.
  loadsRunning_ = 0;
}

void CreatorContent::SetWrappers(WrapperList list, subCategoryName subCategory) {
  // Loads hold raw wrapper pointers across waits, so they must end before the wrappers go;
  // dragWrapper is cleared for the same reason.
  StopLoads();
  for (auto& w : wrappers) w->Unload();
  wrappers.clear();
  dragWrapper = nullptr;
  shownSubCategory = subCategory;
  if (subCategory == subCategoryName::ColorPaper) {
    columns = 6;
    halfHeight = 0.5f;
    spacing = 0.1f;
    initialSpawnLimit = 66;
  } else {
    columns = 3;
    halfHeight = 1.0f;
    spacing = 0.25f;
    initialSpawnLimit = 21;
  }
  wrappers = std::move(list);
  if (palette) {
    // Colour papers sit in six narrow columns, everything else in three.
    if (engine::Transform* d = palette->defaultContent.get()) d->gameObject()->SetActive(columns == 3);
    if (engine::Transform* c = palette->colorContent.get()) c->gameObject()->SetActive(columns == 6);
  }
  firstBatch_ = StartCoroutine(LoadObjectsAsync());
}

void CreatorContent::SetGridY(float localY) {
  engine::Vector3 lp = transform()->localPosition();
  // While a list is starting, topLimit can lie below bottomLimit, and std::clamp needs ordered
  // bounds.
  lp.y = std::clamp(localY, bottomLimit, std::max(bottomLimit, topLimit));
  transform()->SetLocalPosition(lp);
}

void CreatorContent::UpdatePositions(float noOfColumns, float gap) {
  bottomLimit = 4;
  const float rows = std::ceil(static_cast<float>(wrappers.size()) / noOfColumns);
  // Thirty items in 3 columns with a gap of 2.25 make 10 rows, so t = 0.5 + 4 - 10 + 22.5 = 17.
  // Two rows give -1, which is raised to 4, and the grid then stays put.
  const float t = bottomPadding + 4 - displayHeight + rows * gap;
  topLimit = t < 4 ? 4 : t;
  SetGridY(transform()->localPosition().y);
}

engine::Routine CreatorContent::LoadOne(PaletteWrapper* w) {
  bool ok = true;
  co_await w->LoadAsync(&ok);
  // A broken entry must not cost the child the rest of the list.
  if (!ok) engine::Log::Warning("Build palette: an item could not be loaded and was skipped");
}

engine::Routine CreatorContent::LoadObjectsAsync() {
  const int generation = generation_;
  ++loadsRunning_;
  // Back to the first row.
  targetPosition = -camSize.x / 2;
  // With a camSize.x of 17.8 both values are -8.9, below bottomLimit, so the grid lands on 4.
  topLimit = targetPosition;
  SetGridY(targetPosition);
  co_await engine::Wait::NextFrame();
  // No decrement on this way out: StopLoads has already zeroed the count, which now belongs to the
  // new list.
  if (generation != generation_) co_return;
  dragStartY = transform()->localPosition().y;
  y = -topPadding;
  const float gap = Gap();
  UpdatePositions(static_cast<float>(columns), gap);
  const int n = std::clamp(initialSpawnLimit, 0, static_cast<int>(wrappers.size()));
  spawnIndex = n;
  y -= halfHeight;
  // In three columns y is -1.25 here; 21 items fill seven rows, so the next batch starts at -1.25
  // - 7 * 2.25 = -17.
  nextYSpawnPos = y - gap * std::ceil(static_cast<float>(n) / static_cast<float>(columns));
  for (int i = 0; i < n; ++i) {
    PaletteWrapper* w = wrappers[static_cast<size_t>(i)].get();
    w->SetLocalYOffset(y);
    w->zOrder = zOrder;
    co_await LoadOne(w);
    if (generation != generation_) co_return;
    if ((i + 1) % columns == 0) y -= gap;
  }
  for (auto& w : wrappers) w->Init();
  --loadsRunning_;
}

engine::Routine CreatorContent::LoadNextBatchAsync(int rowCount) {
  const int generation = generation_;
  ++loadsRunning_;
  const int count = static_cast<int>(wrappers.size());
  const int start = spawnIndex;
  const int end = std::clamp(start + rowCount * columns, start, count);
  // Claimed before the first wait, so a batch started while this one loads takes the rows after
  // it.
  spawnIndex = end;
  float rowY = nextYSpawnPos;
  nextYSpawnPos -= Gap() * static_cast<float>(rowCount);
  for (int i = start; i < end; ++i) {
    PaletteWrapper* w = wrappers[static_cast<size_t>(i)].get();
    w->SetLocalYOffset(rowY);
    w->zOrder = zOrder;
    co_await LoadOne(w);
    if (generation != generation_) co_return;
    if ((i - start + 1) % columns == 0) rowY -= Gap();
  }
  --loadsRunning_;
}

void CreatorContent::IUpdate() {
  const float current = transform()->localPosition().y;
  // A held finger is followed exactly; otherwise each call covers 30% of the remaining way, from 4
  // towards 10 by 5.8 and 7.06.
  const float k = dragPointerId == EMPTY ? 0.3f : 1.0f;
  SetGridY(current + (targetPosition - current) * k);
  const float now = transform()->localPosition().y;
  const float d = now - dragStartY;
  if (d >= kBatchStep && !firstBatch_.IsRunning()) {
    // A scroll of 3.2 asks for ceil(2.13) = 3 rows and moves the mark on by 4.5. Scrolling back
    // leaves the mark alone and loads nothing.
    const int rows = static_cast<int>(std::ceil(d / kBatchStep));
    dragStartY += static_cast<float>(rows) * kBatchStep;
    if (spawnIndex < static_cast<int>(wrappers.size())) batches_.push_back(StartCoroutine(LoadNextBatchAsync(rows)));
  }
  std::erase_if(batches_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  for (auto& w : wrappers) w->IUpdate();
}

float CreatorContent::LocalY(engine::Vector2 worldPoint) const {
  // The grid moves with the drag, so heights are measured in the space around it, not its own.
  engine::Transform* space = palette ? palette->transform() : transform()->parent();
  return space ? space->InverseTransformPoint({worldPoint.x, worldPoint.y, 0}).y : worldPoint.y;
}

void CreatorContent::PlaySpawnSound() const {
  if (SoundManager* s = SoundManager::Instance()) s->PlayOneShot(objectSpawnAudio, 1.0f);
}

PaletteWrapper* CreatorContent::WrapperAt(engine::Vector2 worldPoint) const {
  for (const auto& w : wrappers)
    if (w->IsOverlapPoint(worldPoint)) return w.get();
  return nullptr;
}

Core::IObject* CreatorContent::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (dragPointerId != EMPTY) return nullptr;
  dragWrapper = WrapperAt(worldPoint);
  dragPointerId = pointerId;
  dragStart = worldPoint;
  const float local = LocalY(worldPoint);
  // Keeps the grabbed spot under the finger: a press at 2 with the grid at 4 gives -2, and a drag
  // to 3 then asks for 5.
  offset = local - transform()->localPosition().y;
  lastTouchX = currentTouchX = local;
  targetPosition = transform()->localPosition().y;
  return palette;
}

Core::IObject* CreatorContent::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  Core::InteractiveSystem* room = room_.get();
  if (dragWrapper && room && worldPoint.x - dragStart.x <= DRAG_THRESHOLD) {
    PaletteWrapper* w = dragWrapper;
    // The grid lets go of the finger before the item is made. If none is made, this finger no
    // longer scrolls the grid until it presses again.
    dragPointerId = EMPTY;
    dragWrapper = nullptr;
    Core::IObject* made = w->GetNewInstance(room->transform(), {worldPoint.x, worldPoint.y, 0});
    if (!made) return palette;
    PlaySpawnSound();
    room->selectedIObject = made;
    if (palette) palette->SendAnalyticsEvents(made->GetName());
    return made->OnPointerDown(worldPoint, pointerId);
  }
  const float local = LocalY(worldPoint);
  lastTouchX = currentTouchX;
  currentTouchX = local;
  targetPosition = local - offset;
  return palette;
}

Core::IObject* CreatorContent::OnPointerUp(engine::Vector2, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  dragWrapper = nullptr;
  // A last step of 0.2 flings the grid 1 unit further. The target may pass the limits; SetGridY
  // clamps the position itself.
  targetPosition += (currentTouchX - lastTouchX) * 5;
  dragPointerId = EMPTY;
  return palette;
}

Core::IObject* CreatorContent::OnTap(engine::Vector2 worldPoint, int) {
  PaletteWrapper* w = WrapperAt(worldPoint);
  Core::IObject* thumb = w ? w->loadedObject.get() : nullptr;
  Core::InteractiveSystem* room = room_.get();
  if (!thumb || !room || !palette) return nullptr;
  // A paper only goes on a wall or floor it is carried to.
  if (dynamic_cast<IOCustomBgPaper*>(thumb)) {
    PlaySpawnSound();
    return thumb;
  }
  engine::Camera* cam = room->Camera();
  const float camY = cam ? cam->transform()->position().y : 0.0f;
  const bool group = thumb->IsGroup();
  // With the palette's left edge at 5, a group lands at -1 and a single item at 0.5.
  const float x = palette->Left() - (group ? 6.0f : 4.5f);
  Core::IObject* made = w->GetNewInstanceOnTap(room->transform(), {x, camY, -45.0f});
  // Heard on every tap-out, not only for groups: the child should know
  // something arrived in the room.
  if (made) PlaySpawnSound();
  return made;
}

}  // namespace Game::Creators
