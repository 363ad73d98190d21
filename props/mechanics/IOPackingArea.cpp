/*
 * Moves an accepted item to the rest place and swaps it there for a gift box that is given the
 * item's asset guid. OnHandleInteractee starts the move, the finish callback calls EntityPlaced,
 * and that starts Pack. Init has to run before an item arrives, because it builds both moves and
 * their callbacks. Whatever lies on the table is saved and restored as child records, and a
 * restored item joins the same path at EntityPlaced.
 */
#include "props/mechanics/IOPackingArea.h"

#include "characters/PaletteObject.h"
#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "objects/IOPhoto.h"
#include "objects/IOSimpleAdvanced.h"
#include "props/mechanics/IOGiftBox.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Props {

namespace {
// The slide onto the rest place: eight frames.
constexpr float kSimpleStep = 0.125f;

bool CarriesCharacter(Core::IObject* o) {
  return !o->GetComponentsInChildren<PaletteObject>(true).empty();
}
}  // namespace

void IOPackingArea::Init() {
  isStatic = true;
  id = Core::ID::GIFTPACKINGAREA;
  // The callback holds a reference that it checks when the move ends, so a table destroyed in the
  // meantime is not called.
  engine::Ref<IOPackingArea> self(this);
  auto placed = [self](Core::IObject* item) {
    if (IOPackingArea* table = self.get()) table->EntityPlaced(item);
  };
  groundHitLerpFunction = Core::LerpFunction::GetGroundHitFunction();
  groundHitLerpFunction.OnFinish = placed;
  simpleLerpFunction = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kSimpleStep);
  simpleLerpFunction.OnFinish = placed;
}

bool IOPackingArea::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || dynamic_cast<IOSimpleAdvanced*>(interactee)) return false;
  // A character would be gone once wrapped; so would one riding a car.
  if (CarriesCharacter(interactee)) return false;
  // The guid is what the box is packed with, so an item without one could not be wrapped. A gift
  // box is exempt because it is never wrapped itself.
  if (interactee->id != Core::ID::GIFTBOX && interactee->PreferredGuid().empty()) {
    engine::Log::Warning(GetName() + ": " + interactee->GetName() + " has no asset to wrap; not taken");
    return false;
  }
  const engine::Vector3 table = transform()->position();
  engine::Vector3 target = interactee->PositionAfterSettingBottom(table.y + restPoint.y);
  target.z = table.z + restPoint.z;
  // Both heights are positions of the item, not of its bottom edge. An item 1.5 units above its
  // target falls with the ground-hit move; one 1.0 above it slides.
  const bool high = interactee->transform()->position().y - target.y > kFallHeight;
  // Parented before the move starts, because EntityPlaced ignores an item whose parent is not this
  // table.
  interactee->SetParent(this, transform());
  interactee->MoveTo(target, high ? groundHitLerpFunction : simpleLerpFunction, false);
  return true;
}

void IOPackingArea::EntityPlaced(Core::IObject* item) {
  // The parent check also drops an item that was taken off the table before its move finished.
  if (!item || item->id == Core::ID::GIFTBOX || item->Parent() != this) return;
  StartCoroutine(Pack(engine::Ref<Core::IObject>(item)));
}

engine::Routine IOPackingArea::Pack(engine::Ref<Core::IObject> held) {
  Core::IObject* item = held.get();
  if (!item) co_return;
  const engine::Vector3 at = item->transform()->position();
  if (engine::ParticleSystem* poof = vfxPoof.get()) {
    poof->transform()->SetPosition({at.x, at.y, -0.25f});
    poof->Play();
  }
  PropSpawner::Sound(packSound);
  Core::IObject* made = PropSpawner::Make(PropSpawner::Pick(giftBoxes, GetName()), transform(), at, GetName());
  auto* box = dynamic_cast<IOGiftBox*>(made);
  // Covers both no object made and an object of another kind. The latter is removed again and the
  // item stays unwrapped on the table.
  if (!box) {
    engine::Log::Error(GetName() + ": its gift box template makes no gift box; " + item->GetName() + " stays");
    if (made) engine::DestroyImmediate(made->gameObject());
    co_return;
  }
  box->PackGift(item->PreferredGuid());
  // The box was made at the item's position, but its size may differ, so its own bottom is set to
  // the rest height.
  box->transform()->SetPosition(box->PositionAfterSettingBottom(transform()->position().y + restPoint.y));
  box->SetISystem(ISystem());
  // A photo is handed to the box while it still exists; its scene node is destroyed just below.
  if (dynamic_cast<IOPhoto*>(item)) box->SetItemNode(item);
  // Out of the way at once: the box must not settle onto what it wraps.
  item->gameObject()->SetActive(false);
  item->DestroySceneNode();
  box->OnReleased();
  co_await engine::Wait::NextFrame();
}

nlohmann::json IOPackingArea::ToJSON(nlohmann::json node) {
  node = Core::IObject::ToJSON(std::move(node));
  // Writing a string key into JSON that is neither an object nor null throws, so any other result
  // is replaced.
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json children = Core::ChildRecords::Write(transform());
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

void IOPackingArea::FromJSON(const nlohmann::json& node) {
  Core::IObject::FromJSON(node);
  if (!node.is_object()) return;
  if (auto list = node.find("children"); list != node.end()) Core::ChildRecords::Restore(this, *list);
}

bool IOPackingArea::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  // Attaching comes first, since EntityPlaced acts only on children of this table. Restored gift
  // boxes are left as they are.
  Core::ChildRecords::Attach(this, interactee, node);
  // Something left half wrapped is wrapped now.
  EntityPlaced(interactee);
  return true;
}

void IOPackingArea::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.assets("giftBoxes", giftBoxes);
  f.ref("vfxPoof", vfxPoof);
  f("restPoint", restPoint);
  f("packSound", packSound);
}

}  // namespace Game::Props
