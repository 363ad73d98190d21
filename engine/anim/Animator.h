#pragma once
// Animator: runs an AnimatorController's state machines on its object and
// writes the clips' values to the object and its children.
//
//   auto* anim = door->AddComponent<Animator>();
//   anim->SetController(Assets::Load<AnimatorController>("anim/door.controller.json"));
//   anim->SetTrigger("Open");
//
// Animators advance once per frame after the components' Update (so a
// trigger set in Update is seen the same frame), by Time::deltaTime() * speed.
// Layers are applied in order; a later layer replaces what it animates,
// blended by its weight (the base layer always has weight 1). Cross-fades
// blend the two states linearly. A property no state animates any more goes
// back to the value it had when the animator bound. Events are sent with
// SendMessage to this object after the frame's values are written.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace engine {

namespace anim_detail {
struct AnimatorRuntime;
}

class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  Animator();
  ~Animator() override;

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  // Restores what the old controller animated, then starts the new one's default states.
  void SetController(std::shared_ptr<AnimatorController> c);

  // Jump to a state now. layer -1: the first layer that has it.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
  // Cross-fade over a duration given as a fraction of the current state's length.
  void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0);
  void CrossFade(int stateNameHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0);
  // Cross-fade over `seconds`; the offset is in seconds too.
  void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1, float fixedTimeOffset = 0);
  void CrossFadeInFixedTime(int stateNameHash, float seconds, int layer = -1, float fixedTimeOffset = 0);

  // Parameters, by name or by StringToHash(name). Unknown names and
  // mismatched types are logged once and ignored (getters give 0 / false).
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);
  void SetBool(const std::string& name, bool v);
  void SetBool(int id, bool v);
  bool GetBool(const std::string& name) const;
  bool GetBool(int id) const;
  void SetInteger(const std::string& name, int v);
  void SetInteger(int id, int v);
  int GetInteger(const std::string& name) const;
  int GetInteger(int id) const;
  void SetFloat(const std::string& name, float v);
  void SetFloat(int id, float v);
  float GetFloat(const std::string& name) const;
  float GetFloat(int id) const;

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  // When false (the default) disabling the animator puts back what it
  // animated and restarts its state machines and parameters.
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool on) { keepStateOnDisable_ = on; }

  // The playing state; during a cross-fade, the one fading out.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state fading in; empty (hash 0) when not in a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(const std::string& name) const;  // -1 when absent
  bool HasState(int layer, int stateNameHash) const;

  // Stable 32-bit FNV-1a of the name.
  static int StringToHash(const std::string& name);

  // Finds the animated objects again (after changing the hierarchy) and
  // restarts the state machines; parameters are kept.
  void Rebind();
  // Advance by deltaTime * speed now, write the values and send the events.
  void Update(float deltaTime);

  // How many times an event with this function name has fired (for waits).
  int EventCount(const std::string& functionName) const;

  void SerializeFields(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ResetStateMachine();
  void ResetToDefaults();
  void EnsureBound();
  void SendEvents();
  // The layer holding the state (layer -1: the first that does), or -1 after a log line.
  int ResolveLayer(int stateHash, int layer, const std::string& what) const;
  bool ValidLayer(int layer) const;
  void Jump(int stateHash, int layer, const std::string& what, bool fade, float duration, bool normalizedDuration,
            float offset, bool normalizedOffset);
  // Index of the parameter, or -1 after a log line when absent or of another type.
  int Param(int id, const std::string& name, int typeMask) const;
  void SetParam(int id, const std::string& name, int typeMask, float f, int i, bool b);

  std::shared_ptr<AnimatorController> controller_;
  std::unique_ptr<anim_detail::AnimatorRuntime> rt_;
  float speed_ = 1;
  bool keepStateOnDisable_ = false;
};

}  // namespace engine
