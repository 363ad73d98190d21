/*
 * Scrolls a category of characters as a row of batches, each as wide as the camera view, with
 * characters loaded for the current one. SetObjects cuts the GUID list into batches and starts
 * loading the first. Pointer calls then move targetPosition or, through OnSwipe, choose
 * nextBatchIndex; UpdatePositions slides the strip there and, on arrival, starts SetBatch, which
 * unloads the old batch and loads the new. A character dragged upwards is handed to the room, and
 * one dropped back joins the current batch. Init must come first, since palette supplies the room,
 * the scroll space and the database.
 */
#include "characters/palette/BatchPaletteContent.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "foundation/SceneBuilder.h"
#include "characters/PaletteObject.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/palette/Batch.h"
#include "characters/palette/CharacterPalette.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Characters {

namespace {
// Close enough to a batch's place to swap it in.
constexpr float kArrivedDistance = 0.05f;
// Share of the remaining distance covered by one UpdatePositions call once the finger is up.
constexpr float kFollow = 0.3f;
constexpr float kFlingFactor = 5.0f;

// The object itself is tried before its children.
ThoughtBehaviour* ThoughtOf(PaletteObject* o) {
  if (!o) return nullptr;
  if (auto* t = o->GetComponent<ThoughtBehaviour>()) return t;
  return o->GetComponentInChildren<ThoughtBehaviour>();
}
}  // namespace

// Whole slots that fit: a camera 12 wide with slots of 2.5 gives 4.8, hence 4 before the caps. At
// least one slot remains whatever the input. The quotient is clamped before the cast because
// converting a float outside the range of int is undefined.
int BatchPaletteContent::BatchSizeFor(float cameraWidth, float slotWidth, int memoryMB) {
  const float q = cameraWidth / slotWidth;
  // An infinite or undefined quotient counts as the smallest size.
  int n = std::isfinite(q) ? static_cast<int>(std::clamp(q, -1e6f, 1e6f)) : std::numeric_limits<int>::min();
  n = std::clamp(n, 1, kMaxBatchSize);
  if (memoryMB <= kLowMemoryMB) n = std::clamp(n, 1, kLowMemoryBatchSize);
  return n;
}

void BatchPaletteContent::Init(CharacterPalette* owner) {
  palette = owner;
  targetPosition = transform()->localPosition().x;
}

float BatchPaletteContent::LocalX(engine::Vector2 p) const {
  // Measured in the palette's space, which does not move with the strip; in the strip's own space
  // its scrolling would change the very value that drives it.
  engine::Transform* space = palette ? palette->transform() : transform()->parent();
  return space ? space->InverseTransformPoint({p.x, p.y, 0}).x : p.x;
}

void BatchPaletteContent::SetBatchSize() {
  Core::InteractiveSystem* room = palette ? palette->HeldSystem() : nullptr;
  // Without a room the width is 0, which makes batches of one slot.
  const float w = room ? room->cameraSize.x : 0.0f;
  const int ram = engine::Application::systemMemorySizeMB();
  engine::Log::Info("RAM : " + std::to_string(ram));
  BatchSize = BatchSizeFor(w, gap, ram);
}

void BatchPaletteContent::SetObjects(const std::vector<std::string>& tab, bool clear) {
  SetBatchSize();
  // Disposing of the old batches also saves the state of their loaded characters.
  for (auto& ref : batches)
    if (Batch* b = ref.get()) b->Unload(true);
  batches.clear();
  currentTab = tab;
  // No batch is current now. SetBatch skips an index that is already current, so batch 0 of the
  // new category would not load if an old 0 stayed here.
  batchIndex = -1;
  nextBatchIndex = -1;
  currentCount = 0;
  switchRoutine_.Stop();
  switchRoutine_ = {};
  // A stopped SetBatch does not reach its last line, so the flag is reset here; left true, it
  // would block later switches in UpdatePositions.
  isBatchLoading = false;
  if (clear) return;
  auto make = [this](const std::vector<std::string>& guids) {
    engine::SceneObject* node = engine::SceneObject::Create("Batch" + std::to_string(batches.size()));
    auto* b = node->AddComponent<Batch>();
    b->Init(guids, palette, this);
    batches.emplace_back(b);
  };
  for (const auto& guids : GetNextBatch(currentTab, BatchSize)) make(guids);
  // An empty category still gets one batch without slots, so front() below is valid and a dropped
  // character has somewhere to go once it is current.
  if (batches.empty()) make({});
  UpdateBounds();
  StartSwitch(0, true);
  engine::Log::Info("Character palette: " + std::to_string(batches.size()) + " batches");
  Batch* first = batches.front().get();
  // The strip moves opposite to the batch's own place, which brings that batch to the middle.
  targetPosition = first ? -first->transform()->localPosition().x : 0.0f;
  engine::Vector3 lp = transform()->localPosition();
  transform()->SetLocalPosition({targetPosition, lp.y, lp.z});
}

