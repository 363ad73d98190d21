#pragma once
// Fields: one visitor that reads a component's authored fields from JSON,
// writes them back, and (through write + read) copies them for Instantiate.
//
//   void Spinner::SerializeFields(Fields& f) {
//     Component::SerializeFields(f);
//     f("speed", speed);            // numbers, strings, bools, vectors, colours, arrays
//     f.ref("target", target);      // SceneObject* / Component* / Ref<T>
//     f.asset("sprite", sprite);    // std::shared_ptr<SomeAsset>
//   }
//
// References in files: an integer is the "id" of an object in the same file, a
// string is a path from the file's roots ("Root/Child"), null is none. A field
// that is absent keeps its default; a field of the wrong type is logged and
// keeps its default.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Asset.h"
#include "engine/scene/JsonMath.h"

namespace engine {

class SceneObject;
class Component;

// Maps references to and from JSON for one hierarchy being read or written.
class ReferenceMap {
 public:
  virtual ~ReferenceMap() = default;
  // Reading: the object for a JSON reference, or nullptr.
  virtual SceneObject* ResolveObject(const nlohmann::json& ref) = 0;
  virtual Component* ResolveComponent(const nlohmann::json& ref) = 0;
  // Writing: the JSON for an object or component.
  virtual nlohmann::json EncodeObject(const SceneObject* o) = 0;
  virtual nlohmann::json EncodeComponent(const Component* c) = 0;
  // Assets without a key travel through this table while cloning.
  std::vector<std::shared_ptr<Asset>> transientAssets;
};

void LogFieldError(const char* field, const std::string& what);

class Fields {
 public:
  enum class Mode { Read, Write };
  Fields(Mode m, nlohmann::json& node, ReferenceMap* refs) : mode_(m), node_(node), refs_(refs) {}

  bool reading() const { return mode_ == Mode::Read; }
  bool writing() const { return mode_ == Mode::Write; }
  nlohmann::json& node() { return node_; }
  bool has(const char* name) const { return node_.is_object() && node_.contains(name); }

  template <class T>
  void operator()(const char* name, T& value) {
    if (reading()) {
      if (!has(name) || node_[name].is_null()) return;
      try {
        if constexpr (std::is_enum_v<T>) value = static_cast<T>(node_[name].template get<int>());
        else value = node_[name].template get<T>();
      } catch (const std::exception& e) {
        LogFieldError(name, e.what());
      }
    } else {
      if constexpr (std::is_enum_v<T>) node_[name] = static_cast<int>(value);
      else node_[name] = value;
    }
  }

  // Visits the fields of a plain record embedded under `name` (an object in the file).
  template <class Visit>
  void object(const char* name, Visit&& visit) {
    if (reading()) {
      if (!has(name) || !node_[name].is_object()) return;
      Fields inner(mode_, node_[name], refs_);
      visit(inner);
    } else {
      nlohmann::json& n = node_[name];
      n = nlohmann::json::object();
      Fields inner(mode_, n, refs_);
      visit(inner);
    }
  }

  // Visits an array of plain records under `name`, each element's SerializeFields in turn.
  template <class T>
  void objects(const char* name, std::vector<T>& v) {
    if (reading()) {
      if (!has(name) || !node_[name].is_array()) return;
      v.clear();
      v.resize(node_[name].size());
      for (size_t i = 0; i < v.size(); ++i) {
        if (!node_[name][i].is_object()) continue;
        Fields inner(mode_, node_[name][i], refs_);
        v[i].SerializeFields(inner);
      }
    } else {
      auto arr = nlohmann::json::array();
      for (auto& e : v) {
        nlohmann::json n = nlohmann::json::object();
        Fields inner(mode_, n, refs_);
        e.SerializeFields(inner);
        arr.push_back(std::move(n));
      }
      node_[name] = std::move(arr);
    }
  }

