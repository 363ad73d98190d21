#include "core/surfaces/IEGroundSurface.h"

#include <string>
#include <vector>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "props/IOBook.h"

namespace Core {

namespace {
// Characters, babies and pets keep their state in the character files.
bool SavedElsewhere(int kind) {
  return kind == ID::CHARACTER || kind == ID::BABY_CHARACTER || kind == ID::NEW_BORN_BABY_CHARACTER ||
         kind == ID::PETCHARACTER;
}

bool ReadVector(const nlohmann::json& node, const char* key, engine::Vector3& out) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return false;
  try {
    out = it->get<engine::Vector3>();
    return true;
  } catch (const std::exception&) {
    engine::Log::Warning(std::string("Unreadable \"") + key + "\" in a surface child record");
    return false;
  }
}
}  // namespace

void IEGroundSurface::Init() { id = ID::GROUNDSURFACE; }

bool IEGroundSurface::AdmitsKind(int kind) const {
  if (kind == ID::CHARACTER && !handleCharacter) return false;
  if (kind == ID::PETCHARACTER && !handlePetCharacter) return false;
  return true;
}

bool IEGroundSurface::OnHandleInteractee(IObject* interactee) {
  if (!interactee) return false;
  // A lone book stands upright again even where it is refused.
  if (auto* book = dynamic_cast<Game::IOBook*>(interactee); book && !book->IsChildStackPresent())
    book->SetLocalRotation(engine::Quaternion::identity());
  if (interactee->Bottom() < Bottom() || !AdmitsKind(interactee->id)) return false;

  interactee->SetParent(this, nullptr);
  engine::Vector3 target = transform()->InverseTransformPoint(interactee->PositionAfterSettingBottom(Top() + localY));
  target.z = localZ;
  // Rising onto the top slides; coming down onto it bounces.
  const LerpFunction curve = interactee->Bottom() < Top()
                                 ? LerpFunction::GetLerpFunction(Easing::Linear, engine::Time::deltaTime() * 5.0f)
                                 : LerpFunction::GetGroundHitFunction();
  interactee->MoveTo(target, curve, true);

  // The newest arrival keeps its depth; each older one steps back a little
  // more, so the stack draws in arrival order.
  const auto& children = transform()->children();
  const int n = static_cast<int>(children.size());
  for (int k = 1; k < n; ++k) {
    engine::Transform* child = children[static_cast<size_t>(n - 1 - k)];
    engine::Vector3 p = child->position();
    p.z += static_cast<float>(k) * kRestaggerStep;
    child->SetPosition(p);
  }
  return true;
}

bool IEGroundSurface::OnHandleInteracteeFromTop(IObject* interactee, engine::Vector3) {
  return OnHandleInteractee(interactee);
}

nlohmann::json IEGroundSurface::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  for (engine::Transform* child : transform()->children()) {
    auto* o = child->gameObject()->GetComponent<IObject>();
    if (!o || !o->isActiveAndEnabled() || SavedElsewhere(o->id)) continue;
    nlohmann::json record = o->ToJSON(nullptr);
    if (record.is_null() || record.empty()) continue;
    children.push_back(std::move(record));
  }
  node["children"] = std::move(children);
  return node;
}

void IEGroundSurface::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto list = node.find("children");
  if (list == node.end() || !list->is_array()) return;
  InteractiveSystem* room = ISystem();
  if (!room) {
    engine::Log::Warning(GetName() + ": no room to restore its children into");
    return;
  }
  for (const auto& element : *list) {
    IObject* o = element.is_object() ? room->GenerateIObject(element) : nullptr;
    if (!o) {
      const auto guid = element.is_object() ? element.value("guid", nlohmann::json()) : nlohmann::json();
      engine::Log::Warning((guid.is_string() ? guid.get<std::string>() : guid.dump()) + " Not Found");
      continue;
    }
    HandleEntityOnSceneLoad(o, element);
    o->FromJSON(element);
  }
}

void IEGroundSurface::ReattachChild(IObject* interactee, const nlohmann::json& node) {
  interactee->SetParent(this, nullptr);
  engine::Vector3 local = interactee->LocalPosition();
  engine::Vector3 world;
  if (node.is_object()) {
    if (!ReadVector(node, "localPos", local) && ReadVector(node, "pos", world))
      local = transform()->InverseTransformPoint(world);
  }
  interactee->SetLocalPosition(local);
  interactee->ModifiedPlacedPosition = interactee->Position();
}

bool IEGroundSurface::HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  ReattachChild(interactee, node);
  return true;
}

void IEGroundSurface::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("localY", localY);
  f("localZ", localZ);
  f("handleCharacter", handleCharacter);
  f("handlePetCharacter", handlePetCharacter);
}

}  // namespace Core
