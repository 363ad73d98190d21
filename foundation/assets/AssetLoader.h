#pragma once
// Turns asset GUIDs (what saves, palettes and tables store) into assets.
//
// At start it opens the bundles named in `requiredAssetBundles` (folders under
// content/bundles/), reads each one's catalogue and merges their GUID -> path
// tables; the first catalogue that lists a GUID wins. Afterwards:
//
//   Sprite:       AssetLoader::LoadAssetByGUID<engine::Sprite>(guid)   -> shared_ptr
//   a component:  AssetLoader::LoadAssetByGUID<Core::IObject>(guid)    -> template's component;
//                 instantiate it (engine::Instantiate) to get a live copy
//
// A GUID that no catalogue lists is the storage path of a user-made asset
// record and is handed to the CustomAssetManager, which returns a live copy.
// A GUID that yields nothing is logged as "<guid> Not found".
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/assets/AssetBundle.h"
#include "foundation/assets/AssetRef.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/assets/WorldAssetManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Core {
class MergerScriptable;
}

namespace engine {
class Fields;
class SceneObject;
}  // namespace engine

namespace Game::inline Foundation {

class AssetLoader : public engine::Component {
  ENGINE_COMPONENT(AssetLoader)
 public:
  // Authored: the bundle folder names to open, in order.
  std::vector<std::string> requiredAssetBundles;
  // Every open bundle that holds assets (not scenes), in insertion order.
  std::vector<std::pair<std::string, std::shared_ptr<AssetBundle>>> loadedAssetBundles;
  // The catalogues found, in bundle order.
  std::vector<std::shared_ptr<WorldAssetManager>> managers;
  std::unordered_map<std::string, std::string> guidToPathLookUpTable;
  bool AllBundlesLoaded = false;
  // Authored: the merge table read by the merging system.
  std::shared_ptr<Core::MergerScriptable> mergerTableAsset;
  // Reads and writes that field; the table's type belongs to the merging
  // system, which sets this as it registers its table loader.
  static inline std::function<void(engine::Fields&, std::shared_ptr<Core::MergerScriptable>&)> mergerTableField;

  // The one live loader, or null.
  static AssetLoader* instance() { return instance_.get(); }

  // Called once by the scene builder when it is created: registers this
  // loader (a second one destroys its own object) and starts loading the
  // bundles, one frame later, all in that frame.
  void Init();

  // The catalogued path, or "" when no catalogue lists the GUID.
  static std::string GetPathByGuid(const std::string& guid);

  template <class T>
  static AssetRef<T> LoadAssetByGUID(const std::string& guid) {
    const std::string path = GetPathByGuid(guid);
    AssetRef<T> result{};
    if (!path.empty()) {
      result = LoadAssetByPath<T>(path);
    } else if (!guid.empty()) {
      if (CustomAssetManager* m = CustomAssetManager::instance())
        result = m->template LoadCustomAsset<T>(guid, /*loadMannequin=*/false);
    }
    if (!result) LogNotFound(guid);
    return result;
  }

  // defaultAsset for an empty GUID or "none" (no lookup at all), and when
  // nothing loads.
  template <class T>
  static AssetRef<T> LoadAssetByGUID(const std::string& guid, AssetRef<T> defaultAsset) {
    if (guid.empty() || guid == "none") return defaultAsset;
    AssetRef<T> result = LoadAssetByGUID<T>(guid);
    return result ? result : defaultAsset;
  }

  // From the first bundle (in insertion order) that holds the path. For a
  // component type: the component on the path's template object (null when
  // the template lacks it).
  template <class T>
  static AssetRef<T> LoadAssetByPath(const std::string& path) {
    if constexpr (kIsComponentAsset<T>) {
      engine::SceneObject* tpl = LoadTemplateByPath(path);
      return tpl ? tpl->template GetComponent<T>() : nullptr;
    } else {
      AssetBundle* bundle = FindBundle(path);
      return bundle ? bundle->LoadAsset<T>(path) : nullptr;
    }
  }

  // Only what a catalogue lists: user-made records never name other records
  // as their template, which also keeps a record from naming itself.
  template <class T>
  static AssetRef<T> LoadCataloguedAsset(const std::string& guid) {
    const std::string path = GetPathByGuid(guid);
    if (path.empty()) return AssetRef<T>{};
    return LoadAssetByPath<T>(path);
  }

  // The live copy of a user-made asset's mannequin (its record's
  // "MannequinGuid"); null without a custom asset manager.
  template <class T>
  static T* LoadMannequinByGuid(const std::string& guid) {
    static_assert(kIsComponentAsset<T>, "mannequins are scene objects");
    CustomAssetManager* m = CustomAssetManager::instance();
    T* result = m ? m->template LoadCustomAsset<T>(guid, /*loadMannequin=*/true) : nullptr;
    if (!result) LogNotFound(guid);
    return result;
  }

  // The template object stored at a path (built once, kept inactive), or null.
  static engine::SceneObject* LoadTemplateByPath(const std::string& path);
  // The first loaded bundle that holds the path, or null.
  static AssetBundle* FindBundle(const std::string& path);

  void SerializeFields(engine::Fields& f) override;
  void OnDestroy() override;

 private:
  engine::Routine LoadBundles(std::vector<std::string> names);
  static void LogNotFound(const std::string& guid);
  static void SendCountryEvent();

  static inline engine::Ref<AssetLoader> instance_;
};

}  // namespace Game::Foundation
#include "foundation/assets/detail/CustomAssetManagerImpl.h"
