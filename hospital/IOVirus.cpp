/*
 * Roaming is a chain of tweens: each move to a random point starts the next one when it completes.
 * A tap sets _isPopping and starts Burst, which kills the tweens, waits out the animation, shrinks
 * the virus to zero scale and raises OnVirusDestroyed. Zero scale is the burst state, so the virus
 * takes taps again only after its owner scales it back up.
 */
#include "hospital/IOVirus.h"

#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "library/Collider2DExtension.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Hospital {

void IOVirus::Init() {
  IObject::Init();
  SetIsStatic(true);
  if (!randomColor || colorGradient.empty()) return;
  auto* r = GetComponentInChildren<engine::SpriteRenderer>();
  if (!r) return;
  // With 3 colours and a draw of 0.75, at is 1.5, so i is 1, j is 2 and the colour lies halfway
  // between the last two keys. A draw of 1 gives at 2, where j is held at 2 to stay inside the
  // list.
  const float at = engine::Random::Range(0.0f, 1.0f) * static_cast<float>(colorGradient.size() - 1);
  const size_t i = static_cast<size_t>(std::floor(at));
  const size_t j = std::min(i + 1, colorGradient.size() - 1);
  r->SetColor(engine::Color::Lerp(colorGradient[i], colorGradient[j], at - static_cast<float>(i)));
}

void IOVirus::StartRoaming() {
  engine::Transform* parent = transform()->parent();
  if (!boxCollider || !parent) return;
  const engine::Vector2 p = Library::Collider2DExtension::GetLocalRandomPoint(boxCollider.get(), parent);
  const float seconds = engine::Random::Range(kFewestRoamSeconds, kMostRoamSeconds);
  engine::Ref<IOVirus> self(this);
  engine::DOLocalMove(transform(), {p.x, p.y, -0.1f}, seconds)->OnComplete([self] {
    if (IOVirus* v = self.get(); v && !v->_isPopping) v->StartRoaming();
  });
}

void IOVirus::StopAll() {
  engine::Tweens::Kill(transform());
  burst_.Stop();
  // Cleared by hand, since a stopped Burst no longer reaches its own reset and the virus would
  // refuse every later tap.
  _isPopping = false;
}

bool IOVirus::OnTap(engine::Vector2, int) {
  // Burst (scale zero) or bursting, a tap is not taken.
  if (_isPopping || LocalScale().x <= 0) return false;
  _isPopping = true;
  burst_ = StartCoroutine(Burst());
  return true;
}

engine::Routine IOVirus::Burst() {
  engine::Tweens::Kill(transform());
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  SoundManager* audio = HeldSystem() ? HeldSystem()->Audio() : SoundManager::Instance();
  if (audio) audio->PlayOneShot(virusPopSound);
  co_await engine::Wait::Seconds(kBurstSeconds);
  SetLocalScale({0, 0, 0});
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  // Cleared before the event, so listeners see IsPopping() as false.
  _isPopping = false;
  OnVirusDestroyed.Invoke();
}

void IOVirus::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("animator", animator);
  f.ref("boxCollider", boxCollider);
  f("virusPopSound", virusPopSound);
  f("randomColor", randomColor);
  f("colorGradient", colorGradient);
}

}  // namespace Game::Hospital
