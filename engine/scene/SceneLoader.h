#pragma once
// Building scene objects from JSON trees (scene files and prefabs) and back.
//
// Object node: {"name", "id" (optional, for references), "active", "layer",
// "tag", "transform": {"position", "rotation" | "euler", "scale"},
// "rect": {...RectTransform fields...}, "components": [{"type": "Name", ...fields}],
// "children": [...]}. A prefab file is one object node; a scene file is
// {"name": ..., "objects": [...]}.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Asset.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;

// A prefab: a parsed object tree, instantiated on demand.
class Prefab : public Asset {
 public:
  explicit Prefab(nlohmann::json root) : root_(std::move(root)) {}
  const nlohmann::json& json() const { return root_; }

 private:
  nlohmann::json root_;
};

namespace SceneLoader {
// Builds the trees under `parent` (or as roots of `scene`), resolves
// references, then runs Awake/OnEnable for the active ones. Unknown component
// types are logged ("Unknown component type ...") and skipped.
std::vector<SceneObject*> Build(const nlohmann::json& objectNodes, Scene* scene, Transform* parent);
SceneObject* BuildOne(const nlohmann::json& objectNode, Scene* scene, Transform* parent);
// Writes a hierarchy as an object node (references inside it become ids).
nlohmann::json Write(const SceneObject* root);
// Reads content/<key> as JSON; null with a log line when missing or invalid.
nlohmann::json ReadContentJson(const std::string& key);
}  // namespace SceneLoader

// Instantiate a prefab (the root keeps the prefab's name + " (Clone)").
SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
