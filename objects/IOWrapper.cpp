#include "objects/IOWrapper.h"

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace Game {

void IOWrapper::Init() {
  IObject::Init();
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::WALL, Core::ID::OBSTRUCTAREA, Core::ID::TRASH});
  entities.clear();
  for (engine::Transform* child : transform()->children())
    if (auto* e = child->gameObject()->GetComponent<Core::IEntity>(); e && e != this && e->isActiveAndEnabled())
      entities.emplace_back(e);
}

void IOWrapper::InitInCreateMode() {
  IObject::InitInCreateMode();
  isPlayMode = false;
  isStatic = staticInCreator;
}

void IOWrapper::InitInPlayMode() {
  isPlayMode = true;
  isStatic = true;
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

nlohmann::json IOWrapper::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) return node;
  nlohmann::json parts = nlohmann::json::array();
  for (auto& ref : entities) {
    Core::IEntity* e = ref.get();
    // Null keeps the later parts at their index.
    parts.push_back(e ? e->ToJSON(nullptr) : nlohmann::json());
  }
  node["children"] = std::move(parts);
  return node;
}

void IOWrapper::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object()) return;
  auto parts = node.find("children");
  if (parts == node.end() || !parts->is_array()) return;
  for (size_t i = 0; i < parts->size() && i < entities.size(); ++i) {
    Core::IEntity* e = entities[i].get();
    if (!e) continue;
    e->SetISystem(ISystem());
    e->FromJSON((*parts)[i]);
  }
}

void IOWrapper::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("handleByTable", handleByTable);
  f("staticInCreator", staticInCreator);
}

}  // namespace Game
