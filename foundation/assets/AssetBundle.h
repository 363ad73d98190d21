#pragma once
// An asset bundle: the folder content/bundles/<name>/. It holds the files in
// that folder and the paths its catalogue (<name>.json, a WorldAssetManager)
// lists; a listed path with no copy in the folder is read from the shared
// content tree, so the main bundle can catalogue content where it lies.
// A bundle whose folder has a "scenes" sub-folder with files holds scenes.
//
// Opened bundles stay open for the app's life, like the engine's bundles;
// opening one twice gives the same bundle.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace Game::inline Foundation {

class AssetBundle {
 public:
  // Null when content/bundles/<name>/ does not exist (or the name is not a
  // plain folder name).
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& name);
  // Every open bundle, in opening order.
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  // Closes every bundle (a fresh world does this too).
  static void UnloadAllAssetBundles();

  const std::string& name() const { return name_; }
  bool isStreamedSceneAssetBundle() const { return holdsScenes_; }
  bool Contains(const std::string& path) const { return contents_.count(path) > 0; }
  // The content key an asset path of this bundle loads from.
  std::string KeyOf(const std::string& path) const;
  // Null when the bundle does not hold the path or the asset does not load.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& path) const {
    if (!Contains(path)) return nullptr;
    return engine::Assets::Load<T>(KeyOf(path));
  }

 private:
  std::string name_;
  std::string folderKey_;        // "bundles/<name>/"
  std::set<std::string> contents_;
  std::set<std::string> ownFiles_;
  bool holdsScenes_ = false;
};

}  // namespace Game::Foundation