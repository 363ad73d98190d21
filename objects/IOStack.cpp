/*
 * Builds piles in which each item knows only the one directly on top of it. A dropped item is
 * passed up from stack to stack until the topmost one places it, makes it a child and links it as
 * stackedChild. Saving follows the same links, each record holding the next one, and loading
 * attaches the items again from those nested records. The link and the upper item's stacked flag
 * have to change together, as they do on placing, removal and loading.
 */
#include "objects/IOStack.h"

#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IOStack::Init() {
  IOSimple::Init();
  id = Core::ID::STACK;
  onReleaseFilter.AddInteractors({Core::ID::STACK});
}

bool IOStack::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  // Nothing is pushed in under the base of a pile.
  if (interactee->Bottom() < Bottom() && !IsStacked()) return false;
  // Not while someone holds it.
  if (Core::IEntity* p = Parent(); p && p->id == Core::ID::CHARACTER_HAND) return false;
  auto* other = dynamic_cast<IOStack*>(interactee);
  // Sorts are compared only when the dropped item's id is STACK; a derived kind with another id
  // passes this check.
  if (interactee->id == Core::ID::STACK && other && other->stackCategory != stackCategory) return false;
  // The drop climbs to the top of the pile.
  if (IOStack* top = stackedChild.get(); top && top != this) return top->OnHandleInteractee(interactee);
  // This comes after the climb, so an item that is no stack can still be taken by a derived kind
  // higher up with its own rule.
  if (!other) return false;
  return PutOnTop(interactee);
}

bool IOStack::PutOnTop(Core::IObject* interactee) {
  auto* other = dynamic_cast<IOStack*>(interactee);
  if (!other) return false;
  const engine::Vector3 here = Position();
  // The item's bottom, not its centre, is set on the line: at y = 1 with a stackLine of 0.5, it
  // lands at 1.5.
  const float y = interactee->PositionAfterSettingBottom(here.y + stackLine).y;
  interactee->SetParent(this, nullptr);
  interactee->MoveTo({here.x, y, here.z - kStackDepthStep});
  interactee->SetLocalScale(VECTORONE);
  // Link and flag are set after the parent change because OnChildRemoved clears both.
  stackedChild = other;
  other->SetIsStacked(true);
  return true;
}

void IOStack::OnChildAttached(Core::IEntity* child) {
  if (ChildAttached) ChildAttached(child);
}

void IOStack::OnChildRemoved(Core::IEntity* child) {
  if (IOStack* top = stackedChild.get()) {
    top->SetIsStacked(false);
    top->SetLocalScale(VECTORONE);
    top->SetLocalRotation(engine::Quaternion::identity());
  }
  stackedChild = nullptr;
  // Called last, so the listener finds the pile already unlinked.
  if (ChildRemoved) ChildRemoved(child);
}

nlohmann::json IOStack::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  IOStack* top = stackedChild.get();
  if (top && !top->isActiveAndEnabled()) top = nullptr;
  // The kept record stands in when there is no active item on top, so that part of the pile is
  // written back instead of being dropped from the save.
  const nlohmann::json* kept = Core::ChildRecords::KeptOne(this, kStackedChildKey, top);
  if (!node.is_object()) {
    Core::InteractiveSystem* room = ISystem();
    // Fixed means placed straight under the room and without a prefabGuid. Any other item that
    // gave no record returns as it is, and its pile is not written either.
    const bool fixed = room && prefabGuid.empty() && transform()->parent() == room->transform();
    // A fixed item with nothing on it comes with the scene as it is.
    if (!fixed || (!top && !kept)) return node;
    node = nlohmann::json::object();
    node["name"] = GetName();
  }
  if (top) {
    // The call recurses up the pile: with three items, the bottom record holds the middle one,
    // which holds the top one.
    nlohmann::json record = top->ToJSON(nullptr);
    if (record.is_object() && !record.empty()) node[kStackedChildKey] = std::move(record);
  } else if (kept) {
    node[kStackedChildKey] = *kept;
  }
  return node;
}

void IOStack::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  if (!node.is_object()) return;
  auto it = node.find(kStackedChildKey);
  if (it == node.end()) return;
  if (!it->is_object()) {
    engine::Log::Warning(GetName() + ": its \"stacked child\" is no record; the pile ends here");
    return;
  }
  Core::ChildRecords::RestoreOne(this, *it, kStackedChildKey);
}

bool IOStack::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  // None of the checks made for a drop are repeated here: sort, height and a holding hand are not
  // looked at. An item that is no stack is attached too, but does not become stackedChild.
  Core::ChildRecords::Attach(this, interactee, node);
  interactee->SetLocalScale(VECTORONE);
  interactee->SetLocalRotation(engine::Quaternion::identity());
  if (auto* other = dynamic_cast<IOStack*>(interactee)) {
    stackedChild = other;
    other->SetIsStacked(true);
  }
  return true;
}

void IOStack::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("stackLine", stackLine);
  f("stackCategory", stackCategory);
}

}  // namespace Game::Objects
