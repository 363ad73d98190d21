#pragma once
// The treatments a hover tool gives a patient: the dental mirror over a
// mouth (a check-up when it leaves), eye drops held 2 s over an eye, the
// tooth pliers held 3 s over a mouth (a pulled tooth), the thermometer over
// a head (it reads a temperature) and the tattoo remover's foam.
#include <memory>
#include <string>

#include "characters/ICureSource.h"
#include "engine/core/Math.h"
#include "hospital/HoverAction.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
class Prefab;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Hospital {


// While carried the tool hovers with the area of `hoverCollider`; let go, its
// own collider's shape comes back.
void SwapColliderWhileCarried(IOHover* tool, engine::Ref<engine::BoxCollider2D> hoverCollider);
// The adult a body part belongs to, or null.
CharacterBehaviour* OwnerAdult(Core::IEntity* part);

class DentalToolHoverAction : public HoverAction, public ICureSource {
  ENGINE_COMPONENT(DentalToolHoverAction)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::DentalCheckup); }
  engine::Ref<engine::BoxCollider2D> hoverCollider;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

class EyeDropHoverAction : public HoverAction, public ICureSource {
  ENGINE_COMPONENT(EyeDropHoverAction)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::EyeDrop); }
  static constexpr float kCureSeconds = 2.0f;
  float rotateTo = 0;
  engine::Ref<engine::ParticleSystem> dropParticle;
  engine::Ref<engine::BoxCollider2D> hoverCollider;
  float _dropTimer = 0;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool OverEye(Core::IObject* interactee, Core::IEntity* interactor) const;
};

class TeethRemoveHoverAction : public HoverAction, public ICureSource {
  ENGINE_COMPONENT(TeethRemoveHoverAction)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::TeethRemoval); }
  static constexpr float kPullSeconds = 3.0f;
  static constexpr float kGrowSeconds = 0.5f;
  std::shared_ptr<engine::Prefab> teeth;
  engine::Vector3 spawnPosition;
  float _hoverTime = 0;
  engine::Ref<Core::IObject> _spawnTeeth;

  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void RemoveTeeth(engine::Vector3 position);
  void SerializeFields(engine::Fields& f) override;

 private:
  bool CanPull(Core::IEntity* interactor) const;
};

class ThermometerHoverAction : public HoverAction {
  ENGINE_COMPONENT(ThermometerHoverAction)
 public:
  std::shared_ptr<engine::Sprite> selectedSprite, unselectedSprite;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::SceneObject> temperatureTextSceneNode;
  engine::Ref<engine::Text> temperatureText;

  // What the display reads ("" while it shows nothing).
  const std::string& Reading() const { return reading_; }
  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Show(const std::string& text);
  void ShowSprite(const std::shared_ptr<engine::Sprite>& s);
  std::string reading_;
};

class TattooRemoveHoverAction : public HoverAction {
  ENGINE_COMPONENT(TattooRemoveHoverAction)
 public:
  std::shared_ptr<engine::Prefab> foamVfx;
  engine::Ref<engine::SceneObject> _spawnedParticles;
  // The first tattoo takes this long; the count is never restarted.
  float _interval = 2;
  engine::Ref<engine::BoxCollider2D> hoverCollider;

  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital