#pragma once
// A movable thing that holds a liquid: a glass, a bottle, a jug. How full it
// is and the liquid's colour live in its filler sprite's property block
// ("_ClipThreshold" draws the bottom part of the liquid sprite, "_Tint"
// colours it), so the drawn level is the level. Held over something it can
// pour into, it tilts and, once tilted, pours; held over a mouth it is drunk.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
class Texture2D;
}  // namespace engine

namespace Game::inline Objects {

class IOLiquidFiller : public IOSimple {
  ENGINE_COMPONENT(IOLiquidFiller)
 public:
  static constexpr const char* MainTex = "_MainTex";
  static constexpr const char* ClipThreshold = "_ClipThreshold";
  static constexpr const char* Tint = "_Tint";
  // Within this of full counts as full for a pour that is filling it.
  static constexpr float kFullTolerance = 0.01f;
  // Degrees short of the pour angle at which pouring starts.
  static constexpr float kPourAngleTolerance = 7.0f;

  // --- authored ---
  std::string pourSound;
  std::string pourDefaultSound = "Beverage Pour 1";
  std::string drinkSound = "sfx_drink";
  // Pours for ever: no level, never full, never empty.
  bool rotateInfinitely = false;
  engine::Ref<engine::SpriteRenderer> fillerRenderer;
  // Pour angle in degrees about z (the sign says which way it tips).
  float fillerRotation = 0;
  engine::Ref<engine::ParticleSystem> vfxEffect;
  // Level change per second while filling or emptying.
  float fillerSpeed = 1;
  // What it pours into others, and the starting colour of glasses and bottles.
  engine::Color liquidColor = engine::Color::white();

  // --- state ---
  std::shared_ptr<engine::Texture2D> fillerTexture;
  engine::Quaternion toRotation = engine::Quaternion::identity();
  float nextDrinkSoundTime = 0;
  float nextPourSoundTime = 0;

  float GetFilledValue() const;
  engine::Color GetLiquidColor() const;
  // The colour it pours: what it holds (an endless pourer, its own colour).
  engine::Color PouredColor() const;
  // Full from within 0.01 of the top, as a fill stops there.
  bool IsCarrierFull() const { return !rotateInfinitely && GetFilledValue() >= 1.0f - kFullTolerance; }
  bool IsCarrierEmpty() const { return !rotateInfinitely && GetFilledValue() <= 0.0f; }
  bool HasPropertyBlock() const { return hasBlock_; }

  // Writes the level (stored as given) and colour into the filler sprite.
  void SetFillerPropertyBlock(float value, engine::Color color);
  // One frame of filling in `fillColor`; true once within 0.01 of full.
  bool FillCarrier(engine::Color fillColor);
  // One frame of emptying; true once empty (always for an endless pourer).
  bool EmptyTheCarrier();
  // One frame of tilting toward the pour angle; true once it is reached.
  bool RotateFiller();

  virtual void SetDefaultInteracteeCollider() {}
  virtual void SetNewInteracteeCollider() {}
  virtual void PlayDrinkSound();
  virtual void PlayPourSound();

  void Init() override;
  void InitAsPaletteObject() override;
  // Over a target while its interactee shape overlaps the target's box.
  bool IsOverlapAABB(Core::IEntity* other) override;
  // "fillValue" and the tint's "R", "G", "B" with the entity record.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The main box's size and offset copied into the interactee shape.
  void CopyShapeToInteractee(engine::Collider2D* shape);
  void EaseUpright();

 private:
  void TakeFillerTexture();
  void PlayOnce(const std::string& sound, float& nextTime);
  engine::MaterialPropertyBlock fillerPropertyBlock_;
  bool hasBlock_ = false;
};

}  // namespace Game::Objects