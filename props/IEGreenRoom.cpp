/*
 * Runs the interior swap as one routine and saves the booth's entities by their position in a
 * list. A button's click reaches ChangeRoom, which refuses it while a swap is running and
 * otherwise starts Swap; that routine puts the characters out, covers the booth, exchanges the
 * active interior and uncovers it. The routine handle, the blocker and the group's tap switch
 * together keep a second choice out until the end. Loading restores the entities first and then
 * clicks the first button; the chosen interior is not written to the record here.
 */
#include "props/IEGreenRoom.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IEWallOnly.h"
#include "props/IEToggleButtonGroup.h"
#include "props/IOToggleButton.h"

namespace Game::inline Props {

void IEGreenRoom::Init() {
  isStatic = true;
  // The search also returns the booth itself, which is skipped. Inactive children count too, so
  // entities in hidden interiors get their system as well.
  for (Core::IEntity* e : GetComponentsInChildren<Core::IEntity>(true))
    if (e != this) e->SetISystem(ISystem());
  if (engine::Transform* c = curtain.get()) {
    const engine::Vector3 p = c->position();
    c->SetPosition({p.x, p.y, kCurtainZ});
  }
  // Listeners add up, so a second Init would leave two on each button.
  if (IEToggleButtonGroup* group = buttonGroup.get())
    for (auto& ref : group->buttonsList)
      if (IOToggleButton* b = ref.get()) b->onClickEvent.AddListener([this](TapData d) { ChangeRoom(d); });
}

Core::IObject* IEGreenRoom::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* IEGreenRoom::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* IEGreenRoom::OnPointerUp(engine::Vector2, int) { return nullptr; }

bool IEGreenRoom::OnBackButton() {
  RemoveCharacterFromRoom();
  return Core::IObject::OnBackButton();
}

void IEGreenRoom::ChangeRoom(TapData tapData) {
  if (IsSwapping()) return;
  if (engine::SceneObject* b = blocker.get()) b->SetActive(true);
  swap = StartCoroutine(Swap(tapData));
}

engine::Routine IEGreenRoom::Swap(TapData tapData) {
  if (IEToggleButtonGroup* group = buttonGroup.get()) group->ToggleTapInput(false);
  // Characters leave before the old interior is switched off; one parented under it would
  // otherwise go inactive with it.
  RemoveCharacterFromRoom();
  co_await engine::Wait::NextFrame();
  // With a curtain the swap lasts about 2 + 0.32 + 2 = 4.32 seconds. Without one it makes no sound
  // and takes little more than the pause.
  if (engine::Transform* c = curtain.get()) {
    auto down = engine::DOLocalMoveY(c, kCurtainDown, kCurtainSeconds);
    down->SetEase(engine::Ease::OutQuad);
    if (Core::InteractiveSystem* room = ISystem())
      if (SoundManager* audio = room->Audio(); audio && !roomChangingSound.empty())
        audio->PlayOneShot(roomChangingSound, 1.0f);
    co_await down->WaitForCompletion();
  }
  if (engine::SceneObject* previous = currentRoom.get()) previous->SetActive(false);
  currentRoom = nullptr;
  // An index outside the list, such as 3 with three rooms, leaves the booth with no current
  // interior.
  if (tapData.index >= 0 && tapData.index < static_cast<int>(rooms.size())) {
    currentRoom = rooms[static_cast<size_t>(tapData.index)].get();
    if (engine::SceneObject* now = currentRoom.get()) now->SetActive(true);
  }
  co_await engine::Wait::Seconds(kSwapPause);
  if (engine::Transform* c = curtain.get()) {
    auto up = engine::DOLocalMoveY(c, kCurtainUp, kCurtainSeconds);
    up->SetEase(engine::Ease::InQuad);
    co_await up->WaitForCompletion();
  }
  // The routine has not ended yet, so the handle is cleared by hand before taps return; otherwise
  // ChangeRoom could still refuse a click.
  swap = {};
  if (IEToggleButtonGroup* group = buttonGroup.get()) group->ToggleTapInput(true);
  if (engine::SceneObject* b = blocker.get()) b->SetActive(false);
}

void IEGreenRoom::RemoveCharacterFromRoom() {
  for (CharacterBehaviour* c : GetComponentsInChildren<CharacterBehaviour>(true)) {
    c->SetParent(nullptr, nullptr);
    // A character already standing keeps its animation; another is brought to Stand before the
    // wall takes it.
    if (c->CurrentStateName() != "Stand") {
      if (engine::Animator* a = c->GetComponentInChildren<engine::Animator>(true)) a->Play("Idle");
      c->ChangeStateTo("Stand");
    }
    if (IEWallOnly* wall = greenWall.get()) wall->OnHandleInteractee(c);
  }
}

nlohmann::json IEGreenRoom::ToJSON(nlohmann::json node) {
  nlohmann::json record = Core::IObject::ToJSON(std::move(node));
  if (!record.is_object()) record = nlohmann::json::object();
  record["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  // A missing entity, or one whose record is not an object, leaves a null in its place. FromJSON
  // matches by index: three entities with the second gone give first, null, third. Reordering
  // allEntities would hand saved records to the wrong entities.
  for (auto& ref : allEntities) {
    Core::IEntity* e = ref.get();
    nlohmann::json entry = e ? e->ToJSON(nlohmann::json()) : nlohmann::json();
    children.push_back(entry.is_object() ? std::move(entry) : nlohmann::json());
  }
  record["children"] = std::move(children);
  return record;
}

void IEGreenRoom::FromJSON(const nlohmann::json& node) {
  Core::IObject::FromJSON(node);
  if (!node.is_object()) return;
  const nlohmann::json* children = node.contains("children") && node["children"].is_array() ? &node["children"] : nullptr;
  // An entity without a record keeps its present state but still gets its system, which is set
  // before a record is read.
  for (size_t i = 0; i < allEntities.size(); ++i) {
    Core::IEntity* e = allEntities[i].get();
    if (!e) continue;
    e->SetISystem(ISystem());
    const bool has = children && i < children->size() && (*children)[i].is_object();
    if (has) e->FromJSON((*children)[i]);
  }
  for (size_t i = 1; i < rooms.size(); ++i)
    if (engine::SceneObject* r = rooms[i].get()) r->SetActive(false);
  // This does nothing while the group takes no taps, as during a swap.
  if (IEToggleButtonGroup* group = buttonGroup.get()) group->ClickFirstButton();
}

void IEGreenRoom::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.refs("rooms", rooms);
  f.refs("allEntities", allEntities);
  f.ref("curtain", curtain);
  f.ref("buttonGroup", buttonGroup);
  f.ref("blocker", blocker);
  f.ref("greenWall", greenWall);
  f("roomChangingSound", roomChangingSound);
}

}  // namespace Game::Props
