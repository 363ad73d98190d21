#pragma once
// The pet clinic's syringe: held over a pet it draws blood (a red filling),
// held over a bottle it empties the blood into it and lets itself go.
#include "engine/tween/Tween.h"
#include "objects/IOSimple.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Hospital {

class IOSimpleInjection : public IOSimple {
  ENGINE_COMPONENT(IOSimpleInjection)
 public:
  static constexpr float kTiltDegrees = 130;
  static constexpr float kTiltSeconds = 1;
  static constexpr float kDrawSeconds = 2;
  static constexpr float kEmptySeconds = 1;

  engine::Ref<engine::Transform> liquidFillerTransform;
  engine::Ref<engine::SpriteRenderer> liquidFiller;
  engine::Ref<engine::AudioSource> audioSource;

  bool IsEmpty() const { return isEmpty; }
  bool IsBusy() const { return busy_; }
  // How often it has let itself go after emptying.
  int SelfReleases() const { return selfReleases_; }

  void FillInjection();
  void EmptyTheInjection();
  void PlaySound();

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Tilt(float degrees);
  bool isEmpty = true;
  // A draw or an emptying under way: asked again each frame, it is not restarted.
  bool busy_ = false;
  int selfReleases_ = 0;
};

}  // namespace Game::Hospital