// Seven usable GUIDs with size 3 give groups of 3, 3 and 1. Characters already in the room are
// left out, so nobody appears twice.
std::vector<std::vector<std::string>> BatchPaletteContent::GetNextBatch(const std::vector<std::string>& allGuids,
                                                                         int batchSize) const {
  std::vector<std::vector<std::string>> out;
  std::vector<std::string> group;
  for (const auto& guid : allGuids) {
    if (guid.empty() || (palette && palette->IsObjectInCurrentScene(guid))) continue;
    group.push_back(guid);
    // clear() after the move puts the group back into a known empty state for reuse.
    if (static_cast<int>(group.size()) >= batchSize) out.push_back(std::move(group)), group.clear();
  }
  if (!group.empty()) out.push_back(std::move(group));
  return out;
}

// With a camera 10 wide and three batches the limits are -15 and 15 and the batches sit at -10, 0
// and 10, so the first is shown with the strip at 10.
void BatchPaletteContent::UpdateBounds() {
  Core::InteractiveSystem* room = palette ? palette->HeldSystem() : nullptr;
  const float c = room ? room->cameraSize.x : 0.0f;
  width = c * static_cast<float>(batches.size());
  leftLimit = -width / 2;
  rightLimit = width / 2;
  for (size_t i = 0; i < batches.size(); ++i)
    if (Batch* b = batches[i].get())
      b->transform()->SetLocalPosition({leftLimit + c / 2 + static_cast<float>(i) * c, restLine, zOrder});
}

void BatchPaletteContent::UpdatePositions(bool lerp) {
  for (auto& ref : batches)
    if (Batch* b = ref.get()) b->UpdatePositions(lerp);
  const bool pressed = dragPointerId != EMPTY;
  if (!pressed && nextBatchIndex >= 0 && nextBatchIndex < static_cast<int>(batches.size())) {
    if (Batch* next = batches[static_cast<size_t>(nextBatchIndex)].get())
      targetPosition = -next->transform()->localPosition().x;
    const float x = transform()->localPosition().x;
    // Waits until the strip has arrived, so loading does not start during the slide. The
    // isBatchLoading test matters because StartSwitch stops the running routine: without it each
    // call would restart the load. From 10 away, 15 steps of 0.3 leave about 0.047, and the next
    // call switches.
    if (std::fabs(x - targetPosition) < kArrivedDistance && batchIndex != nextBatchIndex && !isBatchLoading)
      StartSwitch(nextBatchIndex, false);
  }
  // Under the finger the strip follows exactly; only after release does it ease.
  const float k = lerp && !pressed ? kFollow : 1.0f;
  engine::Vector3 lp = transform()->localPosition();
  lp.x = std::clamp(lp.x + (targetPosition - lp.x) * k, leftLimit, rightLimit);
  transform()->SetLocalPosition(lp);
}

void BatchPaletteContent::StartSwitch(int index, bool onBuilder) {
  // One switch at a time: a newer request replaces the one under way.
  switchRoutine_.Stop();
  // Showing a category may happen while the strip is inactive: the scene
  // builder then runs the load.
  engine::Component* host = this;
  if (onBuilder)
    if (SceneBuilder* sb = SceneBuilder::Instance()) host = sb;
  switchRoutine_ = host->StartCoroutine(SetBatch(index));
}

