/*
 * Turns JSON object trees into live scene objects and back, and clones objects by writing them to
 * JSON and building the result. BuildTrees drives the reading side in fixed phases: BuildNode
 * creates the objects and queues their field data, ReadAllFields fills the fields once the ids are
 * known, and Wake activates the finished trees. One HierarchyRefs is shared through a build or a
 * write, mapping ids to objects when reading and objects to ids when writing. Prefab references
 * are merged by ExpandPrefab before a node is built.
 */
#include "engine/scene/SceneLoader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/detail/BuildScope.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

using nlohmann::json;

void LogFieldError(const char* field, const std::string& what) {
  Log::Warning(std::string("Field '") + field + "' has the wrong type (" + what + "); default kept");
}

namespace {

// References for one hierarchy being built or written.
class HierarchyRefs : public ReferenceMap {
 public:
  std::unordered_map<long long, SceneObject*> byId;
  std::unordered_map<const SceneObject*, long long> idOf;
  std::vector<SceneObject*> roots;

  // A reference may be an integer id, a slash path, or an object holding ext, id or path, tried in
  // that order; {"id": 5, "c": 2} recurses with 5. ext is an instance id, used for targets outside
  // the tree. An unknown id or another JSON type gives null.
  SceneObject* ResolveObject(const json& j) override {
    if (j.is_number_integer()) {
      auto it = byId.find(j.get<long long>());
      return it == byId.end() ? nullptr : it->second;
    }
    if (j.is_string()) return ByPath(j.get<std::string>());
    if (j.is_object()) {
      if (j.contains("ext")) return dynamic_cast<SceneObject*>(Object::FindByInstanceID(j["ext"].get<int>()));
      if (j.contains("id")) return ResolveObject(j["id"]);
      if (j.contains("path")) return ResolveObject(j["path"]);
    }
    return nullptr;
  }
  Component* ResolveComponent(const json& j) override {
    // ext without c is the component's own instance id. In the other forms the object is found
    // first and c picks from its components, with 0 when absent and null when out of range.
    if (j.is_object() && j.contains("ext") && !j.contains("c"))
      return dynamic_cast<Component*>(Object::FindByInstanceID(j["ext"].get<int>()));
    SceneObject* o = ResolveObject(j);
    if (!o) return nullptr;
    size_t k = j.is_object() && j.contains("c") ? j["c"].get<size_t>() : 0;
    auto& cs = o->components();
    return k < cs.size() ? cs[k].get() : nullptr;
  }
  // An object inside the written tree becomes its plain id, so a copy points at its own
  // counterpart. One outside is stored by instance id and still refers to the same object.
  json EncodeObject(const SceneObject* o) override {
    auto it = idOf.find(o);
    if (it != idOf.end()) return it->second;
    return json{{"ext", o->GetInstanceID()}, {"obj", true}};
  }
  json EncodeComponent(const Component* c) override {
    const bool isTransform = c == c->gameObject()->transform();
    auto it = idOf.find(c->gameObject());
    if (it == idOf.end()) {
      if (isTransform) return json{{"ext", c->gameObject()->GetInstanceID()}, {"obj", true}};
      return json{{"ext", c->GetInstanceID()}};
    }
    if (isTransform) return it->second;
    auto& cs = c->gameObject()->components();
    for (size_t k = 0; k < cs.size(); ++k)
      if (cs[k].get() == c) return json{{"id", it->second}, {"c", k}};
    return nullptr;
  }

