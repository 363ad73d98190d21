#pragma once
// A small particle emitter: particles fly out of the transform's position and
// fade over their life, drawn as dots. Calls and counts are kept so code and
// tests can read back what was asked for.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;

  void Play();
  // Stops emitting; live particles finish their life unless `clear`.
  void Stop(bool clear = false);
  void Pause();
  void Clear() { particles_.clear(); }
  // Emit `count` particles now (whether playing or not).
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  // Where the latest particles came from (world space).
  Vector3 emitPosition() const { return emitPosition_; }
  int totalEmitted() const { return totalEmitted_; }
  int playCount() const { return playCount_; }

  // Settings.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float startSpeed = 1.0f;
  float startSize = 0.1f;
  Color startColor = Color::white();
  // When set, a particle's colour runs from the first to the second key over
  // its life, times the start colour.
  bool colorOverLifetime = false;
  Color lifetimeColorStart = Color::white();
  Color lifetimeColorEnd = Color::white();
  float emissionRate = 10.0f;  // per second while emitting
  // Degrees of the fan particles leave in, centred on the transform's local
  // +x as drawn (mirroring included); 360 sends them every way.
  float coneAngle = 360.0f;
  // World units below the emitter where falling particles end, as on a floor
  // (0: they fall on until their life ends).
  float fallLimit = 0.0f;
  int maxParticles = 1000;
  float gravityModifier = 0.0f;
  float simulationSpeed = 1.0f;  // multiplies the time step of the whole system

  Bounds bounds() const override;
  void SerializeFields(Fields& f) override;
  void Awake() override;
  void Update() override;
  void Draw(const detail::RenderView& view) override;

 private:
  struct Particle {
    Vector3 position, velocity;
    float age = 0, life = 1;
  };
  float NextRandom();
  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false, paused_ = false;
  float time_ = 0, emitAccumulator_ = 0;
  Vector3 emitPosition_;
  int totalEmitted_ = 0, playCount_ = 0;
  uint32_t rng_ = 0x9e3779b9u;  // own stream: particles must not shift the game's random sequence
};

}  // namespace engine
