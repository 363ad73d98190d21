/*
 * Passes its authored step to the linked spawner on a tap, so two arrows with steps 1 and -1 can
 * walk one selection both ways.
 */
#include "props/mechanics/IOSpawnerArrow.h"

#include "engine/scene/Fields.h"
#include "props/mechanics/IOAnimatedObjectSpawner.h"

namespace Game::inline Props {

void IOSpawnerArrow::Init() { isStatic = true; }

bool IOSpawnerArrow::OnTap(engine::Vector2, int) {
  if (IOAnimatedObjectSpawner* s = spawner.get()) s->ChangeCurrentIndex(step);
  return true;
}

void IOSpawnerArrow::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("spawner", spawner);
  f("step", step);
}

}  // namespace Game::Props
