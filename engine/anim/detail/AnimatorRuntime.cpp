/*
 * Plays a controller's layers: playback times advance, events are queued in pending, transitions
 * are tested and the blended pose goes to PoseBindings. Reset comes before Bind, because Bind
 * builds its channels from the controller's clips. Step then moves the playbacks, and WritePose
 * samples whatever they have reached. Playback times are unwrapped seconds, so looping is worked
 * out separately for sampling, events and exit times.
 */
#include "engine/anim/detail/AnimatorRuntime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::anim_detail {

namespace {

// Two poses mixed by t: held values switch at the half, angles take the short way.
void Mix(AnimatedProperty p, float& v, const std::string*& text, float b, const std::string* bText, float t) {
  if (IsDiscrete(p)) {
    if (t >= 0.5f) {
      v = b;
      text = bText;
    }
  } else if (p == AnimatedProperty::RotationZ) {
    // From 350 to 10 at t 0.5, half of +20 is added, giving 360 rather than a swing back through
    // 180.
    v += Mathf::DeltaAngle(v, b) * t;
  } else {
    v += (b - v) * t;
  }
}

// Bounds how many loops of events one step queues when dt is huge or the clip very short.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

// The pose and the bound flag are left alone, so the channels remain those of the last Bind until
// it runs again.
void AnimatorRuntime::Reset(const AnimatorController* c) {
  ctrl = c;
  layers.clear();
  params.clear();
  pending.clear();
  resetAfterUpdate = false;
  if (!c) return;
  for (const auto& p : c->parameters()) {
    ParamValue v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // A trigger starts unset whatever its defaultBool says.
    v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
    params.push_back(v);
  }
  for (size_t i = 0; i < c->layers().size(); ++i) {
    LayerRuntime L;
    L.weight = i == 0 ? 1.0f : c->layers()[i].defaultWeight;
    L.current.state = c->layers()[i].defaultState;
    layers.push_back(L);
  }
}

void AnimatorRuntime::Bind(SceneObject* root, const std::string& owner) {
  pose.Clear();
  if (ctrl)
    for (const auto& layer : ctrl->layers())
      for (const auto& s : layer.states)
        if (s.clip) pose.AddClip(*s.clip);
  // Comes after all clips are added, since Resolve records a default only for channels that
  // already exist.
  pose.Resolve(root, owner);
  bound = true;
}

// Returns null for any index out of range, including the -1 of a playback with no state.
const AnimatorState* AnimatorRuntime::State(int layer, int state) const {
  if (!ctrl || layer < 0 || state < 0 || layer >= static_cast<int>(ctrl->layers().size())) return nullptr;
  const auto& states = ctrl->layers()[static_cast<size_t>(layer)].states;
  return state < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state)] : nullptr;
}

float AnimatorRuntime::Length(const AnimatorState& s) const {
  if (!s.clip) return 1.0f;  // an empty state still takes time, so exit times work
  // A single-pose clip lasts one frame.
  return s.clip->length() > 0 ? s.clip->length() : 1.0f / s.clip->frameRate();
}

// A loop setting on the state overrides the clip's; a state with neither does not loop.
bool AnimatorRuntime::Loops(const AnimatorState& s) const { return s.loop.value_or(s.clip && s.clip->isLooping()); }

float AnimatorRuntime::Speed(const AnimatorState& s) const {
  // A negative index means no parameter scales the speed. Speed 2 with a parameter of -0.5 gives
  // -1, so the state plays backward.
  const float p = s.speedParameter >= 0 ? params[static_cast<size_t>(s.speedParameter)].f : 1.0f;
  return s.speed * p;
}

