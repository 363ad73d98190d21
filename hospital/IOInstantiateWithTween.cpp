/*
 * Answers a tap by making one thing and hopping it out of the box. OnTap picks the path: in
 * blood-test mode MakeReport trades the held sample for a report, otherwise MakeObject makes a
 * prop and counts it. Both end in PopOut, which places the new thing and runs its tween. Once the
 * count reaches the limit, usedUp_ refuses further taps during the short wait before the box is
 * destroyed.
 */
#include "hospital/IOInstantiateWithTween.h"

#include "core/InteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/assets/AssetLoader.h"
#include "hospital/CareObjects.h"
#include "hospital/IObjectHolder.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Hospital {

void IOInstantiateWithTween::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({Core::ID::MEDICINESCANNER});
}

void IOInstantiateWithTween::SetItemGuid(const std::string& guid) {
  if (!guid.empty()) itemGuid = guid;
}

bool IOInstantiateWithTween::OnTap(engine::Vector2, int) {
  if (usedUp_) return false;
  // Not while a character holds it.
  if (Core::IEntity* p = Parent(); p && p->id == Core::ID::CHARACTER_HAND) return false;
  // This path never touches count or usedUp_, so the box can be tapped again whenever its holder
  // has a sample. MakeReport relies on the holder check made here, since it uses interactedObject
  // without testing it.
  if (bloodTest) {
    IObjectHolder* holder = interactedObject.get();
    if (!holder || !holder->IsObjectPresent()) return false;
    MakeReport();
    return true;
  }
  MakeObject();
  return true;
}

std::shared_ptr<engine::Prefab> IOInstantiateWithTween::Template() const {
  // The pick needs Range to leave out its upper bound: with three entries it must give 0, 1 or 2.
  // A list takes precedence over itemGuid, which MakeObject tries when this returns null.
  if (!spawnedObjects.empty())
    return spawnedObjects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnedObjects.size())))];
  return nullptr;
}

void IOInstantiateWithTween::MakeObject() {
  Core::IObject* made = nullptr;
  // New things become siblings of the box, not children, so they stay when the box is destroyed.
  engine::Transform* under = transform()->parent();
  if (std::shared_ptr<engine::Prefab> tpl = Template()) {
    made = PropSpawner::Make(tpl, under, transform()->position(), GetName());
  } else if (!itemGuid.empty()) {
    if (auto* tpl = AssetLoader::LoadAssetByGUID<Core::IObject>(itemGuid)) {
      engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), under);
      copy->SetActive(true);
      // Named as its template, as the room names what it restores.
      copy->SetName(tpl->gameObject()->GetName());
      made = copy->GetComponent<Core::IObject>();
    } else {
      engine::Log::Warning(GetName() + ": nothing to make for \"" + itemGuid + "\"");
    }
  }
  // A failed make leaves before the sound and the count, so it uses up none of the limit.
  if (!made) return;
  PropSpawner::Sound(spawningSound);
  PopOut(made, true);

  // A box with its own list never runs out unless told to.
  if (!spawnedObjects.empty() && !forceDestroy) return;
  // With a limit of 2, the first tap makes count 1 and returns; the second makes it 2 and goes on
  // to retire the box.
  if (++count < spawnLimitCount) return;
  usedUp_ = true;
  DisableInteraction();
  const engine::Vector3 p = transform()->position();
  PropSpawner::PlayEffect(vfxPoof, transform()->parent(), {p.x, p.y, p.z - kPuffNearer});
  PropSpawner::Sound(destroySound);
  engine::Destroy(gameObject(), kGoneDelay);
}

void IOInstantiateWithTween::MakeReport() {
  if (!spawnReport) return;
  Core::IObject* report = PropSpawner::Make(spawnReport, transform()->parent(), transform()->position(), GetName());
  if (!report) return;
  PropSpawner::Sound(DestroySound);
  PopOut(report, false);
  // The sample goes last, once a report exists, so a failed make doesn't lose it.
  if (Core::IObject* sample = interactedObject->GetHoldObject()) sample->DestroySceneNode();
}

void IOInstantiateWithTween::PopOut(Core::IObject* made, bool release) {
  made->SetISystem(ISystem());
  const engine::Vector3 p = made->PositionAfterSettingBottom(Bottom());
  made->transform()->SetPosition(p);
  // Range gives 0 to 4 here; 1 and 3 turn to -1, so two hops in five go towards negative x.
  const float side = engine::Random::Range(0, 5) % 2 == 1 ? -1.0f : 1.0f;
  const engine::Vector3 end{p.x + side * engine::Random::Range(0.4f, 1.0f), p.y, p.z - kNearer};
  engine::Ref<Core::IObject> it(made);
  engine::SequencePtr hop = engine::Tweens::Sequence();
  // All the sideways travel happens in the first leg; the second drops straight down. Each leg
  // takes lerpDuration, so the default 0.2 gives a hop of 0.4 seconds.
  hop->Append(engine::DOMove(made->transform(), {end.x, end.y + kHop, end.z}, lerpDuration)->SetEase(easingType));
  hop->Append(engine::DOMove(made->transform(), end, lerpDuration)->SetEase(easingType));
  if (release)
    hop->OnComplete([it] {
      if (Core::IObject* o = it.get()) o->OnReleased();
    });
}

bool IOInstantiateWithTween::OnHoverEnter(Core::IEntity* interactor) {
  if (isMedicine && interactor && interactor->id == Core::ID::MEDICINESCANNER) {
    if (auto* scanner = dynamic_cast<IEMedicineScanner*>(interactor)) scanner->ScanItem();
    return true;
  }
  return false;
}

void IOInstantiateWithTween::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("itemGuid", itemGuid);
  f.asset("vfxPoof", vfxPoof);
  f("easingType", easingType);
  f("lerpDuration", lerpDuration);
  f("spawnLimitCount", spawnLimitCount);
  f("spawningSound", spawningSound);
  f("destroySound", destroySound);
  f.assets("spawnedObjects", spawnedObjects);
  f("isMedicine", isMedicine);
  f("forceDestroy", forceDestroy);
  f("bloodTest", bloodTest);
  f.ref("interactedObject", interactedObject);
  f.asset("spawnReport", spawnReport);
  f("DestroySound", DestroySound);
}

}  // namespace Game::Hospital
