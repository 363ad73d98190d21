/*
 * Drives the state machines of a shared controller for one scene object and gives scripts control
 * over states, layers and parameters. Playback state lives in the runtime behind rt_, while
 * controller_ is read for definitions; indices found in the controller's layers, states and
 * parameters are used directly on the runtime's arrays. Update binds if needed, steps the
 * machines, writes the pose and then sends the collected events. The Play and CrossFade calls all
 * go through Jump, and the parameter calls through Param, which turns a name hash into an index
 * and checks its type.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/detail/AnimLog.h"
#include "engine/anim/detail/AnimatorRegistry.h"
#include "engine/anim/detail/AnimatorRuntime.h"
#include "engine/anim/detail/NameHash.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace engine {

using anim_detail::WarnOnce;
using PType = AnimatorControllerParameterType;

namespace {
// One bit per parameter type lets a caller accept several at once: with Bool = 2 and Trigger = 3
// the bits are 4 and 8, so the mask for reading either is 12.
constexpr int Bit(PType t) { return 1 << static_cast<int>(t); }
constexpr int kFloat = Bit(PType::Float), kInt = Bit(PType::Int), kBool = Bit(PType::Bool),
              kTrigger = Bit(PType::Trigger);
// Calls made by hash have no name to log, so warnings show the number instead, such as "#123".
std::string HashName(int id) { return "#" + std::to_string(id); }
}  // namespace

bool AnimatorStateInfo::IsName(const std::string& name) const { return anim_detail::NameHash(name) == shortNameHash; }

int Animator::StringToHash(const std::string& name) { return anim_detail::NameHash(name); }

// The runtime is created here and held for the animator's whole life, so the methods use rt_
// without a null check. Constructor and destructor are defined in this file because unique_ptr
// needs the complete AnimatorRuntime type.
Animator::Animator() : rt_(std::make_unique<anim_detail::AnimatorRuntime>()) {}

Animator::~Animator() { anim_detail::UnregisterAnimator(this); }

// The old pose must be put back before it is cleared, since the pose holds the values to restore.
// Clearing bound makes the next Update bind against the new controller; a null controller simply
// leaves the animator idle.
void Animator::SetController(std::shared_ptr<AnimatorController> c) {
  if (rt_->bound) rt_->pose.RestoreDefaults();
  controller_ = std::move(c);
  rt_->bound = false;
  rt_->pose.Clear();
  ResetStateMachine();
}

void Animator::ResetStateMachine() { rt_->Reset(controller_.get()); }

// Also drops the binding, so the next Update binds afresh.
void Animator::ResetToDefaults() {
  if (rt_->bound) rt_->pose.RestoreDefaults();
  rt_->bound = false;
  ResetStateMachine();
}

// Does nothing until both a controller and an owning object exist, so Update and Rebind can call
// it freely.
void Animator::EnsureBound() {
  if (!rt_->bound && controller_ && gameObject()) rt_->Bind(gameObject(), GetName());
}

void Animator::Rebind() {
  if (rt_->bound) rt_->pose.RestoreDefaults();
  rt_->bound = false;
  // Resetting the state machine also resets the parameters, so they are copied out first. They go
  // back only when the count still matches, which keeps controller indices valid for the array.
  std::vector<anim_detail::ParamValue> keep = rt_->params;
  ResetStateMachine();
  if (keep.size() == rt_->params.size()) rt_->params = std::move(keep);
  EnsureBound();
}

void Animator::Update(float deltaTime) {
  // The updating flag stops a nested Update while values are being written, because writing can
  // run code on other objects or on this one.
  if (!controller_ || rt_->updating) return;
  EnsureBound();
  rt_->updating = true;
  // Speed scales the time step, not the clip: 0.02 s at speed 1.5 advances the machines by 0.03 s.
  rt_->Step(deltaTime * speed_);
  rt_->WritePose();
  rt_->updating = false;
  if (rt_->resetAfterUpdate) {
    // An "active" curve switched this object off while writing.
    rt_->resetAfterUpdate = false;
    ResetToDefaults();
    return;
  }
  // Runs after updating is cleared, so an event receiver may call Update, Play or SetController on
  // this animator.
  SendEvents();
}

void Animator::SendEvents() {
  if (rt_->pending.empty()) return;
  std::vector<AnimationEvent> events;
  // Swapping empties the pending list before any receiver runs. Events raised by a nested Update
  // land in the fresh list and cannot disturb the loop below.
  events.swap(rt_->pending);
  const auto life = LifeToken();
  SceneObject* go = gameObject();
  for (const auto& e : events) {
    // A receiver may destroy this animator, so the life token, held in a local, is checked before
    // each event touches a member again.
    if (!*life || !go) return;
    // Counted before sending, so an event without a receiver still counts and a receiver already
    // sees its own event in EventCount.
    ++rt_->eventCounts[e.functionName];
    MessageArg arg;
    arg.stringParameter = e.stringParameter;
    arg.floatParameter = e.floatParameter;
    arg.intParameter = e.intParameter;
    if (!go->SendMessage(e.functionName, arg))
      WarnOnce("AnimationEvent '" + e.functionName + "' on '" + go->GetName() + "' has no receiver");
  }
}

int Animator::EventCount(const std::string& functionName) const {
  auto it = rt_->eventCounts.find(functionName);
  return it == rt_->eventCounts.end() ? 0 : it->second;
}

// --- states -----------------------------------------------------------------

bool Animator::ValidLayer(int layer) const {
  // Getters and setters that index the runtime's layers call this first; a false result has
  // already been logged, so they just return a neutral value.
  if (!controller_) {
    WarnOnce("Animator on '" + GetName() + "' has no controller");
    return false;
  }
  if (layer < 0 || layer >= static_cast<int>(rt_->layers.size())) {
    WarnOnce("Animator on '" + GetName() + "': layer index " + std::to_string(layer) + " is out of range");
    return false;
  }
  return true;
}

// An explicit layer is searched alone and never falls back to another; any negative layer searches
// them all from the base up. what is used only for the log line.
int Animator::ResolveLayer(int stateHash, int layer, const std::string& what) const {
  if (!controller_) {
    WarnOnce("Animator on '" + GetName() + "' has no controller");
    return -1;
  }
  const auto& layers = controller_->layers();
  if (layer >= 0) {
    if (!ValidLayer(layer)) return -1;
    if (layers[static_cast<size_t>(layer)].FindState(stateHash) >= 0) return layer;
  } else {
    for (size_t i = 0; i < layers.size(); ++i)
      if (layers[i].FindState(stateHash) >= 0) return static_cast<int>(i);
  }
  WarnOnce("Animator on '" + GetName() + "': state '" + what + "' could not be found");
  return -1;
}

// Common path for every Play and CrossFade. Lengths given as fractions are turned into seconds
// here, since Enter takes both the fade and the start time in seconds.
void Animator::Jump(int stateHash, int layer, const std::string& what, bool fade, float duration,
                    bool normalizedDuration, float offset, bool normalizedOffset) {
  const int li = ResolveLayer(stateHash, layer, what);
  if (li < 0) return;
  const int state = controller_->layers()[static_cast<size_t>(li)].FindState(stateHash);
  const auto& L = rt_->layers[static_cast<size_t>(li)];
  float seconds = 0;
  if (fade) {
    seconds = duration;
    // The fade is measured against the state being left: 0.25 of a 2 s state fades for 0.5 s.
    // Without a current state there is nothing to measure, so the fade is zero.
    if (normalizedDuration) {
      const AnimatorState* cur = rt_->State(li, L.current.state);
      seconds = cur ? duration * rt_->Length(*cur) : 0;
    }
  }
  float start = offset;
  // The offset is measured against the destination instead: 0.5 into a 4 s state starts at 2 s.
  if (normalizedOffset) start = offset * rt_->Length(*rt_->State(li, state));
  rt_->Enter(li, state, seconds, start, false);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  // A plain jump has no fade, so the duration arguments are unused; the last flag marks the start
  // time as a fraction.
  Jump(StringToHash(stateName), layer, stateName, false, 0, false, normalizedTime, true);
}
void Animator::Play(int hash, int layer, float normalizedTime) {
  Jump(hash, layer, HashName(hash), false, 0, false, normalizedTime, true);
}
void Animator::CrossFade(const std::string& stateName, float d, int layer, float offset) {
  Jump(StringToHash(stateName), layer, stateName, true, d, true, offset, true);
}
void Animator::CrossFade(int hash, float d, int layer, float offset) {
  Jump(hash, layer, HashName(hash), true, d, true, offset, true);
}
void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer, float offset) {
  // Both flags are false here, so duration and offset reach the runtime as seconds, unscaled.
  Jump(StringToHash(stateName), layer, stateName, true, seconds, false, offset, false);
}
void Animator::CrossFadeInFixedTime(int hash, float seconds, int layer, float offset) {
  Jump(hash, layer, HashName(hash), true, seconds, false, offset, false);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  // An invalid layer gives a default info rather than an error, so callers can test the hash.
  if (!ValidLayer(layer)) return info;
  const auto& p = rt_->layers[static_cast<size_t>(layer)].current;
  if (const AnimatorState* s = rt_->State(layer, p.state)) {
    info.shortNameHash = s->nameHash;
    info.length = rt_->Length(*s);
    // The quotient is not wrapped here: 3 s into a 2 s state reads as 1.5.
    info.normalizedTime = p.time / info.length;
    info.loop = rt_->Loops(*s);
    info.speed = rt_->Speed(*s);
  }
  return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!ValidLayer(layer)) return info;
  const auto& L = rt_->layers[static_cast<size_t>(layer)];
  // next is meaningful only during a fade, so it is not read otherwise.
  if (!L.fading) return info;
  if (const AnimatorState* s = rt_->State(layer, L.next.state)) {
    info.shortNameHash = s->nameHash;
    info.length = rt_->Length(*s);
    info.normalizedTime = L.next.time / info.length;
    info.loop = rt_->Loops(*s);
    info.speed = rt_->Speed(*s);
  }
  return info;
}

bool Animator::IsInTransition(int layer) const {
  return ValidLayer(layer) && rt_->layers[static_cast<size_t>(layer)].fading;
}

float Animator::GetLayerWeight(int layer) const {
  return ValidLayer(layer) ? rt_->EffectiveWeight(layer) : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!ValidLayer(layer) || layer == 0) return;  // the base layer always counts fully
  // The weight is stored in this animator's runtime, not in the controller, so other animators
  // sharing the asset keep theirs. Input is clamped: 1.5 becomes 1.
  rt_->layers[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

int Animator::layerCount() const { return static_cast<int>(rt_->layers.size()); }

std::string Animator::GetLayerName(int layer) const {
  return ValidLayer(layer) ? controller_->layers()[static_cast<size_t>(layer)].name : std::string();
}

int Animator::GetLayerIndex(const std::string& name) const {
  if (!controller_) return -1;
  const auto& layers = controller_->layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  // Checks its bounds itself instead of calling ValidLayer, so probing for a state logs nothing.
  return controller_ && layer >= 0 && layer < static_cast<int>(controller_->layers().size()) &&
         controller_->layers()[static_cast<size_t>(layer)].FindState(stateNameHash) >= 0;
}

// --- parameters -------------------------------------------------------------

int Animator::Param(int id, const std::string& name, int typeMask) const {
  if (!controller_) {
    WarnOnce("Animator on '" + GetName() + "' has no controller");
    return -1;
  }
  const int i = controller_->FindParameter(id);
  if (i < 0) {
    WarnOnce("Animator on '" + GetName() + "': parameter '" + name + "' does not exist");
    return -1;
  }
  // A type outside the mask is refused rather than converted, so SetFloat on an Int parameter
  // changes nothing.
  if (!(typeMask & Bit(controller_->parameters()[static_cast<size_t>(i)].type))) {
    WarnOnce("Animator on '" + GetName() + "': parameter '" + name + "' is of another type");
    return -1;
  }
  return i;
}

// typeMask does two jobs: it limits which parameter is accepted and picks the field to write.
// Setters must pass a single type, or the placeholder values in the other arguments would be
// stored too.
void Animator::SetParam(int id, const std::string& name, int typeMask, float f, int i, bool b) {
  const int p = Param(id, name, typeMask);
  if (p < 0) return;
  auto& v = rt_->params[static_cast<size_t>(p)];
  if (typeMask & kFloat) v.f = f;
  if (typeMask & kInt) v.i = i;
  if (typeMask & (kBool | kTrigger)) v.b = b;
}

// A trigger shares the bool field with Bool parameters: setting stores true, resetting stores
// false.
void Animator::SetTrigger(const std::string& name) { SetParam(StringToHash(name), name, kTrigger, 0, 0, true); }
void Animator::SetTrigger(int id) { SetParam(id, HashName(id), kTrigger, 0, 0, true); }
void Animator::ResetTrigger(const std::string& name) { SetParam(StringToHash(name), name, kTrigger, 0, 0, false); }
void Animator::ResetTrigger(int id) { SetParam(id, HashName(id), kTrigger, 0, 0, false); }
void Animator::SetBool(const std::string& name, bool v) { SetParam(StringToHash(name), name, kBool, 0, 0, v); }
void Animator::SetBool(int id, bool v) { SetParam(id, HashName(id), kBool, 0, 0, v); }
void Animator::SetInteger(const std::string& name, int v) { SetParam(StringToHash(name), name, kInt, 0, v, false); }
void Animator::SetInteger(int id, int v) { SetParam(id, HashName(id), kInt, 0, v, false); }
void Animator::SetFloat(const std::string& name, float v) { SetParam(StringToHash(name), name, kFloat, v, 0, false); }
void Animator::SetFloat(int id, float v) { SetParam(id, HashName(id), kFloat, v, 0, false); }

bool Animator::GetBool(const std::string& name) const {
  // Reading accepts triggers as well, so a script can see whether one is still set. SetBool is
  // stricter and takes Bool parameters only.
  const int p = Param(StringToHash(name), name, kBool | kTrigger);
  return p >= 0 && rt_->params[static_cast<size_t>(p)].b;
}
bool Animator::GetBool(int id) const {
  const int p = Param(id, HashName(id), kBool | kTrigger);
  return p >= 0 && rt_->params[static_cast<size_t>(p)].b;
}
int Animator::GetInteger(const std::string& name) const {
  const int p = Param(StringToHash(name), name, kInt);
  return p >= 0 ? rt_->params[static_cast<size_t>(p)].i : 0;
}
int Animator::GetInteger(int id) const {
  const int p = Param(id, HashName(id), kInt);
  return p >= 0 ? rt_->params[static_cast<size_t>(p)].i : 0;
}
float Animator::GetFloat(const std::string& name) const {
  const int p = Param(StringToHash(name), name, kFloat);
  return p >= 0 ? rt_->params[static_cast<size_t>(p)].f : 0.0f;
}
float Animator::GetFloat(int id) const {
  const int p = Param(id, HashName(id), kFloat);
  return p >= 0 ? rt_->params[static_cast<size_t>(p)].f : 0.0f;
}

// --- lifecycle --------------------------------------------------------------

void Animator::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  // The field is read into a copy so that controller_ still holds the old value for the
  // comparison. Reading the same controller again then leaves playback alone, while a different
  // one goes through SetController, which restores the old pose first.
  std::shared_ptr<AnimatorController> c = controller_;
  f.asset("controller", c);
  f("speed", speed_);
  f("keepAnimatorStateOnDisable", keepStateOnDisable_);
  if (f.reading() && c != controller_) SetController(std::move(c));
}

void Animator::OnEnable() { anim_detail::RegisterAnimator(this); }

// Unregistering comes before the keep check, so a disabled animator leaves the registry even when
// it keeps its state.
void Animator::OnDisable() {
  anim_detail::UnregisterAnimator(this);
  if (keepStateOnDisable_) return;
  // While Update is stepping or writing, resetting would change the runtime under it, so only a
  // flag is left for Update to act on once writing ends.
  if (rt_->updating) rt_->resetAfterUpdate = true;
  else ResetToDefaults();
}

// The destructor unregisters again, so unregistering must accept an animator that is already gone
// from the registry.
void Animator::OnDestroy() { anim_detail::UnregisterAnimator(this); }

}  // namespace engine
