/*
 * Tilts a board between two angles according to how many of its two chairs are taken. Chair events
 * adjust `childCount`, and a new arrival stops the running motion before starting its own. With
 * two seated, the board rocks until one leaves, then tips to the side that is left; with nobody
 * seated, the motion stops and the tilt stays as it is. Saving writes the chairs as a child list,
 * left before right.
 */
#include "props/mechanics/IOSeeSaw.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "library/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IOChair.h"

namespace Game::inline Props {

namespace {
// Gives where z lies between the two angles, from 0 to 1, and works in either direction: from 15
// to -15, a z of 0 gives 0.5 and -15 gives 1. Equal angles return 0 to avoid dividing by zero.
float Phase(float z, float from, float to) { return from == to ? 0.0f : engine::Mathf::Clamp01((z - from) / (to - from)); }
engine::Quaternion Tilt(float z) { return engine::Quaternion::Euler(0, 0, z); }
}  // namespace

void IOSeeSaw::Init() {
  // The see-saw itself is never picked up; its chairs are entities of their own.
  if (subscribed_) return;
  // A second Init would otherwise add the listeners again, and one character would count twice.
  subscribed_ = true;
  // The listeners live on the chairs, so they check a reference in case the see-saw has gone.
  engine::Ref<IOSeeSaw> self(this);
  for (IOChair* chair : {leftChair.get(), rightChair.get()}) {
    if (!chair) {
      engine::Log::Warning(GetName() + ": a see-saw needs both chairs");
      continue;
    }
    chair->OnObjectAdded.AddListener([self](Core::IObject* o) {
      if (IOSeeSaw* s = self.get()) s->OnCharacterAttachedToSeeSaw(o);
    });
    chair->OnObjectRemoved.AddListener([self](Core::IObject* o) {
      if (IOSeeSaw* s = self.get()) s->OnCharacterRemovedFromSeeSaw(o);
    });
    chair->SetISystem(ISystem());
  }
}

float IOSeeSaw::SignedTilt() const {
  const float z = transform()->localRotation().eulerAngles().z;
  // Euler angles are read as 0 to 360, while the authored angles may be negative: 350 becomes -10,
  // which Phase can compare with them.
  return z > 180.0f ? z - 360.0f : z;
}

void IOSeeSaw::OnCharacterAttachedToSeeSaw(Core::IObject* /*child*/) {
  childCount = std::min(childCount + 1, 2);
  if (!squeakSound.empty())
    if (SoundManager* audio = ISystem() ? ISystem()->Audio() : SoundManager::Instance()) audio->PlayOneShot(squeakSound, 1.0f);
  coroutine.Stop();
  coroutine = StartCoroutine(childCount == 2 ? TriggerSeeSawAction() : TriggerSeeSawOneSide());
}

void IOSeeSaw::OnCharacterRemovedFromSeeSaw(Core::IObject* /*child*/) {
  childCount = std::max(childCount - 1, 0);
  // With one left, the rocking routine notices and tips to that side itself.
  if (childCount == 0) coroutine.Stop();
}

engine::Routine IOSeeSaw::TriggerSeeSawAction() {
  // Begins at the phase of the present tilt, 0 being `leftAngle`, instead of restarting from one
  // end.
  float p = Phase(SignedTilt(), leftAngle, rightAngle);
  while (childCount == 2) {
    p += engine::Time::deltaTime();
    // `p` keeps growing and PingPong folds it back: 1.3 becomes 0.7 on the return swing. One sweep
    // from side to side takes a second.
    const float s = engine::Mathf::PingPong(p, 1.0f);
    transform()->SetLocalRotation(
        engine::Quaternion::Lerp(Tilt(leftAngle), Tilt(rightAngle), Core::Easing::EaseInOutQuad(0, 1, s)));
    co_await engine::Wait::NextFrame();
  }
  co_await TriggerSeeSawOneSide();
}

engine::Routine IOSeeSaw::TriggerSeeSawOneSide() {
  IOChair* left = leftChair.get();
  // Only the left chair is asked. If it is empty, the right side is taken to be the occupied one.
  const bool leftDown = left && left->IsChild();
  const float target = leftDown ? leftAngle : rightAngle;
  const float origin = leftDown ? rightAngle : leftAngle;
  // The progress picks up where the tilt is now; blending from the origin
  // (not from the present tilt) keeps a part-way see-saw from jumping.
  float q = Phase(SignedTilt(), origin, target);
  const engine::Quaternion from = Tilt(origin);
  const engine::Quaternion end = Tilt(target);
  // `q` may pass 1 in the last step, for example 0.99 to 1.01, and the clamp makes that step land
  // exactly on the target. A full tip takes about a second, and one that starts halfway takes half
  // of that.
  while (q <= 1.0f) {
    q += engine::Time::deltaTime();
    transform()->SetLocalRotation(
        engine::Quaternion::Lerp(from, end, Core::Easing::EaseInOutQuad(0, 1, engine::Mathf::Clamp01(q))));
    co_await engine::Wait::NextFrame();
  }
}

nlohmann::json IOSeeSaw::ToJSON(nlohmann::json node) {
  node = Core::IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = gameObject()->GetName();
  nlohmann::json children = nlohmann::json::array();
  for (IOChair* chair : {leftChair.get(), rightChair.get()})
    if (chair) {
      nlohmann::json r = chair->ToJSON(nullptr);
      if (!r.is_null()) children.push_back(std::move(r));
    }
  node["children"] = std::move(children);
  return node;
}

void IOSeeSaw::FromJSON(const nlohmann::json& node) {
  Core::IObject::FromJSON(node);
  if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return;
  const nlohmann::json& list = node["children"];
  // Records are matched by position in the list: the first goes to the left chair, the second to
  // the right. A chair with no record at its position is left as it is.
  if (IOChair* l = leftChair.get(); l && list.size() > 0) l->FromJSON(list[0]);
  if (IOChair* r = rightChair.get(); r && list.size() > 1) r->FromJSON(list[1]);
}

void IOSeeSaw::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f("leftAngle", leftAngle);
  f("rightAngle", rightAngle);
  f.ref("leftChair", leftChair);
  f.ref("rightChair", rightChair);
  f("squeakSound", squeakSound);
}

}  // namespace Game::Props
