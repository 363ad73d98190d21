/*
 * Holds the stateless helpers that props use to make objects, effects and sounds. Make and
 * PlayEffect both instantiate a template, name the copy after it and then place it, but Make hands
 * the copy to the caller, who must still join it to a room, while PlayEffect schedules its own
 * copy for removal.
 */
#include "props/mechanics/PropSpawner.h"

#include "foundation/sound/SoundManager.h"
#include "core/IObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneLoader.h"

namespace Game::inline Props {

namespace {
// Long enough for any one-off effect to play out.
constexpr float kEffectLifetime = 3.0f;

// Named as its template, as the room names what it restores.
void NameAfter(engine::SceneObject* made, const engine::Prefab& tpl) {
  // A template whose name is missing or not a string leaves the copy's name untouched.
  if (auto name = tpl.json().find("name"); name != tpl.json().end() && name->is_string())
    made->SetName(name->get<std::string>());
}
}  // namespace

Core::IObject* PropSpawner::Make(const std::shared_ptr<engine::Prefab>& tpl, engine::Transform* parent,
                                 engine::Vector3 at, const std::string& who) {
  if (!tpl) {
    engine::Log::Warning(who + ": no template to make");
    return nullptr;
  }
  engine::SceneObject* made = engine::Instantiate(*tpl, parent);
  auto* copy = made ? made->GetComponent<Core::IObject>() : nullptr;
  if (!copy) {
    engine::Log::Error(who + ": " + tpl->key() + " is not an object; nothing made");
    // The copy exists by now even though it is of no use, so it is removed at once rather than
    // left in the scene under the parent.
    if (made) engine::DestroyImmediate(made);
    return nullptr;
  }
  NameAfter(made, *tpl);
  // Sets the world pose after parenting, so the parent's own position and rotation do not shift
  // the result.
  made->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
  return copy;
}

std::shared_ptr<engine::Prefab> PropSpawner::Pick(const std::vector<std::shared_ptr<engine::Prefab>>& list,
                                                  const std::string& who) {
  if (list.empty()) {
    engine::Log::Warning(who + ": has no templates to choose from");
    return nullptr;
  }
  // Relies on the upper bound being exclusive: a list of three must give 0, 1 or 2. The empty case
  // has already returned.
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void PropSpawner::PlayEffect(const std::shared_ptr<engine::Prefab>& effect, engine::Transform* parent,
                             engine::Vector3 at) {
  if (!effect) return;
  engine::SceneObject* made = engine::Instantiate(*effect, parent);
  if (!made) return;
  NameAfter(made, *effect);
  made->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
  for (auto* ps : made->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
  // Delayed, so the particles started above have time to play before their object goes.
  engine::Destroy(made, kEffectLifetime);
}

void PropSpawner::Sound(const std::string& key) {
  if (key.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(key, 1.0f);
}

}  // namespace Game::Props