engine::Routine BatchPaletteContent::SetBatch(int index) {
  engine::Log::Info("Character palette: batch " + std::to_string(index));
  engine::Ref<BatchPaletteContent> self(this);
  // The inner max keeps the upper bound from falling below 0 with no batches, which clamp does not
  // allow; the size test below then skips the load.
  index = std::clamp(index, 0, std::max(0, static_cast<int>(batches.size()) - 1));
  isBatchLoading = true;
  co_await engine::Wait::NextFrame();
  // The strip may be destroyed during any of the waits, so self is tested after each before
  // members are used.
  if (!self) co_return;
  if (batchIndex != index && index < static_cast<int>(batches.size())) {
    // Must run before batchIndex changes, as it finds the old batch through it.
    UnloadCurrentBatch();
    currentCount = 0;
    batchIndex = index;
    // The old batch's teardown and the first new character share no frame.
    co_await engine::Wait::NextFrame();
    if (!self) co_return;
    if (Batch* b = batches[static_cast<size_t>(index)].get())
      co_await b->Load(palette ? &palette->database : nullptr);
    if (!self) co_return;
  }
  nextBatchIndex = index;
  SetArrows(index);
  switchRoutine_ = {};
  isBatchLoading = false;
}

void BatchPaletteContent::SetArrows(int index) {
  const int last = static_cast<int>(batches.size()) - 1;
  if (engine::SceneObject* l = leftScroll.get()) l->SetActive(index > 0);
  if (engine::SceneObject* r = rightScroll.get()) r->SetActive(index < last);
}

// Null until the first SetBatch has set batchIndex, and for a batch that is gone; callers test for
// it.
Batch* BatchPaletteContent::CurrentBatch() const {
  if (batchIndex < 0 || batchIndex >= static_cast<int>(batches.size())) return nullptr;
  return batches[static_cast<size_t>(batchIndex)].get();
}

void BatchPaletteContent::UnloadCurrentBatch() {
  if (Batch* b = CurrentBatch()) b->Unload(false);
}

PaletteObject* BatchPaletteContent::GetDragCharacter(engine::Vector2 worldPoint) const {
  Batch* b = CurrentBatch();
  return b ? b->GetDragCharacter(worldPoint) : nullptr;
}

Core::IObject* BatchPaletteContent::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // One finger owns the strip; others are ignored until it is released.
  if (dragPointerId != EMPTY) return nullptr;
  try {
    // A failed lookup costs only the lifting: the press still scrolls the strip.
    dragObject = GetDragCharacter(worldPoint);
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("Character palette: looking for the pressed character failed: ") + ex.what());
    dragObject = nullptr;
  }
  dragStart = worldPoint;
  dragPointerId = pointerId;
  const float px = LocalX(worldPoint);
  // Keeps the grabbed point under the finger. With the strip at 10 and a press at 2 the offset is
  // -8, so a drag to 1.5 gives the target 9.5.
  offset = px - transform()->localPosition().x;
  lastTouchX = currentTouchX = px;
  return palette;
}

Core::IObject* BatchPaletteContent::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  PaletteObject* o = dragObject.get();
  // Only upward movement lifts a character; sideways movement goes on to scroll the strip.
  if (o && worldPoint.y - dragStart.y >= DRAG_THRESHOLD) {
    dragObject = nullptr;
    if (palette) palette->TransferObjectToCurrentScene(o);
    RemoveObjectFromPalette(o);
    // Released before the character takes over the pointer, so the strip ignores the rest of this
    // gesture.
    dragPointerId = EMPTY;
    AnalyticsManager::Builder(EventName::CharacterSelected).Add(ParameterName::Entity, o->GetName()).Send();
    return o->OnPointerDown(worldPoint, pointerId);
  }
  const float px = LocalX(worldPoint);
  targetPosition = px - offset;
  lastTouchX = currentTouchX;
  currentTouchX = px;
  return palette;
}

Core::IObject* BatchPaletteContent::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  dragObject = nullptr;
  // The fling: the last step of the finger carries on.
  targetPosition += (currentTouchX - lastTouchX) * kFlingFactor;
  dragPointerId = EMPTY;
  const float dx = worldPoint.x - dragStart.x;
  // A shorter move leaves nextBatchIndex alone, and UpdatePositions brings the strip back to that
  // batch.
  if (std::fabs(dx) > SWIPE_DISTANCE) OnSwipe(dx < 0);
  return palette;
}

