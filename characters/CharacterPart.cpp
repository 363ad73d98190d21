#include "characters/CharacterPart.h"

#include "characters/PaletteObject.h"
#include "engine/scene/Fields.h"

namespace Game {

void CharacterPart::ReInitialize(PaletteObject* owner) {
  character = owner;
  SetISystem(owner ? owner->HeldSystem() : nullptr);
}

nlohmann::json CharacterPart::PartsToJSON(const std::vector<engine::Ref<CharacterPart>>& parts) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& ref : parts) {
    CharacterPart* part = ref.get();
    if (!part) continue;
    nlohmann::json record = part->ToJSON(nullptr);
    if (!record.is_null()) out[part->GetName()] = std::move(record);
  }
  return out;
}

void CharacterPart::ApplyPartRecords(const std::vector<engine::Ref<CharacterPart>>& parts,
                                     const nlohmann::json& partsData, PaletteObject* owner) {
  const bool hasRecords = partsData.is_object() && !partsData.empty();
  for (const auto& ref : parts) {
    CharacterPart* part = ref.get();
    if (!part) continue;
    part->ReInitialize(owner);
    if (!hasRecords) continue;
    auto it = partsData.find(part->GetName());
    part->FromJSON(it == partsData.end() ? nlohmann::json() : *it);
  }
}

void CharacterPart::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.ref("character", character);
}

}  // namespace Game
