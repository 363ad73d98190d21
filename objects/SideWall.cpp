/*
 * Places an object dropped on a slanted wall by moving it inside closing edges, lowering it to the
 * foot line and setting its depth from the main ground. Init must run first, because the foot
 * line's rise comes from lineDir.
 */
#include "objects/SideWall.h"

#include <algorithm>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/LerpFunction.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Objects {

engine::Vector3 SideWall::Position() const { return transform()->position(); }

void SideWall::Init() {
  id = Core::ID::WALL;
  lineDir = {point2.x - point1.x, point2.y - point1.y};
}

float SideWall::GetYOnSideWall(float x) const {
  const float span = point2.x - point1.x;
  // With ends (0, 0) and (4, 2), x = 3 gives 0.75 and a rise of 1.5, and x = 9 is clamped to a
  // rise of 2. A zero span gives 0 instead of dividing by it.
  const float t = span == 0 ? 0.0f : std::clamp((x - point1.x) / span, 0.0f, 1.0f);
  return t * lineDir.y;
}

bool SideWall::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  engine::Vector3 target = interactee->Position();
  // Pulled back inside a closing edge, a little way in so drops do not stack.
  if (isExtremeLeftWall && interactee->Left() < Left()) {
    const float p = interactee->PositionAfterSettingLeft(Left()).x;
    target.x = engine::Random::Range(p, p + kInsideSpread);
  }
  if (isExtremeRightWall && interactee->Right() > Right()) {
    const float p = interactee->PositionAfterSettingRight(Right()).x;
    target.x = engine::Random::Range(p - kInsideSpread, p);
  }
  const float edge = wallDirection == WallDirection::RIGHTFACING ? interactee->Left() : interactee->Right();
  const float foot = Bottom() + GetYOnSideWall(edge);
  const float bottom = interactee->Bottom();
  // Objects are only lowered; one already at or below the foot line keeps its height.
  if (bottom > foot) target.y = interactee->PositionAfterSettingBottom(foot).y + kFootClearance;
  Core::InteractiveSystem* room = ISystem();
  // Depth follows the lower of foot line and object bottom. Without a main ground the object keeps
  // its z.
  if (Core::IEMainGround* ground = room ? room->mainGround.get() : nullptr)
    target.z = ground->GetZOrder(std::min(foot, bottom));
  interactee->MoveTo(target, Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.05f), false);
  return true;
}

void SideWall::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f("wallDirection", wallDirection);
  f("point1", point1);
  f("point2", point2);
  f("isExtremeLeftWall", isExtremeLeftWall);
  f("isExtremeRightWall", isExtremeRightWall);
}

}  // namespace Game::Objects
