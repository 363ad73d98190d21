/*
 * Sounds one piano note and lights its tile for a given time. Init sets the pitch and records the
 * tile size; PlaySound colours the tile and starts the note, and the Unlight routine turns the
 * tile white again. IUpdate separately eases the tile towards the recorded size.
 */
#include "props/music/PianoKey.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

// Twelve semitones double the pitch: 12 gives 2, 0 gives 1 and -12 gives 0.5.
float PianoKey::PitchFor(float semitones) { return std::pow(2.0f, semitones / 12.0f); }

void PianoKey::Init() {
  touchCollider_ = GetComponent<engine::Collider2D>();
  if (engine::SpriteRenderer* r = spriteRenderer.get()) {
    startTileSize = r->size();
    endTileSize = startTileSize;
  }
  yOffsetOnTap = startTileSize.y + overShootYOffset;
  if (engine::AudioSource* player = audioSource.get()) player->SetPitch(PitchFor(semiToneOffset));
}

void PianoKey::SetClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (engine::AudioSource* player = audioSource.get()) player->SetClip(clip);
}

void PianoKey::PlaySound(float delay) {
  if (engine::SpriteRenderer* r = spriteRenderer.get()) {
    r->SetColor(color);
    // Drops the timer of an earlier press, which would end this one early: pressed at 0 s and 1 s
    // with 2.1 s each, the tile stays lit until 3.1 s.
    unlight_.Stop();
    unlight_ = StartCoroutine(Unlight(delay));
  }
  if (engine::AudioSource* player = audioSource.get()) player->Play();
}

engine::Routine PianoKey::Unlight(float delay) {
  co_await engine::Wait::Seconds(delay);
  if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetColor(engine::Color::white());
}

void PianoKey::IUpdate() {
  engine::SpriteRenderer* r = spriteRenderer.get();
  if (!r) return;
  // A simple sprite is drawn at its own size: nothing to ease.
  if (r->drawMode() == engine::SpriteDrawMode::Simple) return;
  // currentVelocity carries over between frames, and infinity leaves the speed uncapped.
  endTileSize = engine::Vector2::SmoothDamp(r->size(), startTileSize, currentVelocity, kSmoothTime,
                                            std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
  r->SetSize(endTileSize);
}

void PianoKey::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("semiToneOffset", semiToneOffset);
  f.ref("audioSource", audioSource);
  f("overShootYOffset", overShootYOffset);
  f("color", color);
  f.ref("spriteRenderer", spriteRenderer);
}

}  // namespace Game::Props
