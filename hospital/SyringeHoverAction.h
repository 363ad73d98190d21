#pragma once
// The injection syringe: held over a syringe bottle it fills (up to 60 % from
// any bottle, taking that bottle's colour; beyond, only from a bottle of its
// own colour), held over a patient it empties, and once empty over the
// patient it cures the stomach and intestine complaints.
#include "characters/ICureSource.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "hospital/HoverAction.h"

namespace engine {
class SpriteRenderer;
class Texture2D;
}  // namespace engine

namespace Game::inline Hospital {

class IOSyringeBottle;

class SyringeHoverAction : public HoverAction, public ICureSource {
  ENGINE_COMPONENT(SyringeHoverAction)
 public:
  // The bottle in it decides which of the two it ends.
  void AddCures(std::vector<Thought>& out) const override {
    out.insert(out.end(), {Thought::IntestineSyringe, Thought::StomachSyringe});
  }
  // Of a full syringe per second, filling and emptying alike.
  static constexpr float kRate = 0.75f;
  // Up to this level any bottle may fill (and recolour) the syringe.
  static constexpr float kAnyColourLevel = 0.6f;
  static constexpr float kShrinkSeconds = 0.5f;

  engine::Ref<engine::SpriteRenderer> fillerRenderer;
  engine::Color liquidColor = engine::Color::white();
  bool fillAtStart = false;
  bool destroyOnEmpty = false;

  float Level() const { return fillerPropertyBlock.GetFloat("_ClipThreshold"); }
  bool IsCarrierEmpty() const { return Level() <= 0; }
  bool IsCarrierFull() const { return Level() >= 1; }
  void SetFillerPropertyBlock(float level, engine::Color color);
  static bool SameColour(engine::Color a, engine::Color b);

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject*, Core::IEntity*) override {}
  void SerializeFields(engine::Fields& f) override;

 private:
  bool Fill(IOSyringeBottle* bottle);
  engine::MaterialPropertyBlock fillerPropertyBlock;
  std::shared_ptr<engine::Texture2D> fillerTexture;
};

}  // namespace Game::Hospital