#include "characters/CharacterHead.h"

#include "app/assets/AssetLoader.h"
#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game {

void CharacterHead::Init() { id = Core::ID::CHARACTER_HEAD; }

engine::Color CharacterHead::HairColor() const {
  return frontHair ? frontHair->color() : engine::Color::white();
}

bool CharacterHead::OnHandleInteractee(Core::IObject* /*interactee*/) { return false; }

void CharacterHead::ChangeHairColor(engine::Color color) {
  if (backHair) backHair->SetColor(color);
  if (frontHair) frontHair->SetColor(color);
}

void CharacterHead::OnChildRemoved(Core::IEntity* leaving) {
  Core::IObject* held = child.get();
  if (!held || leaving != held) return;
  held->transform()->SetLocalRotation(engine::Quaternion::identity());
  held->transform()->SetLocalScale({1, 1, 1});
  child = nullptr;
}

nlohmann::json CharacterHead::ToJSON(nlohmann::json node) {
  Core::IObject* held = child.get();
  if (!held || dynamic_cast<PaletteObject*>(held)) return node;
  nlohmann::json record = held->ToJSON(nullptr);
  if (!record.is_object()) return node;
  record["localPos"] = held->transform()->localPosition();
  if (!node.is_object()) node = nlohmann::json::object();
  node["child"] = std::move(record);
  return node;
}

void CharacterHead::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto it = node.find("child");
  if (it == node.end()) return;
  const nlohmann::json& record = *it;
  std::string guid;
  if (record.is_object())
    if (auto g = record.find("guid"); g != record.end() && g->is_string()) guid = g->get<std::string>();
  if (guid.empty() || !AssetLoader::LoadAssetByGUID<Core::IObject>(guid)) {
    if (guid.size() > kMaxLoggedGuid) guid = guid.substr(0, kMaxLoggedGuid) + "...";
    engine::Log::Warning(guid + " Not found \n JSON : " + engine::JsonFile::Excerpt(node));
    return;
  }
  Core::InteractiveSystem* room = Character() ? Character()->HeldSystem() : HeldSystem();
  if (!room) {
    engine::Log::Warning(GetName() + " is in no room; what it held is not restored");
    return;
  }
  Core::IObject* o = room->GenerateIObject(record);
  if (!o) return;
  o->transform()->SetParent(transform(), true);
  o->transform()->SetRotation(engine::Quaternion::identity());
  o->transform()->SetLocalScale({kChildScale, kChildScale, 1});
  if (auto lp = record.find("localPos"); lp != record.end()) {
    try {
      o->SetLocalPosition(lp->get<engine::Vector3>());
    } catch (const std::exception& ex) {
      engine::Log::Warning(o->GetName() + ": unreadable \"localPos\" in its head record (" + ex.what() + ")");
    }
  }
  o->FromJSON(record);
  if (OnHandleInteractee(o)) return;
  // Not taken: rather than hang unheld (and unsaved) off the head, it is
  // put down in the room at its own size.
  o->SetParent(nullptr, nullptr);
  o->transform()->SetLocalScale({1, 1, 1});
  if (Core::IEMainGround* floor = room->mainGround.get()) floor->OnHandleInteractee(o);
  else o->OnReleased();
}

std::string CharacterHead::GetPrefabGuidForStaticObject() {
  PaletteObject* owner = Character();
  return owner ? owner->PreferredGuid() : CharacterPart::GetPrefabGuidForStaticObject();
}

void CharacterHead::SerializeFields(engine::Fields& f) {
  CharacterPart::SerializeFields(f);
  f.ref("backHair", backHair);
  f.ref("frontHair", frontHair);
  f("restPoint", restPoint);
  f.ref("content", content);
}

}  // namespace Game
