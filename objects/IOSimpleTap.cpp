/*
 * Steps a prop through numbered states and shows the current one by switching child objects or
 * driving an animator. OnTap picks the next state by the loop rule, UpdateState without arguments
 * shows it and calls the listeners, and TapSound plays its sound. Restoring a save and the
 * start-up step use the same UpdateState but stay silent. With state children, Init has to run
 * before any stepping or restoring, because it sets totalStates, the count used for wrapping.
 */
#include "objects/IOSimpleTap.h"

#include <exception>

#include "foundation/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

int IOSimpleTap::WrapState(int s, int n) {
  if (n <= 0) return s;
  // The % operator keeps the sign of s, so a negative remainder is lifted by n: with n = 3, -1
  // becomes 2 and 5 becomes 2.
  s %= n;
  return s < 0 ? s + n : s;
}

void IOSimpleTap::Init() {
  IOSimple::Init();
  // It stays where it is: no landing sound.
  dropSound.clear();
  if (!animator) animator = GetComponent<engine::Animator>();
  // The count must be settled before the wrap below: with three children, an authored state of 4
  // becomes 1, whatever totalStates was authored as.
  if (!states.empty()) totalStates = static_cast<int>(states.size());
  currentState = WrapState(currentState, totalStates);
  if (simulateTapOnStart) UpdateState();
}

// --- stepping -----------------------------------------------------------------------

bool IOSimpleTap::OnTap(engine::Vector2 worldPos, int) {
  const int next = currentState + 1;
  switch (loopType) {
    case LoopTypes::Restart:
      currentState = WrapState(next, totalStates);
      break;
    case LoopTypes::Incremental:
      // Leaving before anything changes means a refused tap brings no effect, sound or listener
      // call. With 3 states, two taps reach state 2 and the third is refused.
      if (next >= totalStates) return false;
      currentState = next;
      break;
    case LoopTypes::YoYo: {
      // Up to the last state and back down, the end states shown once.
      const int cycle = 2 * (totalStates - 1);
      // A single state gives a cycle of 0, and the modulo below would divide by zero.
      if (cycle <= 0) {
        currentState = 0;
        break;
      }
      // With 3 states the cycle is 4: from step 0, four taps give steps 1, 2, 3, 0 and states 1,
      // 2, 1, 0, step 3 being mirrored as 4 - 3. The step is kept apart from the state because
      // state 1 alone does not tell which way the prop is going.
      yoyoStep_ = (yoyoStep_ + 1) % cycle;
      currentState = yoyoStep_ < totalStates ? yoyoStep_ : cycle - yoyoStep_;
      break;
    }
  }
  // The effect is moved before UpdateState plays it, so that it starts at the tapped point.
  if (playEffectAtTapPos)
    if (engine::ParticleSystem* fx = particleEffect.get())
      fx->transform()->SetPosition({worldPos.x, worldPos.y, Position().z - 0.2f});
  UpdateState();
  TapSound();
  return true;
}

// With 3 states, a delta of -1 from state 0 gives 2 and a delta of 1 from state 2 gives 0. The
// call at the end is virtual, so a derived kind's reaction runs as well.
void IOSimpleTap::UpdateState(int delta) {
  int next = currentState + delta;
  if (next < 0 && delta == -1) next = totalStates - 1;
  currentState = WrapState(next, totalStates);
  UpdateState();
}

// A given state must be in range, since it is not wrapped here: one outside would match no state
// child, and TapSound would only log a warning.
void IOSimpleTap::UpdateToState(int state, bool randomState) {
  if (randomState) state = engine::Random::Range(0, totalStates);
  currentState = state;
  UpdateState();
  TapSound();
}

void IOSimpleTap::UpdateState() {
  if (engine::ParticleSystem* fx = particleEffect.get()) {
    // State 0 counts as off for the effect. With disableEffectOnTap its object is switched on
    // before Play and off after Stop.
    if (currentState != 0) {
      if (disableEffectOnTap) fx->gameObject()->SetActive(true);
      fx->Play();
    } else {
      fx->Stop();
      if (disableEffectOnTap) fx->gameObject()->SetActive(false);
    }
    if (playEffectOnEveryTap) fx->Play();
  }
  // State children take precedence; the animator is used only when there are none.
  if (!states.empty()) {
    for (size_t i = 0; i < states.size(); ++i)
      if (engine::SceneObject* s = states[i].get()) s->SetActive(static_cast<int>(i) == currentState);
  } else if (engine::Animator* anim = animator.get()) {
    const std::string stateName = "anim" + std::to_string(currentState);
    // A state beyond the end of tapTriggers plays its animation by name, "anim2" for state 2, and
    // unlike a triggered one goes on to call the listeners.
    if (currentState >= 0 && currentState < static_cast<int>(tapTriggers.size())) {
      const std::string& trigger = tapTriggers[static_cast<size_t>(currentState)];
      if (trigger.empty()) anim->Play(stateName);
      anim->SetTrigger(trigger);
      // A trigger's listeners follow the animation, not the tap.
      return;
    }
    anim->Play(stateName);
  }
  RaiseOnTapped();
}

