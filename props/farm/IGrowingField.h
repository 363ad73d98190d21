#pragma once
// Something a watering tool works on: a garden plot, or a decoration that
// grows by itself. Tools reach it only through these calls.

namespace Game::inline Props {

class IGrowingField {
 public:
  virtual ~IGrowingField() = default;
  // Tilled and free for a seedling.
  virtual bool IsFieldReady() = 0;
  // What grows here is complete (watering it does nothing more).
  virtual bool IsPlantReady() = 0;
  // One frame of tilling; true on the frame the field becomes tilled.
  virtual bool PrepareField() = 0;
  // One frame of watering; true once growth is complete.
  virtual bool CultivateGrowable() = 0;
  // Back to untilled soil.
  virtual void ResetField() = 0;
};

}  // namespace Game::Props