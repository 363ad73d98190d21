#pragma once
// A piece of a character that is an entity of its own (hands, head, hair,
// mouth): objects dropped on it are offered to it directly. It knows its
// character and lives in the character's room.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/ICharacterPart.h"
#include "core/IEntity.h"

namespace Game::inline Characters {

class PaletteObject;

class CharacterPart : public Core::IEntity, public ICharacterPart {
 public:
  engine::Ref<PaletteObject> character;

  PaletteObject* Character() const { return character.get(); }
  // Binds the part to `owner` and lets it join the owner's room.
  void ReInitialize(PaletteObject* owner) override;
  // The character's frame step, its saving and its restoring reach the
  // entity's own calls.
  void PartUpdate() override { IEUpdate(); }
  nlohmann::json PartToJSON() override { return ToJSON(nullptr); }
  void PartFromJSON(const nlohmann::json& node) override { FromJSON(node); }

  // The "parts" object of a character record: each part's record by the
  // part's object name; parts that write nothing are left out.
  static nlohmann::json PartsToJSON(const std::vector<engine::Ref<CharacterPart>>& parts);
  // Binds every part to `owner`, then hands each its entry of `partsData`
  // (a missing entry as null) unless `partsData` holds nothing.
  static void ApplyPartRecords(const std::vector<engine::Ref<CharacterPart>>& parts,
                               const nlohmann::json& partsData, PaletteObject* owner);

  void SerializeFields(engine::Fields& f) override;

 protected:
  // node (made an object when null) with "child" = the held object's own
  // record plus its "localPos"; node unchanged when `held` writes nothing.
  // While the part holds nothing, a kept record it could not make is written.
  nlohmann::json WithChildRecord(nlohmann::json node, Core::IObject* held);
  // Re-creates a saved "child" record under this part in its room (at
  // `scale` when given) and gives it its record; null when nothing was made.
  Core::IObject* RestoreChild(const nlohmann::json& record, std::optional<engine::Vector3> scale = std::nullopt);
  // The room's floor takes `o` (a plain release would offer it back here).
  void PutOnFloor(Core::IObject* o);
};

}  // namespace Game::Characters