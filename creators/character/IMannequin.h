#pragma once
// The mannequins of the character creator: a character or pet being dressed
// in a creator slot. Each is a user-made asset whose record is the slot file:
//   {"wearables": ..., "skin": ..., "MannequinGuid": ...,
//    "CharacterName": ... (character, baby), "CharacterHeight": ... (character),
//    "PrefabGuid": ... (added when saved)}
// Reopening a slot goes through AssetLoader::LoadMannequinByGuid(slot path).
#include <string>

#include <nlohmann/json.hpp>

#include "app/assets/ICustomizable.h"
#include "engine/core/Component.h"

namespace Game {

class IMannequin : public engine::Component, public ICustomizable {
 public:
  // GUID of the in-game template the slot becomes ("PrefabGuid").
  std::string prefabGuid;
  // GUID of this mannequin's own template ("MannequinGuid").
  std::string mannequinGuid;
  // The slot file; also the customised GUID once saved or loaded.
  std::string slotPath;
  nlohmann::json wearables = nlohmann::json::object();
  nlohmann::json skin = nlohmann::json::object();

  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;
  // Removes the slot's record (a slot the child resets).
  void ResetSlot();

  void SerializeFields(engine::Fields& f) override;

 protected:
  // The folder new slot files of this kind go to.
  virtual const char* SlotFolder() const = 0;
  // Keys only some kinds keep.
  virtual void WriteOwnKeys(nlohmann::json& /*node*/) const {}
  virtual void ReadOwnKeys(const nlohmann::json& /*node*/) {}
};

class CharacterMannequin : public IMannequin {
  ENGINE_COMPONENT(CharacterMannequin)
 public:
  std::string characterName;
  float characterHeight = 1.0f;
  void SerializeFields(engine::Fields& f) override;

 protected:
  const char* SlotFolder() const override { return "CustomCharacters/"; }
  void WriteOwnKeys(nlohmann::json& node) const override;
  void ReadOwnKeys(const nlohmann::json& node) override;
};

class BabyMannequin : public IMannequin {
  ENGINE_COMPONENT(BabyMannequin)
 public:
  std::string characterName;
  void SerializeFields(engine::Fields& f) override;

 protected:
  const char* SlotFolder() const override { return "CustomCharacters/"; }
  void WriteOwnKeys(nlohmann::json& node) const override;
  void ReadOwnKeys(const nlohmann::json& node) override;
};

class NewBornMannequin : public IMannequin {
  ENGINE_COMPONENT(NewBornMannequin)

 protected:
  const char* SlotFolder() const override { return "NewBornCustomCharacters/"; }
};

class PetMannequin : public IMannequin {
  ENGINE_COMPONENT(PetMannequin)

 protected:
  const char* SlotFolder() const override { return "CustomPets/"; }
};

class AnimalMannequin : public IMannequin {
  ENGINE_COMPONENT(AnimalMannequin)

 protected:
  const char* SlotFolder() const override { return "CustomPets/"; }
};

class AnimalNewBornMannequin : public IMannequin {
  ENGINE_COMPONENT(AnimalNewBornMannequin)

 protected:
  const char* SlotFolder() const override { return "NewBornCustomCharacters/"; }
};

}  // namespace Game
