#pragma once
// What an Animator writes: every property any clip of its controller
// animates, as scalar channels grouped by target (a position's x/y/z, a
// colour's r/g/b/a) so each target is read and written once per frame.
// A channel nobody animates any more goes back to the value it had when bound.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace engine::anim_detail {

enum class GroupKind { Position, Scale, Rotation, Color, Active, Enabled, Sprite, Float };

struct BindingGroup {
  GroupKind kind = GroupKind::Position;
  std::string path, component, floatName;
  Ref<SceneObject> object;
  Ref<Component> target;  // the component for Color, Enabled, Sprite, Float
  const AnimatableAdapter* adapter = nullptr;
  int channels[4] = {-1, -1, -1, -1};
};

struct Channel {
  int group = 0;
  int axis = 0;
  AnimatedProperty property = AnimatedProperty::PositionX;
  float defaultValue = 0;
  bool defaultUnset = false;  // a named float that was not set when bound
  std::string defaultText;
};

class PoseBindings {
 public:
  void Clear();
  // Adds channels for every curve of the clip (once per clip).
  void AddClip(const AnimationClip& clip);
  // Channel per curve of the clip, -1 for curves with no channel.
  const std::vector<int>* ClipChannels(const AnimationClip* clip) const;
  // Finds each group's target below `root` and records the current values
  // as defaults; missing targets are logged once under `owner`.
  void Resolve(SceneObject* root, const std::string& owner);

  int channelCount() const { return static_cast<int>(channels_.size()); }
  const Channel& channel(int i) const { return channels_[static_cast<size_t>(i)]; }

  // One frame: BeginFrame, then Set for what the layers produced, then Apply.
  void BeginFrame();
  bool has(int ch) const { return has_[static_cast<size_t>(ch)] != 0; }
  float value(int ch) const { return values_[static_cast<size_t>(ch)]; }
  const std::string* text(int ch) const { return texts_[static_cast<size_t>(ch)]; }
  void Set(int ch, float v, const std::string* text);
  void Apply();
  // Writes the defaults back to everything animated in the last frame.
  void RestoreDefaults();

 private:
  int GroupFor(const AnimationClipCurve& c);
  void ApplyGroup(BindingGroup& g, bool restoreAll);
  std::vector<BindingGroup> groups_;
  std::vector<Channel> channels_;
  std::unordered_map<const AnimationClip*, std::vector<int>> clipChannels_;
  std::vector<float> values_;
  std::vector<const std::string*> texts_;
  std::vector<const std::string*> appliedText_;  // sprite last written, to skip repeats
  std::vector<uint8_t> has_, had_;
};

}  // namespace engine::anim_detail
