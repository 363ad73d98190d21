/*
 * Switches a sprinkler by its tap's state and, while on, waters the gathered fields each frame.
 * Startsprinkler records whether the pipe is fixed and sets the tap to 1; the tap's listener then
 * reaches OnTap, which either gathers the overlapping fields and starts the effect, or clears the
 * list and stops it.
 */
#include "props/farm/GroundSprinkler.h"

#include "core/InteractiveSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimpleTap.h"
#include "props/farm/IGrowingField.h"

namespace Game::inline Props {

void GroundSprinkler::Init() {
  isStatic = true;
  // subscribed_ remembers the tap already listened to, so a repeated Init does not add a second
  // listener.
  if (IOSimpleTap* t = tap.get(); t && subscribed_.get() != t) {
    subscribed_ = t;
    tapHandle_ = t->AddOnTapped([self = engine::Ref<GroundSprinkler>(this)](int state) {
      if (GroundSprinkler* s = self.get()) s->OnTap(state);
    });
  }
  sprinkler = Sprinkler();
  sprinklerFilter = engine::ContactFilter2D();
  sprinklerFilter.useTriggers = false;
  if (engine::ParticleSystem* p = sprinkleEffect.get()) p->Stop(true);
}

void GroundSprinkler::IUpdate() {
  IObject::IUpdate();
  if (isON) sprinkler.Watering();
}

void GroundSprinkler::Startsprinkler(bool isPipeFixed) {
  // Must be set before the tap is updated, because OnTap returns early while it is false.
  isFixed = isPipeFixed;
  IOSimpleTap* t = tap.get();
  if (!t) {
    OnTap(1);
    return;
  }
  t->SetCurrentState(1);
  // Shows the open valve and tells its listeners (this one among them).
  t->UpdateState();
}

void GroundSprinkler::OnTap(int) {
  if (!isFixed) return;
  IOSimpleTap* t = tap.get();
  // With no tap the sprinkler counts as on, which the direct OnTap(1) call relies on.
  isON = !t || t->CurrentState() == 1;
  if (isON) {
    GatherFields();
    if (engine::ParticleSystem* p = sprinkleEffect.get()) p->Play();
  } else {
    sprinkler.ClearFieldList();
    if (engine::ParticleSystem* p = sprinkleEffect.get()) p->Stop();
  }
}

void GroundSprinkler::GatherFields() {
  Core::InteractiveSystem* room = ISystem();
  engine::Collider2D* area = areaCollider.get();
  if (!room || !area) return;
  std::vector<engine::Collider2D*> results;
  results.reserve(kMaxResults);
  // Overlapping colliders whose entity is not a growing field fail the cast below and are skipped.
  const int n = engine::Physics2D::OverlapCollider(area, sprinklerFilter, results);
  for (int i = 0; i < n; ++i)
    if (auto* field = dynamic_cast<IGrowingField*>(room->GetIEntityByInstanceId(results[static_cast<size_t>(i)]->GetInstanceID())))
      sprinkler.AddField(field);
}

void GroundSprinkler::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("sprinkleEffect", sprinkleEffect);
  f.ref("tap", tap);
  f.ref("areaCollider", areaCollider);
}

}  // namespace Game::Props
