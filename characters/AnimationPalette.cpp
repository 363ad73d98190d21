#include "characters/AnimationPalette.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"

namespace Game {

void AnimationPalette::Init() {
  IObject::Init();
  id = Core::ID::ANIMATION_PALETTE;
  isStatic = true;
}

void AnimationPalette::TogglePalette(Core::Palette::State newState) {
  IsShowing = newState;
  if (engine::Collider2D* touch = TouchCollider()) touch->SetEnabled(newState == Core::Palette::State::Visible);
}

void AnimationPalette::UpdatePositions() {
  const float target = static_cast<float>(static_cast<int>(IsShowing));
  visibility += (target - visibility) * engine::Mathf::Clamp01(12.0f * engine::Time::deltaTime());
  if (engine::Transform* bg = background.get()) {
    engine::Vector3 s = bg->localScale();
    s.x = std::max(visibility, 0.0f);
    bg->SetLocalScale(s);
  }
}

void AnimationPalette::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("background", background);
}

}  // namespace Game
