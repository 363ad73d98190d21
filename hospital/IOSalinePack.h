#pragma once
// The saline bag that hangs on a drip stand. Its level is drawn by clipping
// its liquid sprite; a saline band on a patient drains it a little each
// frame, and a syringe bottle fills it up again.
#include <memory>

#include "engine/render/MaterialPropertyBlock.h"
#include "objects/IOSimple.h"
#include "characters/wearables/wear/IObjectSlot.h"

namespace Game::inline Hospital {

class IOSalinePack : public IOSimple, public IDrainingCarrier {
  ENGINE_COMPONENT(IOSalinePack)
 public:
  // Within this of full counts as full.
  static constexpr float kFullTolerance = 0.01f;
  // An empty bag let go shrinks away over this many seconds.
  static constexpr float kShrinkSeconds = 0.5f;

  // --- authored ---
  engine::Ref<engine::SpriteRenderer> salineRenderer;
  // Level drained per second; a fill runs five times as fast.
  float fillerSpeed = 0.1f;
  engine::Color liquidColor = engine::Color::white();
  bool fillAtStart = false;
  bool destroyOnEmpty = false;

  float Level() const { return fillerPropertyBlock.GetFloat("_ClipThreshold"); }
  bool IsCarrierFull() const { return Level() >= 1.0f - kFullTolerance; }
  bool IsCarrierEmpty() const { return Level() <= 0.0f; }
  // Writes the level (0..1) and colour into the liquid sprite.
  void SetFillerPropertyBlock(float value, engine::Color color);
  // One frame of filling in `color`; true once within 0.01 of full.
  bool FillCarrier(engine::Color color);
  // One frame of draining, keeping the colour; true once empty.
  bool EmptyTheCarrier() override;

  void Init() override;
  void OnReleased() override;
  // "fillValue" with the object record, so a half-used bag stays half used.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::MaterialPropertyBlock fillerPropertyBlock;
  std::shared_ptr<engine::Texture2D> fillerTexture;
};

}  // namespace Game::Hospital