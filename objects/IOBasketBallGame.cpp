#include "objects/IOBasketBallGame.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Objects {

void IOBasketBallGame::Init() {
  IOSimple::Init();
  id = Core::ID::BASKETBALLGAME;
}

bool IOBasketBallGame::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this || !interactee->IsBall()) return false;
  interactee->SetParent(this, nullptr);
  Core::LerpFunction glide = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kGlideStep);
  engine::Ref<IOBasketBallGame> self(this);
  glide.OnFinish = [self](Core::IObject* ball) {
    if (IOBasketBallGame* hoop = self.get()) hoop->Score(ball);
  };
  // The top of the ball at the rest point's height, in the hoop's space.
  const float topWorld = transform()->TransformPoint(restPoint).y;
  const engine::Vector3 settled = transform()->InverseTransformPoint(interactee->PositionAfterSettingTop(topWorld));
  interactee->MoveTo({restPoint.x, settled.y, restPoint.z}, glide, true);
  return true;
}

void IOBasketBallGame::Score(Core::IObject* ball) {
  ++scored;
  if (engine::ParticleSystem* cheer = victoryParticle.get()) cheer->Play();
  if (!ball || !ball->IsBall()) return;
  // Back to the room first: the hoop saves no children, so a ball left under
  // it would be lost from the room file.
  ball->SetParent(nullptr, nullptr);
  ball->BounceOut(Bottom() + kBounceFloorAbove, restPoint.z);
}

void IOBasketBallGame::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("restPoint", restPoint);
  f.ref("victoryParticle", victoryParticle);
}

}  // namespace Game::Objects