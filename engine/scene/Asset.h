#pragma once
// Assets: shared, immutable-ish resources (sprites, clips, prefabs, text)
// loaded by key. A key is a path relative to the content folder, for example
// "sprites/ball.svg". Loaders are registered per asset type by each module.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  // The key it was loaded by; empty for assets made at run time.
  const std::string& key() const { return key_; }
  void SetKey(std::string k) { key_ = std::move(k); }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

 private:
  std::string key_;
  std::string name_;
};

namespace Assets {
using Loader = std::function<std::shared_ptr<Asset>(const std::string& key)>;
void RegisterLoader(std::type_index type, Loader loader);
// Cached by (type, key); nullptr with a log line when the loader fails.
std::shared_ptr<Asset> LoadUntyped(std::type_index type, const std::string& key);
template <class T>
std::shared_ptr<T> Load(const std::string& key) {
  return std::dynamic_pointer_cast<T>(LoadUntyped(std::type_index(typeid(T)), key));
}
template <class T>
void RegisterLoader(std::function<std::shared_ptr<T>(const std::string&)> fn) {
  RegisterLoader(std::type_index(typeid(T)), [fn](const std::string& k) -> std::shared_ptr<Asset> { return fn(k); });
}
// Drop cached assets nobody else holds (the scene builder's "unload unused").
int UnloadUnused();
void ClearCache();
}  // namespace Assets

}  // namespace engine
