/*
 * Resolves asset GUIDs to paths and paths to bundles, and builds the template objects that
 * component assets are copied from. Init makes one loader the live one and starts LoadBundles,
 * which opens the bundles and merges their catalogues into the GUID table. The static lookups go
 * through the live loader and give an empty result without one, or for a GUID whose catalogue is
 * not merged yet. Templates are cached outside the loader, so they can outlast it.
 */
#include "foundation/assets/AssetLoader.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline Foundation {

namespace {

// Templates built from prefabs, by content key. They hang under one inactive
// persistent object, so they never wake, draw or collide.
struct Templates {
  engine::Ref<engine::SceneObject> holder;
  std::map<std::string, engine::Ref<engine::SceneObject>> byKey;
};

Templates& TemplateCache() {
  static Templates t;
  return t;
}

void EnsureResetHook() {
  static bool added = false;
  if (added) return;
  added = true;
  // The templates belong to the world being reset, so their entries are dropped with it.
  engine::World::Get().AddResetHook([] { TemplateCache().byKey.clear(); });
}

engine::SceneObject* Holder() {
  Templates& t = TemplateCache();
  if (!t.holder) {
    engine::SceneObject* h = engine::SceneObject::Create("AssetTemplates");
    // Switched off before anything is built under it; a template put under an active parent would
    // wake.
    h->SetActive(false);
    h->DontDestroyOnLoad();
    t.holder = h;
    // Templates are children of the holder and go with it, so entries left from an earlier holder
    // are of no use.
    t.byKey.clear();
  }
  return t.holder.get();
}

}  // namespace

void AssetLoader::Init() {
  EnsureResetHook();
  // The first loader stays live. A second one leaves here, before it touches any table or starts a
  // coroutine.
  if (AssetLoader* live = instance_.get(); live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  WorldAssetManager::RegisterLoader();
  guidToPathLookUpTable.clear();
  managers.clear();
  loadedAssetBundles.clear();
  AllBundlesLoaded = false;
  for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
    if (!bundle->isStreamedSceneAssetBundle()) loadedAssetBundles.emplace_back(bundle->name(), bundle);
  StartCoroutine(LoadBundles(requiredAssetBundles));
}

engine::Routine AssetLoader::LoadBundles(std::vector<std::string> names) {
  co_await engine::Wait::NextFrame();
  SendCountryEvent();
  auto loaded = [this](const std::string& name) {
    for (auto& [n, b] : loadedAssetBundles)
      if (n == name) return true;
    return false;
  };
  for (const std::string& name : names) {
    if (name.empty() || loaded(name)) continue;
    try {
      std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(name);
      if (!bundle) {
        engine::Log::Error("Failed to load assetbundle " + name);
        continue;
      }
      // Scene bundles stay open for scene loads; they carry no catalogue.
      if (bundle->isStreamedSceneAssetBundle()) continue;
      engine::Log::Info("trying to add manager " + name);
      if (auto manager = bundle->LoadAsset<WorldAssetManager>(name + ".json")) {
        managers.push_back(manager);
        engine::Log::Info("manager added: " + name);
      }
      // Reached without a catalogue too: the bundle's files can still be found by path, though it
      // adds no GUIDs.
      loadedAssetBundles.emplace_back(name, bundle);
    } catch (const std::exception& e) {
      // A bundle that throws, say over a malformed catalogue, is logged and the loop goes on with
      // the next name.
      engine::Log::Error("Opening assetbundle " + name + " failed: " + e.what());
    }
  }
  // emplace leaves an existing key alone, which is what makes the first catalogue win when two
  // list the same GUID.
  for (auto& manager : managers)
    for (auto& [guid, path] : manager->GetGuidToPathLookDictionary()) guidToPathLookUpTable.emplace(guid, path);
  // Means the pass is over, not that each bundle opened; failed ones were only logged.
  AllBundlesLoaded = true;
}

void AssetLoader::SendCountryEvent() {
  const std::string language = engine::Application::systemLanguage();
  // Only devices set to a Chinese language send the event; its text tells whether the plugin
  // reports China, and names the language if not.
  if (language != "Chinese" && language != "ChineseSimplified" && language != "ChineseTraditional") return;
  AnalyticsManager::Builder(EventName::AssetLoader)
      .Add(ParameterName::Category_01,
           PluginManager::IsCountryChina ? std::string("Country: China") : "Country: Other, Language: " + language)
      .Send();
}

std::string AssetLoader::GetPathByGuid(const std::string& guid) {
  AssetLoader* loader = instance_.get();
  if (!loader || guid.empty()) return {};
  auto it = loader->guidToPathLookUpTable.find(guid);
  return it == loader->guidToPathLookUpTable.end() ? std::string() : it->second;
}

AssetBundle* AssetLoader::FindBundle(const std::string& path) {
  AssetLoader* loader = instance_.get();
  if (!loader || path.empty()) return nullptr;
  for (auto& [name, bundle] : loader->loadedAssetBundles)
    if (bundle && bundle->Contains(path)) return bundle.get();
  return nullptr;
}

engine::SceneObject* AssetLoader::LoadTemplateByPath(const std::string& path) {
  EnsureResetHook();
  AssetBundle* bundle = FindBundle(path);
  if (!bundle) return nullptr;
  const std::string key = bundle->KeyOf(path);
  // Must come before the cache lookup, since Holder empties the cache when it has to make a new
  // holder.
  engine::SceneObject* holder = Holder();
  Templates& cache = TemplateCache();
  // An entry whose object has been destroyed tests false; the template is then built again and the
  // entry overwritten.
  if (auto it = cache.byKey.find(key); it != cache.byKey.end() && it->second) return it->second.get();
  auto prefab = engine::Assets::Load<engine::Prefab>(key);
  if (!prefab) return nullptr;
  engine::SceneObject* tpl = engine::SceneLoader::BuildOne(prefab->json(), holder->scene(), holder->transform());
  if (!tpl) return nullptr;
  cache.byKey[key] = tpl;
  return tpl;
}

void AssetLoader::LogNotFound(const std::string& guid) {
  if (!guid.empty()) engine::Log::Warning(guid + " Not found");
}

void AssetLoader::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("requiredAssetBundles", requiredAssetBundles);
  // Until the merging system sets the hook, the merge table is neither read nor written here.
  if (mergerTableField) mergerTableField(f, mergerTableAsset);
}

void AssetLoader::OnDestroy() {
  // A duplicate destroyed by Init also ends up here and must not unregister the live loader.
  if (instance_.get() == this) instance_.reset();
}

}  // namespace Game::Foundation
