#pragma once
// AnimatorController: the state machines an Animator runs. Loaded from
// content/<key> for keys ending ".controller.json":
//
//   {"parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": "anim/idle.anim.json", "speed": 1,
//                  "speedParameter": "Speed", "loop": true}],
//      "transitions": [{"from": "Idle", "to": "Open", "conditions": [{"param": "Open", "mode": "If"}],
//                       "hasExitTime": false, "exitTime": 1, "duration": 0.1,
//                       "offset": 0, "canTransitionToSelf": false}]}]}
//
// "from" may be "Any". Condition modes: If, IfNot (bools, triggers), Greater,
// Less (floats, ints), Equals, NotEqual (ints). hasExitTime defaults to
// whether "exitTime" is given; exitTime is normalised (1 = the clip's end),
// duration is the cross-fade in seconds, offset the normalised start time in
// the destination; canTransitionToSelf (false by default) lets an "Any"
// transition restart the state it leads to. A transition with neither
// conditions nor an exit time is logged and ignored, since it would fire
// every frame. In a looping state an exit time up to 1 comes round in every
// pass; in a non-looping one it holds from that point on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::string clipKey;
  std::shared_ptr<AnimationClip> clip;  // null when missing: the state plays nothing for 1 s
  float speed = 1;
  int speedParameter = -1;    // a Float parameter multiplying speed, or -1
  std::optional<bool> loop;   // overrides the clip's own loop flag
};

struct AnimatorStateTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index in the layer, or kAnyState
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;  // seconds
  float offset = 0;    // normalised time the destination starts at
  bool canTransitionToSelf = false;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1;
  std::vector<AnimatorState> states;
  int defaultState = -1;
  std::vector<AnimatorStateTransition> transitions;  // "Any" ones first, then in file order

  int FindState(int nameHash) const;
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorControllerParameter>& parameters() { return parameters_; }
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  std::vector<AnimatorControllerLayer>& layers() { return layers_; }
  const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
  int FindParameter(int nameHash) const;

  // Builds a controller from its JSON form and loads its clips. Unknown
  // states, parameters and clips are logged with the key; what can be kept is.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& key = "");

 private:
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
