/*
 * Simulates particles on the CPU: Update turns elapsed time into whole particles through Emit,
 * then ages, moves and removes the live ones, and Draw paints each as a square coloured by its
 * age. Emission ends before playing does, since playing_ stays set while particles are left, and a
 * pause freezes Update while Draw still paints. Positions are in world space, so moving the
 * transform does not drag particles already out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/detail/RenderView.h"
#include "engine/scene/Fields.h"

namespace engine {

// Resuming from a pause changes nothing else and is not counted as a play. A call while already
// playing turns emission on again but keeps the clock, which restarts only from a stopped state.
void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (!playing_) time_ = 0;
  playing_ = true;
  emitting_ = true;
  ++playCount_;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  paused_ = false;
  if (clear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

// A 32-bit xorshift step, whose state stays nonzero from a nonzero seed. The low 24 bits over 2^24
// give a value from 0 up to but not including 1, which a float holds exactly.
float ParticleSystem::NextRandom() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ & 0xffffffu) / static_cast<float>(0x1000000);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emitPosition_ = transform()->position();
  // A narrow fan points where the transform's +x is drawn, so a mirrored
  // emitter sends its fan the other way.
  const bool fan = coneAngle < 360.0f;
  float centre = 0;
  if (fan) {
    // Transforming a point one unit along local x carries rotation and mirroring into the angle:
    // with x scale -1 the difference is (-1, 0) and the centre is pi.
    const Vector3 ahead = transform()->TransformPoint(Vector3::right()) - emitPosition_;
    centre = std::atan2(ahead.y, ahead.x);
  }
  const float spread = std::clamp(coneAngle, 0.0f, 360.0f) * Mathf::Deg2Rad;
  for (int i = 0; i < count && particleCount() < std::max(0, maxParticles); ++i) {
    // A cone of 90 degrees gives angles within 45 degrees either side of the centre.
    const float a = fan ? centre + (NextRandom() - 0.5f) * spread : NextRandom() * 2.0f * Mathf::PI;
    Particle p;
    p.position = emitPosition_;
    p.velocity = Vector3(std::cos(a), std::sin(a), 0) * startSpeed;
    p.life = std::max(1e-3f, startLifetime);
    particles_.push_back(p);
  }
  // Adds the number asked for, even when maxParticles ended the loop early.
  totalEmitted_ += count;
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (paused_) return;
  const float dt = Time::deltaTime() * simulationSpeed;
  if (playing_ && emitting_) {
    time_ += dt;
    // The fraction carries over between frames: at rate 10 and a step of 0.016 each frame adds
    // 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12.
    emitAccumulator_ += emissionRate * dt;
    const int n = static_cast<int>(emitAccumulator_);
    if (n > 0) {
      emitAccumulator_ -= static_cast<float>(n);
      Emit(n);
    }
    if (!loop && time_ >= duration) emitting_ = false;
  }
  const Vector3 g{0, -9.81f * gravityModifier, 0};
  // Runs whether or not the system is playing, so particles from a direct Emit also move and die.
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  const float floor = transform()->position().y - fallLimit;
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= p.life || (fallLimit > 0 && p.position.y < floor); });
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
  Bounds b(transform()->position(), Vector3::zero());
  for (auto& p : particles_) b.Encapsulate(p.position);
  b.extents += Vector3(startSize, startSize, 0) * 0.5f;
  return b;
}

void ParticleSystem::SerializeFields(Fields& f) {
  Renderer::SerializeFields(f);
  f("duration", duration);
  f("loop", loop);
  f("playOnAwake", playOnAwake);
  f("startLifetime", startLifetime);
  f("startSpeed", startSpeed);
  f("startSize", startSize);
  f("startColor", startColor);
  f("colorOverLifetime", colorOverLifetime);
  f("lifetimeColorStart", lifetimeColorStart);
  f("lifetimeColorEnd", lifetimeColorEnd);
  f("emissionRate", emissionRate);
  f("coneAngle", coneAngle);
  f("fallLimit", fallLimit);
  f("maxParticles", maxParticles);
  f("gravityModifier", gravityModifier);
  f("simulationSpeed", simulationSpeed);
}

void ParticleSystem::Draw(const detail::RenderView& view) {
  const Color light = IsLit() ? Lighting::globalColor() : Color::white();
  const float px = std::max(1.0f, startSize * view.pxPerUnitY());
  for (auto& p : particles_) {
    const float k = p.life > 0 ? p.age / p.life : 1.0f;
    const Color base = colorOverLifetime ? startColor * Color::Lerp(lifetimeColorStart, lifetimeColorEnd, k) : startColor;
    Color c = base * light;
    // Alpha comes from the unlit colour, so light does not alter it: base alpha 0.8 at a quarter
    // of the life gives 0.6.
    c.a = base.a * (1.0f - k);  // fade out over the life
    const Vector2 s = view.WorldToTarget(p.position);
    Graphics::FillRect({s.x - px / 2, s.y - px / 2, px, px}, c);
  }
}

}  // namespace engine