void AnimatorRuntime::Enter(int layer, int state, float seconds, float startTime, bool inStep) {
  LayerRuntime& L = layers[static_cast<size_t>(layer)];
  Playback p;
  p.state = state;
  p.time = p.prevTime = startTime;
  Playback* entered = nullptr;
  // With no current state there is nothing to fade from, so the switch is immediate even when a
  // duration is given.
  if (seconds <= 0 || L.current.state < 0) {
    L.current = p;
    L.next = {};
    L.fading = false;
    entered = &L.current;
  } else {
    // A fade interrupted by another keeps whichever side already dominates.
    if (L.fading && L.fadeElapsed >= L.fadeDuration * 0.5f) L.current = L.next;
    // If C interrupts a 1 s fade from A to B at 0.6 s, B has become current and C fades in over
    // it. At 0.4 s A stays current and B is dropped.
    L.next = p;
    L.fading = true;
    L.fadeDuration = seconds;
    L.fadeElapsed = 0;
    entered = &L.next;
  }
  // The start and end times passed are equal, so the inclusive pass picks only events exactly at
  // the start. Clearing fireStart keeps the next Advance from queueing them again.
  if (inStep) {
    const AnimatorState* s = State(layer, state);
    if (s && s->clip && EffectiveWeight(layer) > 0)
      CollectEvents(*s->clip, Loops(*s), Length(*s), startTime, startTime, true);
    entered->fireStart = false;
  }
}

void AnimatorRuntime::Step(float dt) {
  for (int i = 0; i < static_cast<int>(layers.size()); ++i) StepLayer(i, dt);
}

void AnimatorRuntime::StepLayer(int layer, float dt) {
  LayerRuntime& L = layers[static_cast<size_t>(layer)];
  if (L.current.state < 0) return;
  // A layer without weight still advances and changes state, but queues no events.
  const bool events = EffectiveWeight(layer) > 0;
  Advance(layer, L.current, dt, events);
  if (L.fading) {
    Advance(layer, L.next, dt, events);
    // Uses the size of dt, without the state's speed, so a fade also finishes when time runs
    // backward.
    L.fadeElapsed += std::fabs(dt);
    if (L.fadeElapsed >= L.fadeDuration) {
      L.current = L.next;
      L.next = {};
      L.fading = false;
    }
  }
  // Transitions wait until no fade is running. A fade that ended just above already made its
  // target current, so that state's transitions are tested in this same step.
  if (!L.fading) TryTransitions(layer);
}

void AnimatorRuntime::Advance(int layer, Playback& p, float dt, bool events) {
  const AnimatorState* s = State(layer, p.state);
  if (!s) return;
  p.prevTime = p.time;
  p.time += dt * Speed(*s);
  // Saved before fireStart is cleared, so ExitTimeReached can still tell that this advance began
  // at the entry point.
  p.startInclusive = p.fireStart;
  if (events && s->clip && !s->clip->events().empty())
    CollectEvents(*s->clip, Loops(*s), Length(*s), p.prevTime, p.time, p.fireStart);
  p.fireStart = false;
}

void AnimatorRuntime::CollectEvents(const AnimationClip& clip, bool loop, float len, float from, float to,
                                    bool inclusive) {
  const auto& evs = clip.events();
  // Events with lo < t <= hi going forward (lo <= t < hi backward); `incStart` includes the start.
  auto pass = [&](float lo, float hi, bool forward, bool incStart) {
    for (const auto& e : evs) {
      const float t = e.time;
      const bool in = forward ? ((incStart ? t >= lo : t > lo) && t <= hi) : (t >= lo && (incStart ? t <= hi : t < hi));
      if (in) pending.push_back(e);
    }
  };
  const bool forward = to >= from;
  if (!loop || len <= 0) {
    // Clamping makes an event at the very end fire once: with len 1, a step from 0.9 to 1.2 covers
    // (0.9, 1], and the next covers (1, 1], which is empty.
    const float a = Mathf::Clamp(from, 0.0f, len), b = Mathf::Clamp(to, 0.0f, len);
    if (forward) pass(a, b, true, inclusive);
    else pass(b, a, false, inclusive);
    return;
  }
  // Each loop touched gets one pass, with the range shifted into that loop's clip time. With len
  // 1, from 0.9 to 2.1 gives k = 0, 1, 2 and the ranges (0.9, 2.1], (-0.1, 1.1] and (-1.1, 0.1],
  // so an event at 0.05 is queued twice, for 1.05 and 2.05.
  const long k0 = static_cast<long>(std::floor(from / len));
  const long k1 = static_cast<long>(std::floor(to / len));
  if (forward) {
    for (long k = std::max(k0, k1 - kMaxLoopsPerStep); k <= k1; ++k)
      pass(from - static_cast<float>(k) * len, to - static_cast<float>(k) * len, true, inclusive && k == k0);
  } else {
    for (long k = k0; k >= std::max(k1, k0 - kMaxLoopsPerStep); --k)
      pass(to - static_cast<float>(k) * len, from - static_cast<float>(k) * len, false, inclusive && k == k0);
  }
}

