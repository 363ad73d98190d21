/*
 * Counts a game of pain marks down to a win. StartGame launches ShowPains, which a frame later
 * picks the number of marks and sets the counter; OnPainRemoved lowers it and calls EndGame at
 * zero. ResetGame cancels a pending ShowPains and clears marks and counts. Marks are shown and
 * hidden by scale alone.
 */
#include "hospital/IOPainMachine.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "hospital/IOLaserGun.h"

namespace Game::inline Hospital {

void IOPainMachine::Init() {
  IOMachine::Init();
  SetIsStatic(true);
  HidePains();
}

void IOPainMachine::HidePains() {
  for (auto& p : painObjects)
    if (Core::IObject* o = p.get()) o->SetLocalScale({0, 0, 0});
}

void IOPainMachine::StartGame(CharacterBehaviour* character) {
  IOMachine::StartGame(character);
  // A second start must not leave two ShowPains pending.
  showing_.Stop();
  showing_ = StartCoroutine(ShowPains());
}

engine::Routine IOPainMachine::ShowPains() {
  co_await engine::Wait::Frames(1);
  // A screen authored with fewer marks than the game may ask for shows all
  // it has, so the game can still be won.
  const int wanted = engine::Random::Range(kFewestPains, kMostPains + 1);
  const int have = static_cast<int>(painObjects.size());
  if (have < wanted) engine::Log::Warning(GetName() + ": " + std::to_string(have) + " pain marks for a game of " + std::to_string(wanted));
  // With 6 marks authored and 8 wanted, both counts become 6; a counter of 8 could never reach
  // zero.
  _painRemoveCount = shown_ = std::min(wanted, have);
  for (int i = 0; i < shown_; ++i)
    if (Core::IObject* o = painObjects[static_cast<size_t>(i)].get()) o->SetLocalScale({1, 1, 1});
}

void IOPainMachine::OnPainRemoved() {
  --_painRemoveCount;
  engine::Log::Info("Pain Removed: " + std::to_string(_painRemoveCount));
  // A mark reported when no patient is set cannot win a game.
  if (_painRemoveCount <= 0 && IsRunning()) EndGame();
}

void IOPainMachine::EndGame() {
  if (IOLaserGun* l = laserGun.get()) l->OnGameOver();
  IOMachine::EndGame();
  if (engine::ParticleSystem* p = gameEndEffect.get()) p->Play();
}

void IOPainMachine::ResetGame() {
  // Stopped first, or a pending ShowPains would bring marks back after the reset.
  showing_.Stop();
  if (IOLaserGun* l = laserGun.get()) l->OnGameOver();
  HidePains();
  _painRemoveCount = shown_ = 0;
  IOMachine::ResetGame();
}

void IOPainMachine::SerializeFields(engine::Fields& f) {
  IOMachine::SerializeFields(f);
  f.refs("painObjects", painObjects);
  f.ref("gameEndEffect", gameEndEffect);
  f.ref("laserGun", laserGun);
}

}  // namespace Game::Hospital
