/*
 * Turns clip curves into shared channels and writes their values to scene objects. AddClip creates
 * the groups and channels; Resolve then finds the targets and records their current values as
 * defaults. In each frame has_ marks the channels written now and had_ those of the frame before,
 * which lets Apply notice a channel that was just dropped. The per-channel vectors are all indexed
 * like channels_, and a group's slots hold those indices or -1.
 */
#include "engine/anim/detail/PoseBindings.h"

#include "engine/anim/detail/AnimLog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::anim_detail {

namespace {

struct Slot {
  GroupKind kind;
  int axis;
};

Slot SlotOf(AnimatedProperty p) {
  using P = AnimatedProperty;
  switch (p) {
    case P::PositionX: return {GroupKind::Position, 0};
    case P::PositionY: return {GroupKind::Position, 1};
    case P::PositionZ: return {GroupKind::Position, 2};
    case P::ScaleX: return {GroupKind::Scale, 0};
    case P::ScaleY: return {GroupKind::Scale, 1};
    case P::ScaleZ: return {GroupKind::Scale, 2};
    // Rotation uses slot 2 although it has a single channel, matching ReadCurrent and ApplyGroup,
    // which keep z there.
    case P::RotationZ: return {GroupKind::Rotation, 2};
    case P::ColorR: return {GroupKind::Color, 0};
    case P::ColorG: return {GroupKind::Color, 1};
    case P::ColorB: return {GroupKind::Color, 2};
    case P::ColorA: return {GroupKind::Color, 3};
    case P::Active: return {GroupKind::Active, 0};
    case P::Enabled: return {GroupKind::Enabled, 0};
    case P::Sprite: return {GroupKind::Sprite, 0};
    case P::Float: return {GroupKind::Float, 0};
  }
  return {GroupKind::Position, 0};
}

const char* KindName(GroupKind k) {
  switch (k) {
    case GroupKind::Color: return "a colour";
    case GroupKind::Enabled: return "the component";
    case GroupKind::Sprite: return "a sprite";
    case GroupKind::Float: return "a float";
    default: return "a transform";
  }
}

// A component qualifies only if its adapter can both read and write the kind and a trial read
// succeeds. For floats a failed read is not final, as Resolve makes a second pass.
bool Probe(const BindingGroup& g, Component& c, const AnimatableAdapter& a) {
  switch (g.kind) {
    case GroupKind::Color: {
      Color tmp;
      return a.getColor && a.setColor && a.getColor(c, tmp);
    }
    case GroupKind::Sprite: {
      std::string tmp;
      return a.getSprite && a.setSprite && a.getSprite(c, tmp);
    }
    case GroupKind::Float: {
      float tmp = 0;
      return a.getFloat && a.setFloat && a.getFloat(c, g.floatName, tmp);
    }
    default: return false;
  }
}

// A float nobody has set yet goes to the first component able to take it.
bool CanTakeFloat(const AnimatableAdapter& a) { return static_cast<bool>(a.setFloat); }

// Current values of a group's target, per axis; false for an unset float.
bool ReadCurrent(BindingGroup& g, float out[4], std::string& text) {
  // Callers check the object first, because the transform and active cases use it directly. Only
  // the slots of the group's kind are filled; the rest of out keeps what the caller put there.
  SceneObject* o = g.object.get();
  Component* c = g.target.get();
  switch (g.kind) {
    case GroupKind::Position: {
      const Vector3 p = o->transform()->localPosition();
      out[0] = p.x; out[1] = p.y; out[2] = p.z;
      break;
    }
    case GroupKind::Scale: {
      const Vector3 s = o->transform()->localScale();
      out[0] = s.x; out[1] = s.y; out[2] = s.z;
      break;
    }
    case GroupKind::Rotation: out[2] = o->transform()->localEulerAngles().z; break;
    case GroupKind::Active: out[0] = o->activeSelf() ? 1.0f : 0.0f; break;
    case GroupKind::Enabled: out[0] = c && c->enabled() ? 1.0f : 0.0f; break;
    case GroupKind::Color: {
      Color col;
      if (c && g.adapter) g.adapter->getColor(*c, col);
      out[0] = col.r; out[1] = col.g; out[2] = col.b; out[3] = col.a;
      break;
    }
    case GroupKind::Sprite:
      if (c && g.adapter) g.adapter->getSprite(*c, text);
      break;
    case GroupKind::Float:
      return c && g.adapter && g.adapter->getFloat(*c, g.floatName, out[0]);
  }
  return true;
}

}  // namespace

void PoseBindings::Clear() {
  groups_.clear();
  channels_.clear();
  clipChannels_.clear();
  values_.clear();
  texts_.clear();
  appliedText_.clear();
  has_.clear();
  had_.clear();
}

