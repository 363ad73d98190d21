/*
 * Runs one coroutine from Start that waits for the room to load, then recolours either the lamp or
 * the sprite at a steady interval. The flag picks the one to use; if that link is unset, nothing
 * is coloured and the other is not tried.
 */
#include "props/music/DancePlatform.h"

#include "core/InteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/SimpleLight.h"

namespace Game::inline Props {

void DancePlatform::Start() { StartCoroutine(CycleRoutine()); }

engine::Routine DancePlatform::CycleRoutine() {
  while (Core::InteractiveSystem::IsSceneLoading()) co_await engine::Wait::NextFrame();
  // An empty list ends the routine for good, and also keeps the random pick below from indexing
  // nothing.
  while (!colorLists.empty()) {
    const engine::Color c = colorLists[engine::Random::Range(0, static_cast<int>(colorLists.size()))];
    if (changeMaterial) {
      if (SimpleLight* l = simpleLight.get()) l->ChangeColor(c, 0);
    } else if (engine::SpriteRenderer* r = colorSprite.get()) {
      r->SetColor(c);
    }
    co_await engine::Wait::Seconds(kInterval);
  }
}

void DancePlatform::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("colorSprite", colorSprite);
  f("changeMaterial", changeMaterial);
  f.ref("simpleLight", simpleLight);
  f("colorLists", colorLists);
}

}  // namespace Game::Props
