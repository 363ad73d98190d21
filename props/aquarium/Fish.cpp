/*
 * Swims a fish by chaining tweens: Move starts one crossing, and its completion flips the fish and
 * calls Move again. Darting and eating work by replacing that tween, so `movingTween` holds the
 * movement under way. Facing is stored only in the sign of the local scale's x, which also picks
 * the side to swim to.
 */
#include "props/aquarium/Fish.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "props/aquarium/IEFishTank.h"

namespace Game::inline Props {

namespace {
// Clearing the caller's pointer makes a repeated kill harmless.
void KillTween(engine::TweenPtr& t) {
  if (t) t->Kill();
  t = nullptr;
}
}  // namespace

engine::Vector3 Fish::Position() const { return transform()->position(); }

// An exact comparison, which holds because the code here writes just 1 or -1 when the scale starts
// at one of them.
bool Fish::IsRightOriented() const { return transform()->localScale().x == -1.0f; }

float Fish::Width() const {
  const engine::BoxCollider2D* box = boxCollider.get();
  return box ? box->size().x : 0.0f;
}

float Fish::TankX() const {
  const IEFishTank* tank = fishTank.get();
  return tank ? tank->transform()->position().x : Position().x;
}

float Fish::TankZ() const {
  const IEFishTank* tank = fishTank.get();
  return tank ? tank->transform()->position().z : 0.0f;
}

// Half the width keeps the body inside the limit: tank at 10, right limit 4 and width 2 give 13.
float Fish::TargetX() const {
  return TankX() + (IsRightOriented() ? rightLimit.x - Width() / 2 : leftLimit.x + Width() / 2);
}

// movingSpeed is a duration, so smaller is faster: 10 gives 5 to 10 seconds, and a dart, at a
// tenth, 0.5 to 1.
float Fish::CrossingTime() const { return engine::Random::Range(0.5f * movingSpeed, movingSpeed); }

void Fish::Start() {
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
  if (moveOnStart) Move();
  // Darting relies on both values, so Start must have run before it.
  fastSpeed = kFastShare * movingSpeed;
  defaultSpeed = movingSpeed;
}

void Fish::OnDestroy() {
  KillTween(movingTween);
  KillTween(resetSpeedTween);
}

void Fish::Move() {
  const engine::Vector3 here = Position();
  const float z = TankZ() + zValues[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(zValues.size())))];
  const engine::Vector3 target{TargetX(), here.y, z};
  KillTween(movingTween);
  engine::Ref<Fish> self(this);
  movingTween = engine::DOMove(transform(), target, CrossingTime())->SetEase(engine::Ease::Linear)->OnComplete([self] {
    Fish* f = self.get();
    if (!f) return;
    // It turns about at the side and sets off again.
    const engine::Vector3 s = f->transform()->localScale();
    f->transform()->SetLocalScale({-s.x, 1, 1});
    f->Move();
  });
}

void Fish::SetLimits(engine::Vector3 left, engine::Vector3 right) {
  leftLimit = left;
  rightLimit = right;
}

void Fish::ChangeSpeedForFewSeconds() {
  KillTween(movingTween);
  // Dropping the pending reset makes a new tap restart the full dart time.
  KillTween(resetSpeedTween);
  movingSpeed = fastSpeed;
  Move();
  engine::Ref<Fish> self(this);
  resetSpeedTween = engine::Tweens::Sequence()
                        ->AppendInterval(kDartTime)
                        ->AppendCallback([self] {
                          // The crossing under way keeps its quick pace; the normal duration
                          // applies from the next Move.
                          if (Fish* f = self.get()) f->movingSpeed = f->defaultSpeed;
                        })
                        ->SetUpdate(true)
                        ->SetLink(gameObject());
}

void Fish::StartEatingFood(float x) {
  const float here = Position().x;
  transform()->SetLocalScale(x < here ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
  engine::Tweens::Kill(transform());
  KillTween(movingTween);
  // With no completion step, the fish stays at the food until StopEatingFood sets it swimming
  // again.
  movingTween = engine::DOMoveX(transform(), x, CrossingTime())->SetEase(engine::Ease::Linear);
}

void Fish::StopEatingFood() {
  engine::Tweens::Kill(transform());
  Move();
}

void Fish::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("boxCollider", boxCollider);
  f.ref("fishTank", fishTank);
  f("movingSpeed", movingSpeed);
  f("leftLimit", leftLimit);
  f("rightLimit", rightLimit);
  f("moveOnStart", moveOnStart);
}

}  // namespace Game::Props
