#pragma once
// The scrolling row of the expression palette. A sideways drag scrolls it
// (and flings it on release); a thumbnail pulled upward, between 30 and 150
// degrees, by 0.625 or more becomes a draggable copy that takes the finger.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace Core {
class IObject;
class InteractiveSystem;
}  // namespace Core

namespace Game::inline Characters {

class AnimationAssetManager;
class AnimationDisplayThumbnail;
class AnimationPalette;
struct AnimationInfo;

class AnimationContent : public engine::Component {
  ENGINE_COMPONENT(AnimationContent)
 public:
  static constexpr int EMPTY = -999;
  static constexpr float dragThreshold = 0.625f;
  static constexpr float gapBetweenThumbnail = 1.12f;

  std::vector<AnimationDisplayThumbnail*> animations;
  int dragPointerId = EMPTY;
  AnimationDisplayThumbnail* animationObj = nullptr;
  engine::Vector2 dragStart;
  float offset = 0;
  float lastTouchX = 0, currentTouchX = 0;
  // The row's target local x and its range.
  float targetPosition = 0;
  float leftLimit = 0, rightLimit = 0;
  std::shared_ptr<AnimationAssetManager> animationAssetManager;
  std::string expressionTapAudio = "sfx_expression tap";
  std::string expressionDragAudio = "sfx_expression drag";

  AnimationPalette* Palette() const { return palette_; }
  void Init(Core::InteractiveSystem* iSystem, std::shared_ptr<AnimationAssetManager> manager, AnimationPalette* palette);
  // Fills the row, one thumbnail a frame.
  engine::Routine SetData();
  AnimationDisplayThumbnail* SetThumbnailData(const AnimationInfo& info, engine::Transform* parent, engine::Vector3 localPos);
  void UpdatePositions(int count);
  void IUpdate();
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId);
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId);
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId);

 private:
  float LocalX(engine::Vector2 worldPoint) const;
  void SetRowX(float x);
  void PlaySound(const std::string& id) const;
  AnimationPalette* palette_ = nullptr;
  Core::InteractiveSystem* iSystem_ = nullptr;
};

}  // namespace Game::Characters