#pragma once
// A ladle: dipped into a pot of soup it takes the soup's colour, and held
// over a glass or a jug it pours that into it until its bowl is empty again. While it
// is held, only its bowl decides what it is over.
#include "engine/tween/Tween.h"
#include "objects/ILiquidFiller.h"
#include "objects/IOLiquidCarrier.h"

namespace engine {
class BoxCollider2D;
}

namespace Game::inline Objects {

class IOLadle : public IOLiquidCarrier, public ILiquidFiller {
  ENGINE_COMPONENT(IOLadle)
 public:
  // Seconds for the bowl to empty into a glass, and to fill in a pot.
  static constexpr float kEmptySeconds = 2.0f;
  static constexpr float kScoopSeconds = 1.0f;
  // Seconds a jug waits before it takes on what the bowl pours into it.
  static constexpr float kPourWait = 0.25f;

  // --- authored ---
  // The bowl's shape; the hover shape while held.
  engine::Ref<engine::BoxCollider2D> spoonCollider;
  // What it carries (and pours).
  engine::Color liquidColor = engine::Color::white();

  // Empty while the bowl shows no liquid at all.
  bool IsEmpty() const;
  // Fades the bowl to nothing.
  void EmptyTheFiller();
  void SetNewInteracteeCollider();
  void SetDefaultInteracteeCollider();

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void PlayGroundHitSound() override;
  // What the bowl holds is kept with the entity record ("liquid").
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  Core::IEntity* GetEntity() override { return this; }
  engine::Color GetLiquidColor() override { return liquidColor; }

 private:
  // Restarts the bowl's fade toward `to`.
  void FadeFiller(engine::Color to, float seconds);
  // Shapes the hover collider like `shape`, at `shape`'s local place.
  void ShapeInteracteeLike(engine::Collider2D* shape);
  engine::TweenPtr fillerFade_;
  // Where the running fade ends; what the bowl is about to show.
  engine::Color fadeTarget_{0, 0, 0, 0};
};

}  // namespace Game::Objects