/*
 * Answers the room's questions to a movable object from authored lists and counts the calls it
 * gets. Dropped objects pass through the accepts list and are then set on top by PlaceOnTop,
 * shared with SampleReceiver. A non-empty accepts list also makes the object a holder, which
 * writes its children when saved and attaches them again on load.
 */
#include "core/samples/SampleObject.h"

#include <algorithm>

#include "core/ChildRecords.h"
#include "core/samples/SampleReceiver.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Core {

namespace {
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

void SampleObject::Init() {
  IObject::Init();
  ++inits;
  // Kind and merge kind are copied from the authored fields here, so changing those fields later
  // has no effect until Init runs again.
  id = kind;
  MergeId = MergeIDFromName(mergeKind);
  onReleaseFilter.AddInteractors(filter);
}

bool SampleObject::OnHandleInteractee(IObject* interactee) {
  // Logged before the kind is checked, so refused drops show in the log too. The interactee must
  // not be null.
  engine::Log::Info(GetName() + " asked to take " + interactee->GetName());
  if (!Contains(accepts, interactee->id)) return false;
  PlaceOnTop(this, interactee);
  return true;
}

bool SampleObject::OnObstructInteractee(IObject* interactee) {
  engine::Log::Info(GetName() + " asked to block " + interactee->GetName());
  return false;
}

bool SampleObject::OnHoverEnter(IEntity* interactor) {
  // Authored kinds are answered first; anything else, a null interactor included, is left to the
  // base rule.
  if (interactor && Contains(hoverKinds, interactor->id)) return true;
  return IObject::OnHoverEnter(interactor);
}

bool SampleObject::OnTap(engine::Vector2, int) {
  ++taps;
  engine::Log::Info(GetName() + " tapped");
  return true;
}

void SampleObject::PlayGroundHitSound() {
  ++groundHits;
  IObject::PlayGroundHitSound();
}

nlohmann::json SampleObject::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  // A node that is no object is returned untouched, and an object that accepts nothing gets no
  // "children" key.
  if (node.is_object() && !accepts.empty()) node["children"] = ChildRecords::Write(transform());
  return node;
}

void SampleObject::FromJSON(const nlohmann::json& node) {
  if (node.is_object())
    if (auto list = node.find("children"); list != node.end()) ChildRecords::Restore(this, *list);
}

bool SampleObject::HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) {
  // Unlike a drop, a load does not compare the kind with the list: any non-empty accepts list is
  // enough.
  if (!interactee || accepts.empty()) return false;
  ChildRecords::Attach(this, interactee, node);
  return true;
}

void SampleObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("kind", kind);
  f("mergeKind", mergeKind);
  f("filter", filter);
  f("accepts", accepts);
  f("hoverKinds", hoverKinds);
}

}  // namespace Core