 private:
  // Paths start at a root of this build: "Canvas/Panel/Title" finds the root "Canvas" and asks it
  // for "Panel/Title". If a root of that name lacks the rest, later roots with the same name are
  // tried.
  SceneObject* ByPath(const std::string& path) {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (SceneObject* r : roots) {
      if (r->GetName() != first) continue;
      if (slash == std::string::npos) return r;
      if (SceneObject* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
  }
};

struct PendingFields {
  Component* component;
  json node;
};

// Merge a nested prefab reference with the overrides written on the node.
json ExpandPrefab(const json& node) {
  if (!node.contains("prefab") || !node["prefab"].is_string()) return node;
  json base = SceneLoader::ReadContentJson(node["prefab"].get<std::string>());
  if (!base.is_object()) return node;
  for (auto& [k, v] : node.items()) {
    if (k == "prefab") continue;
    if (k == "components" && v.is_array()) {
      if (!base.contains("components")) base["components"] = json::array();
      for (auto& c : v) {
        bool merged = false;
        // Overrides go to the first base component of the same type; with no match the component
        // is added. merge_patch replaces the keys given, keeps the others and removes a key whose
        // override is null.
        for (auto& bc : base["components"])
          if (bc.value("type", "") == c.value("type", "")) {
            bc.merge_patch(c);
            merged = true;
            break;
          }
        if (!merged) base["components"].push_back(c);
      }
    } else if (k == "children" && v.is_array()) {
      if (!base.contains("children")) base["children"] = json::array();
      for (auto& c : v) base["children"].push_back(c);
    } else if (k == "transform" && v.is_object() && base.contains("transform")) {
      // Merged, so overriding just the position keeps the prefab's rotation and scale.
      base["transform"].merge_patch(v);
    } else {
      base[k] = v;
    }
  }
  return base;
}

SceneObject* BuildNode(const json& rawNode, Scene* scene, Transform* parent, HierarchyRefs& refs,
                       std::vector<PendingFields>& pending) {
  const json node = ExpandPrefab(rawNode);
  if (!node.is_object()) {
    Log::Warning("Scene object entry is not an object: skipped");
    return nullptr;
  }
  const std::string name = node.value("name", std::string("GameObject"));
  SceneObject* o = node.contains("rect") ? SceneObject::CreateUI(name, nullptr, scene) : SceneObject::Create(name, scene);
  if (parent) o->transform()->SetParent(parent, false);
  if (node.contains("id") && node["id"].is_number_integer()) {
    // Registered while building, before any field is read, so a component can refer to an object
    // that comes later in the file. With a repeated id the last object wins.
    refs.byId[node["id"].get<long long>()] = o;
    refs.idOf[o] = node["id"].get<long long>();
  }
  if (node.contains("active") && node["active"].is_boolean()) o->SetActive(node["active"].get<bool>());
  if (node.contains("layer") && node["layer"].is_string()) o->SetLayer(node["layer"].get<std::string>());
  if (node.contains("tag") && node["tag"].is_string()) o->SetTag(node["tag"].get<std::string>());
  const char* tkey = node.contains("rect") ? "rect" : "transform";
  if (node.contains(tkey) && node[tkey].is_object()) pending.push_back({o->transform(), node[tkey]});
  if (node.contains("components") && node["components"].is_array()) {
    for (const json& cn : node["components"]) {
      if (!cn.is_object() || !cn.contains("type") || !cn["type"].is_string()) {
        Log::Warning("Component entry without a type on " + name + ": skipped");
        continue;
      }
      const std::string type = cn["type"].get<std::string>();
      Component* c = o->AddComponentByName(type);
      if (!c) continue;
      if (cn.contains("enabled") && cn["enabled"].is_boolean()) c->SetEnabled(cn["enabled"].get<bool>());
      pending.push_back({c, cn});
    }
  }
  if (node.contains("children") && node["children"].is_array())
    for (const json& ch : node["children"]) BuildNode(ch, scene, o->transform(), refs, pending);
  return o;
}

void ReadAllFields(std::vector<PendingFields>& pending, HierarchyRefs& refs) {
  for (auto& p : pending) {
    // An exception is caught per component, so one that fails doesn't stop the others; it keeps
    // whatever it had read by then.
    try {
      Fields f(Fields::Mode::Read, p.node, &refs);
      p.component->SerializeFields(f);
    } catch (const std::exception& e) {
      Log::Error("Reading " + std::string(p.component->TypeName()) + " on " + p.component->GetName() +
                 " failed: " + e.what());
    }
  }
  // A second pass, so when OnAfterDeserialize runs, the other components in the build have had
  // their fields read too.
  for (auto& p : pending) {
    try {
      p.component->OnAfterDeserialize();
    } catch (const std::exception& e) {
      Log::Error("OnAfterDeserialize of " + std::string(p.component->TypeName()) + " on " +
                 p.component->GetName() + " failed: " + e.what());
    }
  }
}

void Wake(const std::vector<SceneObject*>& roots) {
  for (SceneObject* r : roots) {
    // Waking one root can run component code that destroys a later root; such a root is skipped.
    if (!r || !r->IsAlive()) continue;
    Transform* p = r->transform()->parent();
    r->RefreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true, true);
  }
}

std::vector<SceneObject*> BuildTrees(const json& nodes, Scene* scene, Transform* parent, ReferenceMap* clone) {
  HierarchyRefs refs;
  // Taken over from the writing pass of a clone. The ids are not: they are gathered afresh, so ids
  // in the copied nodes lead to the new objects, not the originals.
  if (clone) refs.transientAssets = clone->transientAssets;
  std::vector<PendingFields> pending;
  std::vector<SceneObject*> roots;
  {
    detail::BuildScope scope;
    for (const json& n : nodes)
      if (SceneObject* o = BuildNode(n, scene, parent, refs, pending)) roots.push_back(o);
    refs.roots = roots;
    ReadAllFields(pending, refs);
  }
  // Runs after the scope has closed and the fields are filled, so Awake and OnEnable see complete
  // data.
  Wake(roots);
  return roots;
}

// Numbers the tree depth first and must run before WriteNode, which needs the ids of objects it
// has not reached yet. A root with children A and B, where A has a child C, gets root 1, A 2, C 3,
// B 4.
void AssignIds(const SceneObject* o, HierarchyRefs& refs, long long& next) {
  refs.idOf[o] = next++;
  for (Transform* c : o->transform()->children()) AssignIds(c->gameObject(), refs, next);
}

json WriteNode(const SceneObject* o, HierarchyRefs& refs) {
  json n;
  n["name"] = o->GetName();
  n["id"] = refs.idOf[o];
  n["active"] = o->activeSelf();
  n["layer"] = o->layerName();
  n["tag"] = o->tag();
  json t = json::object();
  {
    Fields f(Fields::Mode::Write, t, &refs);
    o->transform()->SerializeFields(f);
  }
  n[std::string(o->transform()->TypeName()) == "RectTransform" ? "rect" : "transform"] = t;
  json comps = json::array();
  for (auto& c : o->components()) {
    if (!c->IsAlive() || c->IsDestroying()) continue;
    json cn = json::object();
    Fields f(Fields::Mode::Write, cn, &refs);
    c->SerializeFields(f);
    // Set after SerializeFields so a field named "type" can't replace the component's type name.
    cn["type"] = c->TypeName();
    if (!c->enabled()) cn["enabled"] = false;
    comps.push_back(cn);
  }
  n["components"] = comps;
  json kids = json::array();
  for (Transform* c : o->transform()->children())
    if (!c->gameObject()->IsDestroying()) kids.push_back(WriteNode(c->gameObject(), refs));
  n["children"] = kids;
  return n;
}

}  // namespace

std::vector<SceneObject*> SceneLoader::Build(const json& objectNodes, Scene* scene, Transform* parent) {
  if (!objectNodes.is_array()) {
    Log::Warning("Scene objects must be a list");
    return {};
  }
  return BuildTrees(objectNodes, scene, parent, nullptr);
}

SceneObject* SceneLoader::BuildOne(const json& objectNode, Scene* scene, Transform* parent) {
  auto v = BuildTrees(json::array({objectNode}), scene, parent, nullptr);
  return v.empty() ? nullptr : v[0];
}

json SceneLoader::Write(const SceneObject* root) {
  HierarchyRefs refs;
  long long next = 1;
  AssignIds(root, refs, next);
  return WriteNode(root, refs);
}

json SceneLoader::ReadContentJson(const std::string& key) {
  const std::string path = Paths::contentDir() + "/" + key;
  auto text = FileUtil::ReadFile(path);
  if (!text) {
    Log::Warning("Content file not found: " + key);
    return nullptr;
  }
  std::string why;
  if (auto parsed = JsonFile::Parse(*text, &why, JsonFile::kContentLimits)) return std::move(*parsed);
  Log::Error("Content file " + key + " is not valid JSON: " + why);
  return nullptr;
}

static SceneObject* CloneFromJson(const json& node, Transform* parent, ReferenceMap* refs) {
  Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
  auto v = BuildTrees(json::array({node}), scene, parent, refs);
  if (v.empty()) return nullptr;
  // The suffix is added after BuildTrees has woken the copy, so its Awake still sees the original
  // name.
  v[0]->SetName(v[0]->GetName() + " (Clone)");
  return v[0];
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the object to copy is null or destroyed");
    return nullptr;
  }
  HierarchyRefs refs;
  long long next = 1;
  AssignIds(original, refs, next);
  json node = WriteNode(original, refs);
  const Vector3 wp = original->transform()->position();
  const Quaternion wr = original->transform()->rotation();
  SceneObject* copy = CloneFromJson(node, parent, &refs);
  // With no parent, or with worldPositionStays, the copy is put back at the original's world
  // position and rotation; its scale is left as built. Otherwise it keeps the pose that the node
  // gives it under the new parent.
  if (copy && (!parent || worldPositionStays)) {
    copy->transform()->SetPosition(wp);
    copy->transform()->SetRotation(wr);
  }
  return copy;
}

SceneObject* Instantiate(const Prefab& prefab, Transform* parent) {
  // No refs are passed, since a prefab's JSON comes without a writing pass to take transient
  // assets from.
  return CloneFromJson(prefab.json(), parent, nullptr);
}

}  // namespace engine