void IOSimpleTap::TapSound() {
  if (currentState < 0 || currentState >= static_cast<int>(tapSounds.size())) {
    engine::Log::Warning("Aisa kaisa chalega baka " + GetName() + ": no sound for state " +
                         std::to_string(currentState) + " of " + std::to_string(tapSounds.size()));
    return;
  }
  if (SoundManager* sounds = SoundManager::Instance())
    sounds->PlayOneShot(tapSounds[static_cast<size_t>(currentState)].Key, 1.0f);
}

// --- listeners ----------------------------------------------------------------------

int IOSimpleTap::AddOnTapped(TapListener listener) {
  // Handles count up and are not reused, so removing with an old handle cannot drop a listener
  // added later.
  const int handle = nextListener_++;
  listeners_.emplace_back(handle, std::move(listener));
  return handle;
}

void IOSimpleTap::RemoveOnTapped(int handle) {
  std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

void IOSimpleTap::RaiseOnTapped() {
  // A listener may remove itself while being told.
  auto copy = listeners_;
  for (auto& [handle, fn] : copy)
    if (fn) fn(currentState);
}

// --- touch --------------------------------------------------------------------------

Core::IObject* IOSimpleTap::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* IOSimpleTap::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDrag(worldPoint, pointerId);
}

Core::IObject* IOSimpleTap::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerUp(worldPoint, pointerId);
}

// --- record -------------------------------------------------------------------------

bool IOSimpleTap::ReadState(const nlohmann::json& node, int& state) {
  if (!node.is_object()) return false;
  auto it = node.find(kStateKey);
  if (it == node.end()) return false;
  try {
    if (it->is_number_integer()) {
      state = it->get<int>();
      return true;
    }
    if (it->is_string()) {
      const std::string text = it->get<std::string>();
      size_t used = 0;
      // stoi stops at the first character that is no digit, so "2x" uses 1 of 2 characters and is
      // refused. Text without a number, or with one too large, throws; both cases end in the
      // warning below, with the caller's state untouched.
      const int value = std::stoi(text, &used);
      if (used == text.size()) {
        state = value;
        return true;
      }
    }
  } catch (const std::exception&) {
  }
  engine::Log::Warning("unreadable state " + it->dump() + " in a saved record; the state is kept");
  return false;
}

nlohmann::json IOSimpleTap::WriteState(nlohmann::json node, const std::string& name, int state) {
  if (!node.is_object()) return node;
  node["name"] = name;
  node[kStateKey] = std::to_string(state);
  return node;
}

nlohmann::json IOSimpleTap::ToJSON(nlohmann::json node) {
  return WriteState(IOSimple::ToJSON(std::move(node)), GetName(), currentState);
}

void IOSimpleTap::FromJSON(const nlohmann::json& node) {
  int state = 0;
  if (ReadState(node, state)) {
    // The saved state may exceed the present count: 5 with 3 states comes back as 2.
    currentState = WrapState(state, totalStates);
    // Only the state is saved, not the direction, so a YoYo prop restored at state 1 of 3 goes on
    // up to 2.
    yoyoStep_ = currentState;
    UpdateState();
  }
  IOSimple::FromJSON(node);
}

void IOSimpleTap::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.refs("states", states);
  f("tapSounds", tapSounds);
  f.ref("particleEffect", particleEffect);
  f("playEffectAtTapPos", playEffectAtTapPos);
  f("playEffectOnEveryTap", playEffectOnEveryTap);
  f("disableEffectOnTap", disableEffectOnTap);
  f("totalStates", totalStates);
  f("currentState", currentState);
  f("loopType", loopType);
  f("simulateTapOnStart", simulateTapOnStart);
  f("tapTriggers", tapTriggers);
  f.ref("animator", animator);
}

}  // namespace Game::Objects