// Curves differing only in axis share a group, so PositionX from one clip and PositionY from
// another are written together. An index is returned because a later push_back may move the
// groups.
int PoseBindings::GroupFor(const AnimationClipCurve& c) {
  const GroupKind kind = SlotOf(c.property).kind;
  for (size_t i = 0; i < groups_.size(); ++i) {
    const BindingGroup& g = groups_[i];
    if (g.kind == kind && g.path == c.path && g.component == c.component && g.floatName == c.floatName)
      return static_cast<int>(i);
  }
  BindingGroup g;
  g.kind = kind;
  g.path = c.path;
  g.component = c.component;
  g.floatName = c.floatName;
  groups_.push_back(std::move(g));
  return static_cast<int>(groups_.size()) - 1;
}

void PoseBindings::AddClip(const AnimationClip& clip) {
  if (clipChannels_.count(&clip)) return;
  std::vector<int> map;
  map.reserve(clip.curves().size());
  for (const auto& curve : clip.curves()) {
    const int gi = GroupFor(curve);
    const int axis = SlotOf(curve.property).axis;
    // A reference into the group's slot, so assigning it below makes the channel known to later
    // clips. Growing channels_ meanwhile does not disturb it, as it points into groups_.
    int& ch = groups_[static_cast<size_t>(gi)].channels[axis];
    if (ch < 0) {
      Channel c;
      c.group = gi;
      c.axis = axis;
      c.property = curve.property;
      channels_.push_back(std::move(c));
      ch = static_cast<int>(channels_.size()) - 1;
    }
    map.push_back(ch);
  }
  clipChannels_[&clip] = std::move(map);
  const size_t n = channels_.size();
  // Resizing keeps existing entries and brings the per-channel vectors level with channels_ after
  // each clip.
  values_.resize(n, 0);
  texts_.resize(n, nullptr);
  appliedText_.resize(n, nullptr);
  has_.resize(n, 0);
  had_.resize(n, 0);
}

const std::vector<int>* PoseBindings::ClipChannels(const AnimationClip* clip) const {
  auto it = clipChannels_.find(clip);
  return it == clipChannels_.end() ? nullptr : &it->second;
}

void PoseBindings::Resolve(SceneObject* root, const std::string& owner) {
  for (auto& g : groups_) {
    // Cleared first so that a group that no longer resolves holds no earlier target; a null object
    // makes ApplyGroup skip it.
    g.object = nullptr;
    g.target = nullptr;
    g.adapter = nullptr;
    // An empty path means the root itself.
    SceneObject* obj = g.path.empty() ? root : (root ? root->Find(g.path) : nullptr);
    if (!obj) {
      WarnOnce("Animator on '" + owner + "': no child '" + g.path + "' to animate");
      continue;
    }
    g.object = obj;
    if (g.kind == GroupKind::Enabled) {
      for (const auto& c : obj->components())
        if (c->IsAlive() && g.component == c->TypeName()) {
          g.target = c.get();
          break;
        }
    } else if (g.kind == GroupKind::Color || g.kind == GroupKind::Sprite || g.kind == GroupKind::Float) {
      // The first pass wants a component whose trial read succeeds, and only floats get the
      // second. A later component that already has the float set is therefore chosen over an
      // earlier one that could merely take it.
      for (int pass = 0; pass < 2 && !g.target; ++pass) {
        if (pass == 1 && g.kind != GroupKind::Float) break;
        for (const auto& c : obj->components()) {
          if (!c->IsAlive() || (!g.component.empty() && g.component != c->TypeName())) continue;
          const AnimatableAdapter* a = Animatables::Find(*c);
          if (a && (pass == 0 ? Probe(g, *c, *a) : CanTakeFloat(*a))) {
            g.target = c.get();
            g.adapter = a;
            break;
          }
        }
      }
    }
    const bool needsTarget = g.kind == GroupKind::Enabled || g.kind == GroupKind::Color ||
                             g.kind == GroupKind::Sprite || g.kind == GroupKind::Float;
    if (needsTarget && !g.target) {
      WarnOnce("Animator on '" + owner + "': '" + (g.path.empty() ? obj->GetName() : g.path) + "' has no " +
               (g.component.empty() ? std::string(KindName(g.kind)) : g.component) + " to animate");
      // Dropping the object turns the whole group off, so Apply need not look for the missing
      // target again.
      g.object = nullptr;
      continue;
    }
    float cur[4] = {0, 0, 0, 0};
    std::string text;
    // Whatever the target shows at this moment becomes the value restored later, so binding while
    // animated values are still applied would record those as defaults.
    const bool set = ReadCurrent(g, cur, text);
    for (int ch : g.channels) {
      if (ch < 0) continue;
      Channel& chan = channels_[static_cast<size_t>(ch)];
      chan.defaultValue = cur[chan.axis];
      chan.defaultUnset = !set;
      chan.defaultText = text;
    }
  }
  // Forgets what was written before, so the next sprite is set even if its key is the same as last
  // time.
  std::fill(appliedText_.begin(), appliedText_.end(), nullptr);
}