  template <class T>
  void ref(const char* name, T*& ptr) {
    if (reading()) {
      if (!has(name)) return;
      ptr = Resolve<T>(node_[name]);
    } else {
      node_[name] = Encode(ptr);
    }
  }
  template <class T>
  void ref(const char* name, Ref<T>& r) {
    T* p = r.get();
    ref(name, p);
    if (reading()) r.reset(p);
  }
  template <class T>
  void refs(const char* name, std::vector<T*>& v) {
    if (reading()) {
      if (!has(name) || !node_[name].is_array()) return;
      v.clear();
      for (auto& e : node_[name]) v.push_back(Resolve<T>(e));
    } else {
      auto arr = nlohmann::json::array();
      for (T* p : v) arr.push_back(Encode(p));
      node_[name] = arr;
    }
  }

  template <class T>
  void refs(const char* name, std::vector<Ref<T>>& v) {
    if (reading()) {
      if (!has(name) || !node_[name].is_array()) return;
      v.clear();
      for (auto& e : node_[name]) v.emplace_back(Resolve<T>(e));
    } else {
      auto arr = nlohmann::json::array();
      for (auto& r : v) arr.push_back(Encode(r.get()));
      node_[name] = arr;
    }
  }

  template <class T>
  void asset(const char* name, std::shared_ptr<T>& a) {
    if (reading()) {
      if (!has(name)) return;
      a = ReadAsset<T>(node_[name]);
    } else {
      node_[name] = WriteAsset(a);
    }
  }
  template <class T>
  void assets(const char* name, std::vector<std::shared_ptr<T>>& v) {
    if (reading()) {
      if (!has(name) || !node_[name].is_array()) return;
      v.clear();
      for (auto& e : node_[name]) v.push_back(ReadAsset<T>(e));
    } else {
      auto arr = nlohmann::json::array();
      for (auto& p : v) arr.push_back(WriteAsset(p));
      node_[name] = arr;
    }
  }

 private:
  template <class T>
  T* Resolve(const nlohmann::json& j) {
    if (!refs_ || j.is_null()) return nullptr;
    if constexpr (std::is_base_of_v<SceneObject, T>) {
      return dynamic_cast<T*>(refs_->ResolveObject(j));
    } else {
      // {"id": n, "c": k} names one component; an object reference means its
      // first component of the field's type.
      if (j.is_object() && j.contains("c")) return dynamic_cast<T*>(refs_->ResolveComponent(j));
      if (j.is_object() && j.contains("ext") && !j.contains("obj"))
        return dynamic_cast<T*>(refs_->ResolveComponent(j));
      SceneObject* o = refs_->ResolveObject(j);
      return o ? FirstOf<T>(o) : nullptr;
    }
  }
  template <class T>
  static T* FirstOf(SceneObject* o);
  template <class T>
  nlohmann::json Encode(T* p) {
    if (!refs_ || !p || !p->IsAlive()) return nullptr;
    if constexpr (std::is_base_of_v<SceneObject, T>) return refs_->EncodeObject(p);
    else return refs_->EncodeComponent(p);
  }
  template <class T>
  std::shared_ptr<T> ReadAsset(const nlohmann::json& j) {
    if (j.is_string()) {
      const std::string key = j.get<std::string>();
      if (key.empty()) return nullptr;
      return Assets::Load<T>(key);
    }
    if (j.is_object() && j.contains("transient") && refs_) {
      size_t i = j["transient"].get<size_t>();
      if (i < refs_->transientAssets.size()) return std::dynamic_pointer_cast<T>(refs_->transientAssets[i]);
    }
    return nullptr;
  }
  template <class T>
  nlohmann::json WriteAsset(const std::shared_ptr<T>& a) {
    if (!a) return nullptr;
    if (!a->key().empty()) return a->key();
    if (!refs_) return nullptr;
    refs_->transientAssets.push_back(a);
    return nlohmann::json{{"transient", refs_->transientAssets.size() - 1}};
  }

  Mode mode_;
  nlohmann::json& node_;
  ReferenceMap* refs_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Fields::FirstOf(SceneObject* o) {
  return o->GetComponent<T>();
}
}  // namespace engine
