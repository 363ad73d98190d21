#pragma once
// The fields one watering tool works on, each at most once, watered in the
// order they were added. A field that is destroyed drops out by itself.
#include <vector>

#include "core/IEntity.h"
#include "engine/core/Object.h"

namespace Game::inline Props {

class IGrowingField;

class Sprinkler {
 public:
  void AddField(IGrowingField* field);
  void RemoveField(IGrowingField* field);
  void ClearFieldList() { fields.clear(); }
  // One frame of water for every field.
  void Watering();
  // The live fields, in order.
  std::vector<IGrowingField*> growingFields() const;

 private:
  struct Entry {
    engine::Ref<Core::IEntity> owner;
    IGrowingField* field = nullptr;
  };
  std::vector<Entry> fields;
};

}  // namespace Game::Props