// Batches with no slots are passed over, but an end of the row is accepted even when empty, which
// also guarantees that the loop ends. With counts 3, 0 and 2, a left swipe from the first batch
// lands on the third.
void BatchPaletteContent::OnSwipe(bool isLeftSwipe) {
  if (batches.empty()) return;
  const int step = isLeftSwipe ? 1 : -1;
  const int last = static_cast<int>(batches.size()) - 1;
  int next = std::clamp(batchIndex + step, 0, last);
  for (;;) {
    Batch* b = batches[static_cast<size_t>(next)].get();
    if (b && b->currentCharacterCount != 0) break;
    next = std::clamp(next + step, 0, last);
    if (next == 0 || next == last) break;
  }
  nextBatchIndex = next;
  Batch* b = batches[static_cast<size_t>(next)].get();
  currentCount = b ? b->currentCharacterCount : 0;
  SetArrows(next);
}

PaletteObject* BatchPaletteContent::OnTap(engine::Vector2 worldPos, int pointerId) {
  PaletteObject* o = GetDragCharacter(worldPos);
  if (o) o->OnTap(worldPos, pointerId);
  return o;
}

bool BatchPaletteContent::OnCharacterDropped(PaletteObject* paletteObject) {
  if (!paletteObject) return false;
  Batch* b = CurrentBatch();
  // While a category is still coming up there is no batch to put it in: it
  // stays in the room rather than leave it for nowhere.
  if (!b) {
    engine::Log::Info("Character palette: no batch shown yet; " + paletteObject->GetName() + " stays in the room");
    return false;
  }
  // Has to precede the drop: AddObjectInBatch refuses an object that the palette still finds in
  // the scene, which would leave it with its old parent and sorting layer.
  if (palette) palette->TransferObjectFromCurrentScene(paletteObject);
  b->OnCharacterDropped(paletteObject);
  ++currentCount;
  // Put away, it shows no thought.
  if (ThoughtBehaviour* t = ThoughtOf(paletteObject)) t->OnThoughtDisable();
  return true;
}

void BatchPaletteContent::RemoveObjectFromPalette(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  engine::Log::Info("removing " + paletteObject->GetName());
  // Off the list first, because CheckCharacterCount below may start a switch, and unloading
  // destroys the characters still listed.
  if (Batch* b = CurrentBatch()) b->RemoveObjectFromBatch(paletteObject);
  if (Core::InteractiveSystem* room = paletteObject->HeldSystem())
    room->RegisterTouchCollider(paletteObject->TouchCollider(), paletteObject);
  if (ThoughtBehaviour* t = ThoughtOf(paletteObject)) t->OnThoughtEnable();
  --currentCount;
  paletteObject->SetLocalScaleLerped(scaleFactor);
  CheckCharacterCount();
}

void BatchPaletteContent::CheckCharacterCount() {
  engine::Log::Info(":::::: current character count is " + std::to_string(currentCount) + " in batch Index " +
                    std::to_string(batchIndex) + " :::::");
  if (currentCount > 0) return;
  OnSwipe(batchIndex + 1 < static_cast<int>(batches.size()) - 1);
  // Starts at once, without waiting for the strip to arrive; the slide runs alongside the load.
  StartSwitch(nextBatchIndex, false);
}

// An empty GUID matches the first live object in the batch, whichever it is.
PaletteObject* BatchPaletteContent::GetCharacterFromCurrentBatch(const std::string& assetGuid) const {
  Batch* b = CurrentBatch();
  if (!b) return nullptr;
  for (auto& ref : b->paletteObjects) {
    PaletteObject* o = ref.get();
    if (!o) continue;
    if (assetGuid.empty() || o->PrefabGuid() == assetGuid) return o;
  }
  return nullptr;
}

std::vector<PaletteObject*> BatchPaletteContent::GetCharactersLoadedInPalette() const {
  Batch* b = CurrentBatch();
  return b ? b->GetCharactersLoadedInPalette() : std::vector<PaletteObject*>{};
}

// The switch may be running on the scene builder, which can outlive this component.
void BatchPaletteContent::OnDestroy() { switchRoutine_.Stop(); }

void BatchPaletteContent::SerializeFields(engine::Fields& f) {
  // Used here only to work out how many slots fit; a Batch spaces its slots by its own gap.
  f("gap", gap);
  f("restLine", restLine);
  f("zOrder", zOrder);
  f.ref("leftScroll", leftScroll);
  f.ref("rightScroll", rightScroll);
}

}  // namespace Game::Characters
