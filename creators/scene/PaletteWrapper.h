#pragma once
// One item of the build palette's grid: it owns the item's thumbnail (a
// copy of the item itself, shrunk to fit a cell, with a card behind it) and
// makes real copies of the item for the room, pulled out under the finger or
// tapped out beside the palette.
#include <memory>
#include <string>

#include "foundation/config/IslandNames.h"
#include "creators/scene/SceneCreatorPaletteData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace Core {
class IObject;
}

namespace Game::inline Creators {

class CreatorContent;
class IOCustomBgPaper;

class PaletteWrapper {
 public:
  // Thumbnails never grow past this (objects) and this height (papers).
  static constexpr float kObjectFit = 1.75f;
  static constexpr float kPaperFit = 2.0f;
  // The grow-in runs at 8 per second (an eighth of a second).
  static constexpr float kGrowRate = 8.0f;
  // Thumbnails are named after their item with this in front.
  static constexpr const char* kThumbPrefix = "Thumb_";
  // Thumbnails draw this much higher than their item, above the strip and
  // whatever room control it covers; copies for the room come back down.
  static constexpr int kOrderLift = 100;

  PaletteWrapper(CreatorContent* content, engine::Transform* parent) : creatorContent(content), parentTransform(parent) {}
  virtual ~PaletteWrapper();
  // Moves every drawing order of an object (its sorting group's, else each renderer's).
  static void LiftOrders(Core::IObject* o, int by);

  engine::Ref<Core::IObject> loadedObject;
  engine::Ref<engine::Transform> card;
  engine::Ref<engine::Transform> parentTransform;
  float scale = 1;
  float yOffset = 0;
  float zOrder = -1;
  CreatorContent* creatorContent = nullptr;
  IslandNames worldName = IslandNames::None;

  // Loads the thumbnail once (ends at once when it has one). False when its
  // asset loads nothing: the grid logs it and goes on with the next.
  virtual engine::Routine LoadAsync(bool* ok) = 0;
  // A copy of the item under `parent`, registered with the room, at
  // `worldPosition`, growing from the thumbnail's size to full size.
  virtual Core::IObject* GetNewInstance(engine::Transform* parent, engine::Vector3 worldPosition);
  // A copy that grows to full size and is then let go to settle in the room.
  virtual Core::IObject* GetNewInstanceOnTap(engine::Transform* parent, engine::Vector3 worldPosition);

  // Visibility: a thumbnail far above or below the view is switched off.
  void Init() { IUpdate(); }
  void IUpdate();
  bool IsOverlapPoint(engine::Vector2 worldPoint) const;
  void Unload();
  void SetLocalYOffset(float y) { yOffset = y; }
  IslandNames WorldName() const { return worldName; }
  float Width() const;

 protected:
  engine::Transform* ParentTransform() const { return parentTransform.get(); }
  // Shared steps of the loads.
  static void PutOnUnlitLayer(Core::IObject* o);
  void StartGrow(float from, float to);
};

class EntityPaletteWrapper : public PaletteWrapper {
 public:
  EntityPaletteWrapper(CreatorContent* content, engine::Transform* parent, IEntityContainer c)
      : PaletteWrapper(content, parent), container(std::move(c)) {}
  IEntityContainer container;
  engine::Routine LoadAsync(bool* ok) override;
};

class BgPaletteWrapper : public PaletteWrapper {
 public:
  BgPaletteWrapper(CreatorContent* content, engine::Transform* parent, BgContainer c, IOCustomBgPaper* tpl);
  BgContainer container;
  engine::Ref<IOCustomBgPaper> templateObject;
  std::shared_ptr<engine::Sprite> bgSprite;
  engine::Routine LoadAsync(bool* ok) override;
  Core::IObject* GetNewInstance(engine::Transform* parent, engine::Vector3 worldPosition) override;
};

}  // namespace Game::Creators