void PoseBindings::BeginFrame() {
  // After the swap had_ holds the last frame's marks; the older ones now in has_ are wiped for the
  // new frame.
  had_.swap(has_);
  std::fill(has_.begin(), has_.end(), 0);
}

// Only the pointer is kept, so the text must stay alive until Apply has run. Null stands for the
// channel's default text there.
void PoseBindings::Set(int ch, float v, const std::string* text) {
  const size_t i = static_cast<size_t>(ch);
  values_[i] = v;
  texts_[i] = text;
  has_[i] = 1;
}

void PoseBindings::ApplyGroup(BindingGroup& g, bool restoreAll) {
  SceneObject* o = g.object.get();
  if (!o) return;
  const bool needsTarget = g.kind == GroupKind::Enabled || g.kind == GroupKind::Color ||
                           g.kind == GroupKind::Sprite || g.kind == GroupKind::Float;
  Component* c = g.target.get();
  if (needsTarget && !c) return;

  float cur[4] = {0, 0, 0, 0};
  std::string curText;
  // Several axes are written in one call, so the present values are read first to fill those
  // without a channel. A clip that animates only PositionX leaves y and z where other code put
  // them.
  if (g.kind == GroupKind::Position || g.kind == GroupKind::Scale || g.kind == GroupKind::Rotation ||
      g.kind == GroupKind::Color)
    ReadCurrent(g, cur, curText);
  const std::string* text = nullptr;
  int sprite = -1;
  bool any = false, unset = false;
  for (int ch : g.channels) {
    if (ch < 0) continue;
    const size_t i = static_cast<size_t>(ch);
    const Channel& chan = channels_[i];
    // A channel written in this frame gets its value. In the first frame it is missing, had_ is
    // still set and the default goes back; from the next frame on neither mark is set and the
    // target is left to other code.
    if (has_[i] && !restoreAll) {
      cur[chan.axis] = values_[i];
      text = texts_[i] ? texts_[i] : &chan.defaultText;
    } else if (had_[i] || has_[i]) {
      cur[chan.axis] = chan.defaultValue;
      text = &chan.defaultText;
      unset = chan.defaultUnset;
    } else {
      continue;
    }
    sprite = ch;
    any = true;
  }
  if (!any) return;

  switch (g.kind) {
    case GroupKind::Position: o->transform()->SetLocalPosition({cur[0], cur[1], cur[2]}); break;
    case GroupKind::Scale: o->transform()->SetLocalScale({cur[0], cur[1], cur[2]}); break;
    case GroupKind::Rotation: {
      // All three angles are read back so that x and y survive the write of z.
      Vector3 e = o->transform()->localEulerAngles();
      if (Mathf::DeltaAngle(e.z, cur[2]) == 0) break;  // unchanged: spare the subtree its dirty walk
      e.z = cur[2];
      o->transform()->SetLocalEulerAngles(e);
      break;
    }
    case GroupKind::Active: o->SetActive(cur[0] >= 0.5f); break;
    case GroupKind::Enabled: c->SetEnabled(cur[0] >= 0.5f); break;
    case GroupKind::Color: g.adapter->setColor(*c, Color(cur[0], cur[1], cur[2], cur[3])); break;
    case GroupKind::Float:
      // Without a way to unset it, a float that was unset keeps its last value.
      if (!unset) g.adapter->setFloat(*c, g.floatName, cur[0]);
      else if (g.adapter->clearFloat) g.adapter->clearFloat(*c, g.floatName);
      break;
    case GroupKind::Sprite: {
      // Keys point into the clip, so an unchanged pointer means an unchanged sprite.
      const size_t i = static_cast<size_t>(sprite);
      // While the key stays the same, a sprite that other code sets on the component is not
      // overwritten.
      if (text && appliedText_[i] != text) {
        appliedText_[i] = text;
        g.adapter->setSprite(*c, *text);
      }
      break;
    }
  }
}

void PoseBindings::Apply() {
  for (auto& g : groups_) ApplyGroup(g, false);
}

// With restoreAll set, channels of the last frame are treated like dropped ones and get their
// defaults. Clearing both marks afterwards makes a second call write nothing.
void PoseBindings::RestoreDefaults() {
  for (auto& g : groups_) ApplyGroup(g, true);
  std::fill(has_.begin(), has_.end(), 0);
  std::fill(had_.begin(), had_.end(), 0);
  std::fill(appliedText_.begin(), appliedText_.end(), nullptr);
}

}  // namespace engine::anim_detail
