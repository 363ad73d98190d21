/*
 * Finds transforms by name in a hierarchy, creates named children, and converts local position,
 * scale and rotation to and from JSON. A search that finds nothing gives null or an empty list.
 * The writer and the reader share three key names, so a rename on one side must be made on the
 * other.
 */
#include "library/TransformExtension.h"

#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"

namespace Library {

engine::Transform* TransformExtension::FindDeepChild(engine::Transform* parent, const std::string& name) {
  if (!parent) return nullptr;
  // Looking here before descending lets a nearer match win: if children A and B exist and A holds
  // another B, a search for B gives the outer one.
  if (engine::Transform* direct = parent->Find(name)) return direct;
  for (engine::Transform* child : parent->children())
    if (engine::Transform* found = FindDeepChild(child, name)) return found;
  return nullptr;
}

std::vector<engine::Transform*> TransformExtension::FindAllDeepChildren(engine::Transform* parent,
                                                                       const std::string& name) {
  std::vector<engine::Transform*> out;
  if (!parent) return out;
  if (engine::Transform* direct = parent->Find(name)) out.push_back(direct);
  for (engine::Transform* child : parent->children()) {
    auto below = FindAllDeepChildren(child, name);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

engine::Transform* TransformExtension::FindChildIncludingInactive(engine::Transform* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->children())
    if (child->gameObject()->GetName() == name) return child;
  return nullptr;
}

engine::Transform* TransformExtension::FindByHierarchy(engine::Transform* parent,
                                                      const std::vector<std::string>& names) {
  engine::Transform* t = parent;
  for (const std::string& n : names) {
    // Each match becomes the next parent, so {"A", "B"} goes parent, A, B. An empty list returns
    // the parent itself.
    t = FindChildIncludingInactive(t, n);
    if (!t) return nullptr;
  }
  return t;
}

// The parent is dereferenced at once and must not be null; FetchComponentInChild checks it before
// calling.
engine::Transform* TransformExtension::CreateChild(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* obj = engine::SceneObject::Create(name, parent->gameObject()->scene());
  engine::Transform* t = obj->transform();
  t->SetParent(parent, false);
  t->SetLocalPosition(engine::Vector3::zero());
  return t;
}

// The node is taken by value, so callers must use the returned object.
nlohmann::json TransformExtension::ToJSON(const engine::Transform* transform, nlohmann::json node) {
  if (!node.is_object()) {
    // Null counts as an ordinary empty start and gives no warning.
    if (!node.is_null()) engine::Log::Warning("TransformExtension.ToJSON: node is not an object, starting a new one");
    node = nlohmann::json::object();
  }
  if (!transform) return node;
  node["localPosition"] = transform->localPosition();
  node["localScale"] = transform->localScale();
  node["localRotation"] = transform->localRotation();
  return node;
}

nlohmann::json TransformExtension::ToJSON(const engine::Transform* transform) {
  return ToJSON(transform, nlohmann::json::object());
}

void TransformExtension::FromJSON(engine::Transform* transform, const nlohmann::json& node) {
  if (!transform || !node.is_object()) return;
  // Converting a value of the wrong type throws; catching it here turns a bad record into a
  // warning.
  try {
    if (auto it = node.find("localPosition"); it != node.end()) transform->SetLocalPosition(it->get<engine::Vector3>());
    if (auto it = node.find("localScale"); it != node.end()) transform->SetLocalScale(it->get<engine::Vector3>());
    if (auto it = node.find("localRotation"); it != node.end())
      transform->SetLocalRotation(it->get<engine::Quaternion>());
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("TransformExtension.FromJSON: malformed transform record: ") + e.what());
  }
}

}  // namespace Library
