#pragma once
// Writes user-made asset records and turns a record back into a live object:
// the packaged template named in the record is copied and the copy is handed
// the record. Records are compact JSON at their storage path, with
// "PrefabGuid" (the template) and, for assets the creators preview,
// "MannequinGuid".
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/assets/AssetRef.h"
#include "foundation/assets/ICustomizable.h"
#include "foundation/storage/ReadOperation.h"
#include "foundation/storage/StorageManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace Game::inline Foundation {

class AssetLoader;

class CustomAssetManager : public engine::Component {
  ENGINE_COMPONENT(CustomAssetManager)
 public:
  static CustomAssetManager* instance() { return instance_.get(); }

  // Does nothing; kept for the scene builder's start-up order.
  void Init() {}

  // Adds "PrefabGuid" to the object's record and writes it to its path.
  // False when there is nothing to save or the write was refused.
  static bool SaveCustomizable(ICustomizable* customizable);
  // Deletes the record file (a reset creator slot).
  static bool DestroyCustomizable(const std::string& customizedGuid);

  // A live copy of the record's template ("MannequinGuid" when loadMannequin,
  // else "PrefabGuid") that has been given the record; null when the record is
  // missing, empty or not JSON, names no template, the template does not
  // load, or it is not customisable.
  template <class T>
  AssetRef<T> LoadCustomAsset(const std::string& guid, bool loadMannequin);

  // The same over frames (the record may come from the packaged root), with
  // "PrefabGuid" only; a copy that is not customisable is handed over without
  // data. onAssetLoaded always runs, with null when nothing loaded.
  template <class T>
  void LoadCustomAssetAsync(const std::string& guid, std::function<void(T*)> onAssetLoaded) {
    StartCoroutine(LoadCustomAssetCoroutine<T>(guid, std::move(onAssetLoaded)));
  }
  template <class T>
  engine::Routine LoadCustomAssetCoroutine(std::string guid, std::function<void(T*)> onAssetLoaded);

  // Whether a GUID can name a record: "<folder>/<name>", one folder deep, in
  // a folder of the creators' records (never the rooms', the reset's backup
  // or the object creator's folders, nor a file of the storage root such as
  // a photo). Any other GUID reaches no file at all, so a GUID a save holds
  // can never set another store's file aside.
  static bool IsRecordGuid(const std::string& guid);
  // The record at a GUID as an object, or none (not a record GUID, missing,
  // empty, not JSON).
  static std::optional<nlohmann::json> ReadRecord(const std::string& guid);
  // The template GUID a record names; "" when missing or not text.
  static std::string TemplateGuid(const nlohmann::json& record, bool loadMannequin);

  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  static T* CopyOf(T* tpl, const std::string& guid, const nlohmann::json& record, bool requireCustomizable);

  static inline engine::Ref<CustomAssetManager> instance_;
};

}  // namespace Game::Foundation
// The member templates need the loader; they live with it.
#include "foundation/assets/AssetLoader.h"
