/*
 * Fades the child sprite "filler" toward a source's colour after an optional wait. FillLiquid
 * stores the source and starts the routine, which rechecks the source before each use and clears
 * it on finishing, leaving the carrier free for another.
 */
#include "objects/IOLiquidCarrier.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Objects {

void IOLiquidCarrier::Init() {
  IOSimple::Init();
  filler = nullptr;
  if (engine::Transform* t = transform()->Find("filler"))
    if (auto* r = t->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      filler = r;
      r->SetColor({0, 0, 0, 0});
    }
}

void IOLiquidCarrier::FillLiquid(ILiquidFiller* source, float waitTime) {
  // The routine is tested as well as the source, since ForgetSource clears the source while the
  // routine may still be waiting.
  if (!source || liquidFiller || fade_.IsRunning()) return;
  liquidFiller = source;
  sourceEntity_ = source->GetEntity();
  fade_ = StartCoroutine(FadeRoutine(waitTime));
}

engine::Routine IOLiquidCarrier::FadeRoutine(float waitTime) {
  while (waitTime > 0) {
    if (!liquidFiller || !sourceEntity_) break;
    co_await engine::Wait::NextFrame();
    waitTime -= engine::Time::deltaTime();
  }
  engine::SpriteRenderer* r = filler.get();
  if (!r || !liquidFiller || !sourceEntity_) {
    liquidFiller = nullptr;
    co_return;
  }
  for (float t = 0;;) {
    if (!liquidFiller || !sourceEntity_) break;
    // The blend starts from the colour now shown, not from the first one: t = 0 changes nothing
    // and t = 0.5 closes half of the remaining gap, so the approach speeds up as t grows.
    r->SetColor(engine::Color::Lerp(r->color(), liquidFiller->GetLiquidColor(), t));
    t += engine::Time::deltaTime();
    co_await engine::Wait::Seconds(kFadeStep);
    if (t >= kFadeSeconds) break;
  }
  liquidFiller = nullptr;
}

}  // namespace Game::Objects
