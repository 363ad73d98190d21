#pragma once
// The moving parts of an Animator: per-layer playback and fades, parameter
// values, the bound pose and events waiting to be sent.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/detail/PoseBindings.h"

namespace engine::anim_detail {

struct Playback {
  int state = -1;
  float time = 0;        // seconds since the state started, not wrapped
  float prevTime = 0;    // before the last advance, for exit-time crossings
  bool fireStart = true; // events at the start time are still due
  bool startInclusive = false;  // the last advance began at entry
};

struct LayerRuntime {
  Playback current, next;
  bool fading = false;
  float fadeDuration = 0, fadeElapsed = 0;
  float weight = 1;
};

struct ParamValue {
  float f = 0;
  int i = 0;
  bool b = false;
};

struct AnimatorRuntime {
  const AnimatorController* ctrl = nullptr;
  std::vector<LayerRuntime> layers;
  std::vector<ParamValue> params;
  PoseBindings pose;
  bool bound = false;
  bool updating = false;
  bool resetAfterUpdate = false;  // disabled from inside an update
  std::vector<AnimationEvent> pending;
  std::unordered_map<std::string, int> eventCounts;

  void Reset(const AnimatorController* c);
  void Bind(SceneObject* root, const std::string& owner);

  const AnimatorState* State(int layer, int state) const;
  float Length(const AnimatorState& s) const;
  bool Loops(const AnimatorState& s) const;
  float Speed(const AnimatorState& s) const;
  float EffectiveWeight(int layer) const { return layer == 0 ? 1.0f : layers[static_cast<size_t>(layer)].weight; }

  // Switches (seconds <= 0) or starts a fade to `state` at `startTime` s.
  // Inside a step the start events go out at once; otherwise on the next step.
  void Enter(int layer, int state, float seconds, float startTime, bool inStep);
  void Step(float dt);
  void WritePose();

 private:
  void StepLayer(int layer, float dt);
  void Advance(int layer, Playback& p, float dt, bool events);
  void CollectEvents(const AnimationClip& clip, bool loop, float len, float from, float to, bool inclusive);
  bool TryTransitions(int layer);
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  bool ExitTimeReached(int layer, const Playback& p, float exitTime) const;
  void Sample(int layer, const Playback& p, std::vector<float>& v, std::vector<const std::string*>& txt,
              std::vector<uint8_t>& has) const;
  std::vector<float> sampleA_, sampleB_;
  std::vector<const std::string*> textA_, textB_;
  std::vector<uint8_t> hasA_, hasB_;
};

}  // namespace engine::anim_detail
