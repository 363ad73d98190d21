/*
 * Waits destroyTime seconds in a coroutine begun by Start, then destroys the whole scene object,
 * not just this component.
 */
#include "hospital/SelfDestroyer.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

void SelfDestroyer::Start() { StartCoroutine(DestroyLater()); }

engine::Routine SelfDestroyer::DestroyLater() {
  co_await engine::Wait::Seconds(destroyTime);
  engine::Destroy(gameObject());
}

void SelfDestroyer::SerializeFields(engine::Fields& f) { f("destroyTime", destroyTime); }

}  // namespace Game::Hospital
