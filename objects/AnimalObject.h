#pragma once
// A tappable animal (a fish in its bowl, a pet): each tap steps its
// animation and sound, it turns to face the way it is dragged, and it eats
// food dropped on its mouth. Its own entities (the bowl's parts) are saved
// with it by position.
#include <string>
#include <vector>

#include "foundation/sound/AudioObject.h"
#include "core/IObject.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Objects {

class AnimalObject : public Core::IObject {
  ENGINE_COMPONENT(AnimalObject)
 public:
  // A move per update beyond this turns the animal.
  static constexpr float kTurnThreshold = 0.075f;

  // --- authored ---
  engine::Vector3 rightDirScale{1, 1, 1};
  engine::Vector3 leftDirScale{-1, 1, 1};
  std::string eatingClip;
  engine::Ref<engine::ParticleSystem> eatingEffect;
  engine::Ref<engine::Animator> anim;
  std::string eatingState = "anim_eat";
  engine::Ref<engine::Collider2D> mouthCollider;
  int totalAnimStates = 0;
  std::vector<AudioObject> tapSounds;
  std::vector<engine::Ref<Core::IEntity>> childObjects;
  bool isRightOriented = true;

  // --- state ---
  int currentState = 0;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildAttached(Core::IEntity* child) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // "children": one element per child object, null where it writes nothing.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void OnSelected() override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  void OnMoved(engine::Vector2 moveVector) override;
  void OnReleased() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  void UpdateState();
  void PlayAnimationState(const std::string& stateName);
  void PlayEatingEffect(engine::Color color);
  // The drop-detection shape takes the mouth's place and size.
  void SetNewInteracteeCollider();
  // ... or the touch collider's.
  void SetDefaultInteracteeCollider();
  bool FacesRight() const { return facingRight_; }

  void SerializeFields(engine::Fields& f) override;

 private:
  void CopyInteracteeShape(engine::Collider2D* from);
  bool facingRight_ = true;
};

}  // namespace Game::Objects