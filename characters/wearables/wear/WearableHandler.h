#pragma once
// Base of every wear handler: one body slot of a character. It remembers the
// item worn there and writes the slot as {"guid"}. Before the character is set
// up `current` may hold a template (the authored default or the item a record
// named); set-up turns it into a live item. Handlers are plain records embedded
// in the character's settings, not components.
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/assets/AssetLoader.h"
#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace engine {
class Fields;
}

namespace Game::inline Characters {

class WearableHandler {
 public:
  virtual ~WearableHandler() = default;

  // The handler record last taken by the generic load.
  nlohmann::json node;
  // The worn item, or (before set-up) its template.
  engine::Ref<IOSimple> current;
  // Authored: the asset GUID of the item worn by default ("" for none).
  std::string defaultGuid;

  // {"guid": the worn item's preferred GUID} or {"guid": "none"}.
  virtual nlohmann::json ToJSON();
  // Generic load: a missing "guid" keeps the slot; the GUID of what is already
  // there (asset or customised) keeps it untouched; "none" empties it; anything else becomes the
  // template to wear at set-up (empty when nothing resolves).
  // Slots with their own load use it without keeping the record.
  template <class T>
  void FromJSON(const nlohmann::json& record, bool keepRecord = true) {
    std::string guid;
    if (!ReadGuid(record, guid)) return;
    EnsureDefault();
    if (Holds(guid)) return;
    SetPending(LoadItem<T>(guid));
    if (keepRecord) node = record;
  }

  // The authored settings of the slot.
  virtual void SerializeFields(engine::Fields& f);

  // True while `current` is a template that set-up has still to put on.
  bool IsPending() const { return pending_ && current; }

 protected:
  // The record's "guid" text; false when there is none.
  static bool ReadGuid(const nlohmann::json& record, std::string& guid);
  // The item for a GUID as type T: none for "none" or an unresolved GUID.
  template <class T>
  static IOSimple* LoadItem(const std::string& guid) {
    if (guid.empty() || guid == "none") return nullptr;
    return AssetLoader::LoadAssetByGUID<T>(guid);
  }
  // Whether `current` is the item a GUID names: its asset GUID, or its
  // customised GUID (what ToJSON writes for a user-made item).
  bool Holds(const std::string& guid) const;
  // Loads the authored default item once, unless something replaced it.
  void EnsureDefault();
  void SetPending(IOSimple* item);
  void ClearPending() { pending_ = false; }

 private:
  bool pending_ = false;
  bool defaultLoaded_ = false;
};

}  // namespace Game::Characters