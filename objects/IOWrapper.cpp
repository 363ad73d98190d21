/*
 * Runs a group of child entities as one draggable object in build mode and as separate objects in
 * play. Init fills entities, and the play setup, the release handling and the record code all walk
 * that list, so it has to run before them. Build mode registers the group's own touch collider;
 * play mode removes it and gives the parts the room instead. During a drag the group also asks the
 * build palette to move aside, and on release to come back.
 */
#include "objects/IOWrapper.h"

#include "core/IBuildPalette.h"
#include "core/ISystemHandler.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEGroundSurface.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "objects/IEBed.h"
#include "objects/IETable.h"
#include "objects/IOBasket.h"
#include "objects/IOChair.h"
#include "objects/IOSimpleTap.h"
#include "objects/PositionalRecords.h"

namespace Game::inline Objects {

void IOWrapper::Init() {
  IObject::Init();
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::WALL, Core::ID::OBSTRUCTAREA, Core::ID::TRASH});
  entities.clear();
  // Only active direct children count, and their order here becomes their position in the saved
  // record.
  for (engine::Transform* child : transform()->children())
    if (auto* e = child->gameObject()->GetComponent<Core::IEntity>(); e && e != this && e->isActiveAndEnabled())
      entities.emplace_back(e);
}

void IOWrapper::InitInCreateMode() {
  IObject::InitInCreateMode();
  isPlayMode = false;
  isStatic = staticInCreator;
  // The whole group is one thing to touch and drag.
  if (Core::InteractiveSystem* room = HeldSystem()) room->RegisterTouchCollider(TouchCollider(), this);
}

void IOWrapper::InitInPlayMode() {
  isPlayMode = true;
  isStatic = true;
  // Touches reach the parts instead.
  if (Core::InteractiveSystem* room = HeldSystem())
    if (engine::Collider2D* touch = TouchCollider()) room->UnRegisterTouchCollider(touch);
  for (auto& ref : entities)
    if (Core::IEntity* e = ref.get()) e->SetISystem(ISystem());
}

Core::IObject* IOWrapper::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  return TakesNoPointer() ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* IOWrapper::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  return TakesNoPointer() ? nullptr : IObject::OnPointerDrag(worldPoint, pointerId);
}

Core::IObject* IOWrapper::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  return TakesNoPointer() ? nullptr : IObject::OnPointerUp(worldPoint, pointerId);
}

// --- build palette ------------------------------------------------------------------

Core::IBuildPalette* IOWrapper::BuildPaletteOf(const Core::IObject* o) {
  Core::InteractiveSystem* room = o ? o->ISystem() : nullptr;
  // A room that only plays is turned away before its creator handler is touched.
  if (!room || room->OnlyPlayMode()) return nullptr;
  return dynamic_cast<Core::IBuildPalette*>(room->CreatorHandler()->Palette());
}

// The object must not be null. With the palette's left edge at 10, a right edge of 9.5 makes room
// because 10 < 10.5, while one of 8.5 does not.
void IOWrapper::MakeRoomForDrag(Core::IObject* o) {
  if (!o->IsSelected()) return;
  if (Core::IBuildPalette* palette = BuildPaletteOf(o); palette && o->CreatorPaletteLeft < o->Right() + 1)
    palette->MakeRoomForDrag();
}

void IOWrapper::OnMoved(engine::Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  MakeRoomForDrag(this);
}

void IOWrapper::OnReleased() {
  IObject::OnReleased();
  Core::InteractiveSystem* room = ISystem();
  if (room && room->IsCreateMode())
    for (auto& ref : entities)
      if (Core::IEntity* e = ref.get()) InitIEntityForCreateMode(e);
  if (Core::IBuildPalette* palette = BuildPaletteOf(this)) palette->ReturnAfterDrag();
}

// --- parts in build mode ------------------------------------------------------------

bool IOWrapper::StaysInBuildMode(const Core::IEntity* e) {
  return dynamic_cast<const Core::IEGroundSurface*>(e) || dynamic_cast<const IOBasket*>(e) ||
         dynamic_cast<const IOSimpleTap*>(e) || dynamic_cast<const IETable*>(e) || dynamic_cast<const IOChair*>(e) ||
         dynamic_cast<const IEBed*>(e);
}

// A part that does not stay has its room cleared, so it belongs to no system until InitInPlayMode
// or a restore sets one again.
void IOWrapper::InitIEntityForCreateMode(Core::IEntity* entity) {
  if (!StaysInBuildMode(entity)) {
    entity->SetISystem(nullptr);
    return;
  }
  Core::InteractiveSystem* room = ISystem();
  entity->SetISystem(room);
  // Entities nested under the part, such as things standing on a shelf, must join the same room.
  // The part itself may be in this result and already has it.
  for (Core::IEntity* below : entity->GetComponentsInChildren<Core::IEntity>())
    if (below != entity) below->SetISystem(room);
}

// --- record -------------------------------------------------------------------------

nlohmann::json IOWrapper::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  // A base record that is not an object cannot hold the parts, so it is returned unchanged.
  if (!node.is_object()) return node;
  node[PositionalRecords::kKey] = PositionalRecords::Write(entities);
  return node;
}

void IOWrapper::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  PositionalRecords::Restore(entities, node, ISystem());
}

void IOWrapper::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("handleByTable", handleByTable);
  f("staticInCreator", staticInCreator);
}

}  // namespace Game::Objects
