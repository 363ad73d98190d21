#include "core/RoomInput.h"

#include <vector>

#include "app/GameManager.h"
#include "core/IInputSystem.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Core {

namespace {
// The two creator scenes keep empty-space touches to themselves.
bool ScrollingLayerTakesTouches() {
  const Game::SceneType t = Game::GameManager::CurrentSceneType;
  return t != Game::SceneType::CHARACTER_CREATOR && t != Game::SceneType::OBJECT_CREATOR;
}
}  // namespace

void RoomInput::Listen() { engine::EventSystem::AddScreenHandler(&room_); }

void RoomInput::StopListening() { engine::EventSystem::RemoveScreenHandler(&room_); }

void RoomInput::PointerDown(const engine::PointerEventData& e) {
  IInputSystem* input = room_.iInputSystem.get();
  if (room_.ignoreCamControlAndPopinterEvents || !input) return;
  if (IObject* o = input->OnPointerDown(e)) room_.selectedIObject = o;
}

void RoomInput::Drag(const engine::PointerEventData& e) {
  IInputSystem* input = room_.iInputSystem.get();
  if (room_.ignoreCamControlAndPopinterEvents || !input) return;
  input->OnDrag(e);
}

void RoomInput::PointerUp(const engine::PointerEventData& e) {
  if (room_.ignoreCamControlAndPopinterEvents) return;
  if (IInputSystem* input = room_.iInputSystem.get()) input->OnPointerUp(e);
  room_.selectedIObject = nullptr;
}

bool RoomInput::ReleaseForPause() {
  IInputSystem* input = room_.iInputSystem.get();
  if (!input) return false;
  input->ReleaseAllPointers();
  return true;
}

void RoomInput::Hit(engine::Vector2 worldPos, const std::function<bool(IObject*)>& visit) const {
  static const unsigned kTouchable = engine::Layers::Mask("Layer_Touchable");
  // A ray without direction: every touchable collider containing the point,
  // nearest to the viewer first. All hits lie at distance 0, so the
  // largest-distance-first order keeps the query's order.
  std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(worldPos, {0, 0}, kRayLength, kTouchable);
  // Look-ups happen as the walk reaches each hit (by id: a visit may destroy
  // the colliders it was shown).
  std::vector<int> keys;
  keys.reserve(hits.size());
  for (auto& h : hits) keys.push_back(h.collider->GetInstanceID());
  const std::map<int, IObject*>& listeners = room_.touchColliders;
  for (int key : keys) {
    auto it = listeners.find(key);
    if (it == listeners.end()) continue;
    if (visit(it->second)) return;
  }
  if (ScrollingLayerTakesTouches())
    if (IOScrollingObject* layer = room_.scrollingListner.get()) visit(layer);
}

engine::Vector2 RoomInput::ToWorld(engine::Vector2 screen) const {
  engine::Camera* cam = room_.Camera();
  if (!cam) return screen;
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

engine::Vector2 RoomInput::FromCentre(engine::Vector2 screen) const {
  engine::Camera* cam = room_.Camera();
  if (!cam) return {0, 0};
  const engine::Vector3 v = cam->ScreenToViewportPoint({screen.x, screen.y, 0});
  return {v.x - 0.5f, v.y - 0.5f};
}

}  // namespace Core
