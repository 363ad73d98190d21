/*
 * Loads assets through the loader registered for their type and caches them, so repeated requests
 * for one type and key share one object. Cached assets stay until an unload pass finds no other
 * holder or the cache is cleared.
 */
#include "engine/scene/Asset.h"

#include <map>
#include <set>

#include "engine/platform/Log.h"

namespace engine::Assets {

namespace {
std::unordered_map<std::type_index, Loader>& Loaders() {
  static std::unordered_map<std::type_index, Loader> l;
  return l;
}
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> c;
  return c;
}
std::set<std::pair<std::type_index, std::string>>& Missing() {
  static std::set<std::pair<std::type_index, std::string>> m;
  return m;
}
}  // namespace

void RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

std::shared_ptr<Asset> LoadUntyped(std::type_index type, const std::string& key) {
  auto ck = std::make_pair(type, key);
  if (auto it = Cache().find(ck); it != Cache().end()) return it->second;
  auto li = Loaders().find(type);
  if (li == Loaders().end()) {
    Log::Error(std::string("No loader for assets of type ") + type.name() + " (" + key + ")");
    return nullptr;
  }
  std::shared_ptr<Asset> a;
  try {
    a = li->second(key);
  } catch (const std::exception& e) {
    Log::Error("Loading asset " + key + " failed: " + e.what());
  }
  // Failures are not cached: the next request runs the loader again, and only the warning is held
  // back.
  if (!a) {
    // One line per missing asset, not one per frame.
    if (Missing().insert(ck).second) Log::Warning("Asset not found: " + key);
    return nullptr;
  }
  if (a->key().empty()) a->SetKey(key);
  if (a->name().empty()) {
    // The name is the last path part up to its first dot: "sprites/ball.big.svg" gives "ball".
    auto slash = key.find_last_of('/');
    std::string n = slash == std::string::npos ? key : key.substr(slash + 1);
    a->SetName(n.substr(0, n.find('.')));
  }
  Cache()[ck] = a;
  return a;
}

int UnloadUnused() {
  int n = 0;
  for (auto it = Cache().begin(); it != Cache().end();) {
    // A count of 1 is the cache's own reference. An asset held by another cached asset that is
    // erased later in this loop survives until the next call.
    if (it->second.use_count() == 1) {
      it = Cache().erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

void ClearCache() {
  Cache().clear();
  Missing().clear();
}

}  // namespace engine::Assets
