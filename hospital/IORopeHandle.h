#pragma once
// A thermometer on a hose: the handle is pulled out on its hose (never
// further than the hose reaches), leans along the way it is pulled, and held
// over a grown-up shows a temperature between 91 and 99 until it leaves
// them. Let go, it goes back to its holder.
#include <string>

#include "core/IObject.h"
#include "objects/DigitDisplay.h"

namespace engine {
class AudioSource;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Hospital {


class IORopeHandle : public Core::IObject {
  ENGINE_COMPONENT(IORopeHandle)
 public:
  // The smallest squared movement (world units) that turns the handle.
  static constexpr float kTurnThreshold = 0.0005f;
  static constexpr float kTurnFollow = 0.2f;
  static constexpr float kColourTime = 0.1f;
  static constexpr int kLowestReading = 91;
  static constexpr int kHighestReading = 99;
  static constexpr const char* kNoReading = "00";

  // --- authored ---
  engine::Ref<engine::Transform> parent;
  // How far the handle reaches from where it rests (world units).
  float pipeLength = 3;
  // Euler degrees.
  engine::Vector3 idleRotation;
  bool flipRotation = false;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<DigitDisplay> textMeshPro;
  std::string hoverSound;
  std::string dragSound;
  // Drawn from the holder to the handle, when set.
  engine::Ref<engine::LineRenderer> hose;

  // --- state ---
  engine::Vector3 initPos;
  engine::Vector2 move;
  engine::Quaternion tiltRotation = engine::Quaternion::identity();
  bool isTemperatureShowing = false;
  engine::Ref<engine::AudioSource> audioSource;

  // What the display reads.
  std::string Reading() const;

  void Init() override;
  void IUpdate() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void OnMoved(engine::Vector2 moveVector) override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Loop(const std::string& sound);
  void StopEffects();
  void DrawHose();
};

}  // namespace Game::Hospital
