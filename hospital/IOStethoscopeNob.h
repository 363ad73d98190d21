#pragma once
// The stethoscope's chest piece, tied to the stethoscope by its tube: while
// the stethoscope hangs round an adult's neck, held on the patient it plays
// the heartbeat; let go it goes back to hang (or rest) on the stethoscope.
#include "core/IObject.h"

namespace engine {
class AudioSource;
}

namespace Game::inline Characters { class IOStethoscope; }
namespace Game::inline Hospital {


class IOStethoscopeNob : public Core::IObject {
  ENGINE_COMPONENT(IOStethoscopeNob)
 public:
  static constexpr float kBackSeconds = 0.5f;

  engine::Ref<IOStethoscope> stethoscope;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Vector3 initialRestPosition, hangPosition;
  float moveRadius = 6;

  bool IsHanging() const { return _isHanging; }
  // Hangs on the stethoscope (or rests beside it) again.
  void SetHanging(bool hanging);
  // The stethoscope is round an adult's neck.
  bool OnAdult() const;

  void Init() override;
  void IUpdate() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool _isHanging = false;
};

}  // namespace Game::Hospital