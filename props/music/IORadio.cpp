/*
 * Steps a room's music player through a list of sound ids and saves its position with the room.
 * Init puts a random entry's clip on the player without calling Play itself; a tap advances
 * currentState and either plays the new clip or goes silent. Saving writes currentState as text,
 * and loading checks it against the list before playing. Init, OnTap and a load with a saved state
 * first run EnsureOffStep and FindPlayer, so the list has an entry and the player has been looked
 * up before either is used.
 */
#include "props/music/IORadio.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimpleTap.h"

namespace Game::inline Props {

// Keeps soundNames from being empty, so the modulo in OnTap never divides by zero. A second call
// finds the entry and adds nothing.
void IORadio::EnsureOffStep() {
  if (std::find(soundNames.begin(), soundNames.end(), std::string()) == soundNames.end()) soundNames.emplace_back();
}

// Must run before the first SetClip: the clip read here is the room's own, and later calls return
// early while the player is held, so a station does not overwrite it.
void IORadio::FindPlayer() {
  if (audioSource) return;
  if (Core::InteractiveSystem* room = ISystem()) audioSource = room->GetComponent<engine::AudioSource>();
  if (engine::AudioSource* player = audioSource.get()) roomMusic_ = player->clip();
}

std::shared_ptr<engine::AudioClip> IORadio::ClipOf(int index) const {
  if (index < 0 || index >= static_cast<int>(soundNames.size())) return nullptr;
  SoundManager* sounds = SoundManager::Instance();
  return sounds ? sounds->GetAudioClip(soundNames[index]) : nullptr;
}

void IORadio::Init() {
  IOSimple::Init();
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
  EnsureOffStep();
  FindPlayer();
  engine::AudioSource* player = audioSource.get();
  if (!player) return;
  auto clip = ClipOf(engine::Random::Range(0, static_cast<int>(soundNames.size())));
  // The off step has no clip: the room keeps its own music then.
  if (!clip) clip = player->clip();
  player->SetClip(clip);
  // The off step in OnTap puts this clip back on the player.
  bgAudioClip = clip;
}

bool IORadio::OnTap(engine::Vector2, int) {
  EnsureOffStep();
  FindPlayer();
  // From -1 the first tap lands on 0. With four entries the taps go 0, 1, 2, 3 and back to 0.
  currentState = (currentState + 1) % static_cast<int>(soundNames.size());
  auto clip = ClipOf(currentState);
  engine::AudioSource* player = audioSource.get();
  if (!clip) {
    // The clip put back may be the station that plays now (the room can start
    // on one): stop it first, so the off step is always silent.
    if (player) {
      player->Stop();
      player->SetClip(bgAudioClip);
    }
    if (engine::ParticleSystem* fx = particleEffect.get()) fx->Stop();
    if (engine::Animator* a = animator.get()) a->Play("anim0");
    return true;
  }
  if (player) {
    player->SetClip(clip);
    player->Play();
  }
  if (engine::ParticleSystem* fx = particleEffect.get()) fx->Play();
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  return true;
}

nlohmann::json IORadio::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  node = IOSimple::ToJSON(std::move(node));
  if (!node.is_object()) return node;
  node["name"] = GetName();
  node[IOSimpleTap::kStateKey] = std::to_string(currentState);
  return node;
}

void IORadio::FromJSON(const nlohmann::json& node) {
  if (node.is_object() && node.contains(IOSimpleTap::kStateKey)) {
    EnsureOffStep();
    FindPlayer();
    int state = kNeverTapped;
    // A failed read, a value below -1 or one past the end of the list becomes -1; a saved -1 is
    // valid. With four entries, 3 is accepted and 4 rejected.
    if (!IOSimpleTap::ReadState(node, state) || state < kNeverTapped ||
        state >= static_cast<int>(soundNames.size())) {
      engine::Log::Warning("IORadio " + GetName() + ": saved station " + node[IOSimpleTap::kStateKey].dump() +
                           " is not one of its " + std::to_string(soundNames.size()) + "; starting untapped");
      state = kNeverTapped;
    }
    currentState = state;
    const int entry =
        state == kNeverTapped ? engine::Random::Range(0, static_cast<int>(soundNames.size())) : state;
    if (engine::AudioSource* player = audioSource.get()) {
      // The off step has no clip: the room plays its own music, as on a
      // first visit, rather than a player with nothing to play.
      auto clip = ClipOf(entry);
      player->SetClip(clip ? clip : roomMusic_);
      player->Play();
    }
  }
  IOSimple::FromJSON(node);
}

void IORadio::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("soundNames", soundNames);
  f.ref("animator", animator);
  f.ref("particleEffect", particleEffect);
  f("currentState", currentState);
}

}  // namespace Game::Props