// All conditions must hold, so an empty list passes. If and IfNot read the flag that bools and
// triggers share, while Equals and NotEqual compare the integer value with the rounded threshold.
bool AnimatorRuntime::ConditionsHold(const AnimatorStateTransition& t) const {
  using M = AnimatorConditionMode;
  for (const auto& c : t.conditions) {
    const ParamValue& v = params[static_cast<size_t>(c.parameter)];
    const bool isInt = ctrl->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Int;
    const float num = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case M::If: ok = v.b; break;
      case M::IfNot: ok = !v.b; break;
      case M::Greater: ok = num > c.threshold; break;
      case M::Less: ok = num < c.threshold; break;
      case M::Equals: ok = v.i == Mathf::RoundToInt(c.threshold); break;
      case M::NotEqual: ok = v.i != Mathf::RoundToInt(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool AnimatorRuntime::ExitTimeReached(int layer, const Playback& p, float exitTime) const {
  const AnimatorState* s = State(layer, p.state);
  if (!s) return false;
  const float len = Length(*s);
  const float prev = p.prevTime / len, now = p.time / len;
  // Without looping this stays true once the point is passed, so a condition that turns true later
  // can still start the transition. The looping tests below are true only in the step that crosses
  // the point.
  if (!Loops(*s)) return now >= exitTime;
  if (now < prev) return false;
  // Above 1 the exit time counts loops since the state's start and is crossed once: 2.5 means
  // halfway through the third pass.
  if (exitTime > 1) return (p.startInclusive ? prev <= exitTime : prev < exitTime) && now >= exitTime;
  // Up to 1 the exit point comes round again in every loop.
  float k = std::ceil(prev - exitTime);
  // k is the loop whose exit point is the first after prev. With exit time 0.75, prev 1.5 and now
  // 1.8, k is 1 and 1.75 is reached. If prev were 1.75 itself, k would move to 2, so the same
  // point does not count twice.
  if (!p.startInclusive && k + exitTime <= prev) k += 1;
  // Entry at 0 with exit time 1 gives k = -1, which would take the start itself for an exit.
  // Raising k to 0 puts the first exit at 1.
  if (k < 0) k = 0;
  return k + exitTime <= now;
}

bool AnimatorRuntime::TryTransitions(int layer) {
  const AnimatorControllerLayer& def = ctrl->layers()[static_cast<size_t>(layer)];
  LayerRuntime& L = layers[static_cast<size_t>(layer)];
  // List order is priority: the first transition that passes is taken, and the layer takes no
  // other in this step.
  for (const auto& t : def.transitions) {
    if (t.from == AnimatorStateTransition::kAnyState) {
      if (!t.canTransitionToSelf && t.to == L.current.state) continue;
    } else if (t.from != L.current.state) {
      continue;
    }
    if (t.hasExitTime && !ExitTimeReached(layer, L.current, t.exitTime)) continue;
    if (!ConditionsHold(t)) continue;
    // Triggers are spent only by the transition taken; one that fails its tests leaves them set.
    // Parameters are shared and layers step in order, so a trigger spent here is already gone for
    // later layers.
    for (const auto& c : t.conditions)
      if (ctrl->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
        params[static_cast<size_t>(c.parameter)].b = false;
    const AnimatorState& to = def.states[static_cast<size_t>(t.to)];
    // The offset is a share of the target's length: 0.25 of a 2 s state enters at 0.5 s.
    Enter(layer, t.to, t.duration, t.offset * Length(to), true);
    return true;
  }
  return false;
}

// Writes only the channels the state's clip has curves for. Other entries of v and txt keep old
// contents, so callers must check has before reading them.
void AnimatorRuntime::Sample(int layer, const Playback& p, std::vector<float>& v, std::vector<const std::string*>& txt,
                             std::vector<uint8_t>& has) const {
  std::fill(has.begin(), has.end(), 0);
  const AnimatorState* s = State(layer, p.state);
  if (!s || !s->clip) return;
  const std::vector<int>* chans = pose.ClipChannels(s->clip.get());
  if (!chans) return;
  const float len = Length(*s);
  // A looping 1 s clip at 2.25 s is sampled at 0.25; without looping it holds its first or last
  // pose outside the range.
  const float t = Loops(*s) ? Mathf::Repeat(p.time, len) : Mathf::Clamp(p.time, 0.0f, len);
  const auto& curves = s->clip->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const int ch = (*chans)[i];
    if (ch < 0) continue;
    const size_t c = static_cast<size_t>(ch);
    const AnimationCurve& curve = curves[i].curve;
    if (curves[i].property == AnimatedProperty::Sprite) {
      v[c] = 0;
      txt[c] = &curve.keys()[static_cast<size_t>(curve.KeyIndexAt(t))].text;
    } else {
      v[c] = curve.Evaluate(t);
      txt[c] = nullptr;
    }
    has[c] = 1;
  }
}

void AnimatorRuntime::WritePose() {
  const size_t n = static_cast<size_t>(pose.channelCount());
  sampleA_.resize(n);
  sampleB_.resize(n);
  textA_.resize(n);
  textB_.resize(n);
  hasA_.resize(n);
  hasB_.resize(n);
  // Must precede the layers, because pose.has below is read as "an earlier layer wrote this
  // channel in this frame".
  pose.BeginFrame();
  for (int li = 0; li < static_cast<int>(layers.size()); ++li) {
    const LayerRuntime& L = layers[static_cast<size_t>(li)];
    const float w = EffectiveWeight(li);
    if (w <= 0 || L.current.state < 0) continue;
    Sample(li, L.current, sampleA_, textA_, hasA_);
    float f = 0;
    if (L.fading) {
      Sample(li, L.next, sampleB_, textB_, hasB_);
      f = L.fadeDuration > 0 ? Mathf::Clamp01(L.fadeElapsed / L.fadeDuration) : 1.0f;
    }
    for (size_t ch = 0; ch < n; ++ch) {
      const bool a = hasA_[ch] != 0, b = L.fading && hasB_[ch] != 0;
      if (!a && !b) continue;
      const int ci = static_cast<int>(ch);
      const Channel& c = pose.channel(ci);
      // What this layer lays over: earlier layers, else the bound value.
      const float below = pose.has(ci) ? pose.value(ci) : c.defaultValue;
      const std::string* belowText = pose.has(ci) ? pose.text(ci) : &c.defaultText;
      // A fade side without this channel uses the value below. If the current state holds alpha 0,
      // the next has no alpha curve and the bound value is 1, alpha is 0.5 halfway through.
      float v = a ? sampleA_[ch] : below;
      const std::string* text = a ? textA_[ch] : belowText;
      if (L.fading) Mix(c.property, v, text, b ? sampleB_[ch] : below, b ? textB_[ch] : belowText, f);
      // Lays the faded result over what is below by the layer's weight: 20 over 10 at weight 0.25
      // gives 12.5.
      if (w < 1) {
        float under = below;
        const std::string* underText = belowText;
        Mix(c.property, under, underText, v, text, w);
        v = under;
        text = underText;
      }
      pose.Set(ci, v, text);
    }
  }
  // Runs even if no layer wrote anything, since channels dropped since the last frame still need
  // their defaults back.
  pose.Apply();
}

}  // namespace engine::anim_detail
