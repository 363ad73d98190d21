/*
 * Loads a user-made asset in two steps: the saved record names a packaged template, and a copy of
 * that template then receives the record. LoadCustomAsset gets the record through ReadRecord and
 * returns a reference, while the coroutine waits for a storage read and answers through a
 * callback. Both finish in CopyOf.
 */
#pragma once
// CustomAssetManager's member templates: included at the end of AssetLoader.h,
// where both classes are complete.
#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"

namespace Game::inline Foundation {

template <class T>
T* CustomAssetManager::CopyOf(T* tpl, const std::string& guid, const nlohmann::json& record, bool requireCustomizable) {
  if (!tpl) return nullptr;
  // Tested on the template, before Instantiate, so a refusal leaves no stray copy. Without the
  // flag a plain object is still copied, just without a record.
  if (requireCustomizable && !dynamic_cast<ICustomizable*>(tpl)) return nullptr;
  T* copy = engine::Instantiate(tpl);
  if (!copy) return nullptr;
  if (auto* c = dynamic_cast<ICustomizable*>(copy)) c->SetCustomizableData(guid, record);
  return copy;
}

template <class T>
AssetRef<T> CustomAssetManager::LoadCustomAsset(const std::string& guid, bool loadMannequin) {
  auto record = ReadRecord(guid);
  if (!record) return AssetRef<T>{};
  const std::string templateGuid = TemplateGuid(*record, loadMannequin);
  if (templateGuid.empty()) return AssetRef<T>{};
  if constexpr (kIsComponentAsset<T>) {
    return CopyOf<T>(AssetLoader::LoadCataloguedAsset<T>(templateGuid), guid, *record, true);
  } else {
    // Sprites, clips and tables are never customisable.
    return AssetRef<T>{};
  }
}

template <class T>
engine::Routine CustomAssetManager::LoadCustomAssetCoroutine(std::string guid, std::function<void(T*)> onAssetLoaded) {
  static_assert(kIsComponentAsset<T>, "custom assets are scene objects");
  const bool record = StorageManager::IsSafeName(guid) && IsRecordGuid(guid);
  // For a refused GUID the operation gets an empty name and is not awaited.
  auto op = StorageManager::Read(record ? guid : std::string(), "");
  if (record) co_await op->Read();
  T* copy = nullptr;
  if (record && !op->data.empty()) {
    nlohmann::json record = op->Json(nullptr);
    if (record.is_object()) {
      const std::string templateGuid = TemplateGuid(record, false);
      if (!templateGuid.empty())
        copy = CopyOf<T>(AssetLoader::LoadCataloguedAsset<T>(templateGuid), guid, record, false);
    }
  }
  // A refused GUID, empty data or an unknown template still reaches the callback, with null.
  if (onAssetLoaded) onAssetLoaded(copy);
}

}  // namespace Game::Foundation
