#pragma once
// A prop that changes its look each time it is tapped: a switch, a lamp, a
// tap, a mixer. It has a fixed number of states stepped by a loop rule;
// each state is shown by a child object of its own or an animator state or
// trigger, may play a sound and an effect, and is saved with the room.
// Other objects follow its changes through OnTapped.
#include <functional>
#include <string>
#include <vector>

#include "foundation/sound/AudioObject.h"
#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Game::inline Objects {

// How a tap steps the state.
enum class LoopTypes { Restart = 0, YoYo = 1, Incremental = 2 };

class IOSimpleTap : public IOSimple {
  ENGINE_COMPONENT(IOSimpleTap)
 public:
  using TapListener = std::function<void(int)>;

  // --- authored ---
  // One child per state; exactly the current one is active. When set, its
  // length is the number of states.
  std::vector<engine::Ref<engine::SceneObject>> states;
  // Per state: the sound played when the state is reached by a tap.
  std::vector<AudioObject> tapSounds;
  engine::Ref<engine::ParticleSystem> particleEffect;
  bool playEffectAtTapPos = false;
  bool playEffectOnEveryTap = false;
  bool disableEffectOnTap = false;
  int totalStates = 2;
  LoopTypes loopType = LoopTypes::Restart;
  bool simulateTapOnStart = true;
  // Per state: an animator trigger (empty: play "anim<state>" first).
  std::vector<std::string> tapTriggers;
  engine::Ref<engine::Animator> animator;

  // --- state ---
  int currentState = 0;

  int CurrentState() const { return currentState; }
  void SetCurrentState(int s) { currentState = s; }

  void Init() override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  // A static one takes no pointer: it can only be tapped.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  // Steps the state by the loop rule and plays its sound; false when an
  // incremental object is already at its last state.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  // Shows the current state (effect, look) and tells the listeners. Kinds
  // add their own reaction.
  virtual void UpdateState();
  // Moves by `delta` with wrap-around and shows it, without sound.
  void UpdateState(int delta);
  // Jumps to `state` (or a random one) and plays its sound.
  void UpdateToState(int state, bool randomState);
  // Plays the current state's sound.
  void TapSound();

  // Returns a handle for RemoveOnTapped.
  int AddOnTapped(TapListener listener);
  void RemoveOnTapped(int handle);

  void SerializeFields(engine::Fields& f) override;

  // Reads "state" as decimal text (a number is taken too); false when absent
  // or unreadable. Doors and drawers save their state the same way.
  static bool ReadState(const nlohmann::json& node, int& state);
  // Adds "name" and "state" (decimal text) to an entity record; a fixed
  // part of the scene with no record of its own (not an object) stays so.
  static nlohmann::json WriteState(nlohmann::json node, const std::string& name, int state);
  // The state written and read under "state" (lamps share it).
  static constexpr const char* kStateKey = "state";

 protected:
  void RaiseOnTapped();
  // `s` wrapped into 0..n-1 (no wrap when there are no states).
  static int WrapState(int s, int n);

 private:
  // Position in the back-and-forth cycle of a YoYo object.
  int yoyoStep_ = 0;
  int nextListener_ = 1;
  std::vector<std::pair<int, TapListener>> listeners_;
};

}  // namespace Game::Objects