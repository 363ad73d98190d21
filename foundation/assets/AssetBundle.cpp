/*
 * Opens bundle folders and answers which asset paths they hold. LoadFromFile walks the folder once
 * and records its files, then adds the paths its catalogue lists; Contains and KeyOf later work
 * from those sets without touching the disk. Open bundles sit in one shared list, which a world
 * reset empties, though a caller's shared_ptr keeps its own bundle alive.
 */
#include "foundation/assets/AssetBundle.h"

#include <filesystem>

#include "foundation/assets/WorldAssetManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneLoader.h"

namespace fs = std::filesystem;

namespace Game::inline Foundation {

namespace {

std::vector<std::shared_ptr<AssetBundle>>& Open() {
  static std::vector<std::shared_ptr<AssetBundle>> open;
  return open;
}

void EnsureResetHook() {
  static bool added = false;
  if (added) return;
  added = true;
  engine::World::Get().AddResetHook([] { Open().clear(); });
}

// The name becomes one folder under bundles/, so separators and the dot names, which would lead to
// another folder, are refused.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos &&
         name != "." && name != "..";
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& name) {
  EnsureResetHook();
  for (auto& b : Open())
    if (b->name_ == name) return b;
  if (!IsPlainName(name)) return nullptr;
  const fs::path folder = fs::path(engine::Paths::contentDir()) / "bundles" / name;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return nullptr;

  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  bundle->name_ = name;
  bundle->folderKey_ = "bundles/" + name + "/";
  // The error_code forms do not throw on a file system error; the walk just stops and the files
  // found so far stay.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    // Relative with forward slashes on every platform, as catalogue paths are:
    // bundles/main/ui/a.png in bundle "main" gives "ui/a.png".
    const std::string rel = it->path().lexically_relative(folder).generic_string();
    bundle->ownFiles_.insert(rel);
    bundle->contents_.insert(rel);
    if (rel.rfind("scenes/", 0) == 0) bundle->holdsScenes_ = true;
  }
  // What the catalogue lists is part of the bundle even where it lies in the
  // shared content tree.
  const std::string catalogue = name + ".json";
  if (bundle->ownFiles_.count(catalogue)) {
    WorldAssetManager::RegisterLoader();
    if (auto m = engine::Assets::Load<WorldAssetManager>(bundle->folderKey_ + catalogue))
      for (const AssetContainer& c : m->AllAssetContainers())
        if (!c.path.empty()) bundle->contents_.insert(c.path);
  }
  Open().push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Open(); }

void AssetBundle::UnloadAllAssetBundles() { Open().clear(); }

std::string AssetBundle::KeyOf(const std::string& path) const {
  // In bundle "main", its own file "ui/a.png" gives "bundles/main/ui/a.png"; a path that is only
  // catalogued comes back unchanged.
  return ownFiles_.count(path) ? folderKey_ + path : path;
}

}  // namespace Game::Foundation
