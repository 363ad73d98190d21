/*
 * Answers a press by instantiating one of the listed prefabs at the pointer and passing the same
 * press on to the copy. Whatever the copy's own press handler returns goes back to the caller, so
 * the copy and not the dispenser can take the pointer.
 */
#include "objects/IOInstantiate.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"

namespace Game::inline Objects {

void IOInstantiate::Init() {
  IOSimple::Init();
  isStatic = true;
  // The count is taken once here; items added to or removed from the list later are not reflected
  // in it.
  count = static_cast<int>(Items.size());
}

Core::IObject* IOInstantiate::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (count <= 0) return nullptr;
  if (!spawnSound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(spawnSound, 1.0f);
  if (spawnInSequence) {
    // The wrap happens before use: with three items the index runs 0, 1, 2, is left at 3, and the
    // next press brings it back to 0.
    if (index >= count || index < 0) index = 0;
  } else {
    index = engine::Random::Range(0, count);
  }
  const std::string& item = Items[static_cast<size_t>(index)];
  // The index advances before the prefab is loaded, so an item that fails to load does not block
  // the ones after it.
  if (spawnInSequence) ++index;
  Core::InteractiveSystem* room = ISystem();
  auto prefab = engine::Assets::Load<engine::Prefab>(item);
  if (!room || !prefab) {
    engine::Log::Warning(GetName() + ": cannot hand out " + item);
    return nullptr;
  }
  engine::SceneObject* made = engine::Instantiate(*prefab, room->transform());
  auto* copy = made ? made->GetComponent<Core::IObject>() : nullptr;
  if (!copy) {
    engine::Log::Error(GetName() + ": " + item + " is not an object; nothing handed out");
    if (made) engine::DestroyImmediate(made);
    return nullptr;
  }
  made->transform()->SetPositionAndRotation({worldPoint.x, worldPoint.y, 0}, engine::Quaternion::identity());
  // The copy is given its room before it receives the press.
  copy->SetISystem(room);
  return copy->OnPointerDown(worldPoint, pointerId);
}

void IOInstantiate::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("spawnInSequence", spawnInSequence);
  f("Items", Items);
  f("spawnSound", spawnSound);
}

}  // namespace Game::Objects
