#pragma once
// One screen width of palette slots. Each slot holds a placeholder or,
// while the batch is shown, the loaded character itself.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Game::inline Characters {

class BatchPaletteContent;
class CharacterDatabase;
class CharacterPalette;
class PaletteObject;
class PalettePlaceHolder;

class Batch : public engine::Component {
  ENGINE_COMPONENT(Batch)
 public:
  static constexpr const char* kPlaceHolderPath = "prefabs/characters/PalettePlaceHolder.json";
  // Marks the slot of the character creator.
  static constexpr const char* kSilhouette = "SILHOUETTE";
  // How far below the rest line the slots wait while the strip is closed.
  static constexpr float kHiddenDrop = 2.2f;

  CharacterPalette* palette = nullptr;
  BatchPaletteContent* content = nullptr;
  std::vector<engine::Ref<PaletteObject>> paletteObjects;
  float scaleFactor = 0.75f;
  float gap = 2.5f;
  float restLine = -1.38f;
  float zOrder = 0;
  int currentCharacterCount = 0;
  bool IsLoaded = false;

  float Width() const { return gap * (static_cast<float>(paletteObjects.size()) + 1.0f); }

  void Init(const std::vector<std::string>& guids, CharacterPalette* owner, BatchPaletteContent* strip);
  // A new placeholder for the GUID (null, logged, when the asset is missing).
  PalettePlaceHolder* GetPlaceHolder(const std::string& guid);
  void UpdatePositions(bool lerp);
  // Swaps the placeholders for their characters, one a frame.
  engine::Routine Load(CharacterDatabase* database);
  // Characters back to placeholders (their records stored); with dispose
  // the batch is destroyed too.
  void Unload(bool dispose);
  bool AddObjectInBatch(PaletteObject* paletteObject);
  void RemoveObjectFromBatch(PaletteObject* paletteObject);
  // Put in where it lies: before the first slot further right.
  void OnCharacterDropped(PaletteObject* paletteObject);
  PaletteObject* GetDragCharacter(engine::Vector2 worldPoint) const;
  std::vector<PaletteObject*> GetCharactersLoadedInPalette() const;

 private:
  // Local target of a slot object at local x.
  engine::Vector3 SlotTarget(PaletteObject* o, float x) const;
};

}  // namespace Game::Characters