/*
 * Lets one pet sit on a character's head, recolours the hair, and saves and restores what the head
 * holds. OnHandleInteractee fills `child` and OnChildRemoved empties it, so that field alone
 * decides whether another pet fits. FromJSON offers the restored object to OnHandleInteractee and
 * puts it down in the room when it is not taken.
 */
#include "characters/CharacterHead.h"

#include "core/ChildRecords.h"

#include "foundation/assets/AssetLoader.h"
#include "characters/PaletteObject.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void CharacterHead::Init() { id = Core::ID::CHARACTER_HEAD; }

engine::Color CharacterHead::HairColor() const {
  return frontHair ? frontHair->color() : engine::Color::white();
}

bool CharacterHead::OnHandleInteractee(Core::IObject* interactee) {
  // A pet may sit on a head; nothing else is taken.
  if (!interactee || interactee->id != Core::ID::PETCHARACTER || child) return false;
  const engine::Vector3 head = transform()->position();
  interactee->SetParent(this, transform());
  // The pet is placed by its bottom edge, not its origin, so pets of any height stand on the same
  // spot. For a head at (2, 3, 0) the pet gets x 2, its bottom at 3 and z -0.5.
  engine::Vector3 at = interactee->PositionAfterSettingBottom(head.y);
  at.x = head.x;
  at.z = head.z - kPetDepth;
  interactee->transform()->SetPosition(at);
  child = interactee;
  return true;
}

void CharacterHead::ChangeHairColor(engine::Color color) {
  if (backHair) backHair->SetColor(color);
  if (frontHair) frontHair->SetColor(color);
}

void CharacterHead::OnChildRemoved(Core::IEntity* leaving) {
  Core::IObject* held = child.get();
  // A child that is not the held pet leaves without changing the pet or freeing the place.
  if (!held || leaving != held) return;
  held->transform()->SetLocalRotation(engine::Quaternion::identity());
  held->transform()->SetLocalScale({1, 1, 1});
  child = nullptr;
}

nlohmann::json CharacterHead::ToJSON(nlohmann::json node) {
  Core::IObject* held = child.get();
  if (held && dynamic_cast<PaletteObject*>(held)) {
    // A pet on the head keeps its own record; it has taken the slot for good.
    Core::ChildRecords::KeptOne(this, "child", held);
    return node;
  }
  return WithChildRecord(std::move(node), held);
}

void CharacterHead::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto it = node.find("child");
  if (it == node.end()) return;
  const nlohmann::json& record = *it;
  std::string guid;
  if (record.is_object())
    if (auto g = record.find("guid"); g != record.end() && g->is_string()) guid = g->get<std::string>();
  // The asset is tried before anything is created. If it cannot be loaded, the record is handed to
  // ChildRecords instead of being dropped.
  if (guid.empty() || !AssetLoader::LoadAssetByGUID<Core::IObject>(guid)) {
    // Shortens only the copy used for the log: a GUID of 70 characters becomes its first 64 and
    // three dots, while the record is kept unchanged.
    if (guid.size() > kMaxLoggedGuid) guid = guid.substr(0, kMaxLoggedGuid) + "...";
    engine::Log::Warning(guid + " Not found \n JSON : " + engine::JsonFile::Excerpt(node));
    Core::ChildRecords::Keep(this, record, "child");
    return;
  }
  Core::IObject* o = RestoreChild(record, engine::Vector3{kChildScale, kChildScale, 1});
  if (!o || OnHandleInteractee(o)) return;
  // Not taken: rather than hang unheld (and unsaved) off the head, it is
  // put down in the room at its own size.
  o->SetParent(nullptr, nullptr);
  // Undoes the 4/3 scale that RestoreChild was given, which is meant for objects on the head.
  o->transform()->SetLocalScale({1, 1, 1});
  PutOnFloor(o);
}

std::string CharacterHead::GetPrefabGuidForStaticObject() {
  PaletteObject* owner = Character();
  // The head answers with its character's GUID, and falls back to the base class only when it has
  // no owner.
  return owner ? owner->PreferredGuid() : CharacterPart::GetPrefabGuidForStaticObject();
}

void CharacterHead::SerializeFields(engine::Fields& f) {
  CharacterPart::SerializeFields(f);
  f.ref("backHair", backHair);
  f.ref("frontHair", frontHair);
  f("restPoint", restPoint);
  f.ref("content", content);
}

}  // namespace Game::Characters
