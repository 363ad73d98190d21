#include "objects/BgBuildingLights.h"

#include <algorithm>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/IODayNight.h"

namespace Game::inline Objects {

void BgBuildingLights::Init() {
  isStatic = true;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (IODayNight* dn = IODayNight::Of(ISystem()); dn && !listener_) {
    listener_ = dn->AddOnUpdatingGlobalLight([this](int s, float t) { UpdateLightData(s, t); });
    // Start from the light as it is now (a room saved at night opens lit).
    const float span = dn->dayTimeLightColor.r - dn->NightTimeLightColor.r;
    UpdateLightData(dn->state, span == 0 ? 0 : (dn->GlobalLightColor().r - dn->NightTimeLightColor.r) / span);
  }
}

void BgBuildingLights::OnDestroy() {
  if (IODayNight* dn = IODayNight::Of(HeldSystem()); dn && listener_) dn->RemoveOnUpdatingGlobalLight(listener_);
  listener_ = 0;
  IObject::OnDestroy();
}

void BgBuildingLights::UpdateLightData(int, float t) {
  lightToggle_ = 1 - std::clamp(t, 0.0f, 1.0f);
  if (engine::SpriteRenderer* r = spriteRenderer.get()) {
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    block.SetFloat("_LightToggle", lightToggle_);
    // With no window shader, the lit panes fade in through the tint's alpha.
    block.SetColor("_Tint", engine::Color(1, 1, 1, lightToggle_));
    r->SetPropertyBlock(block);
  }
}

void BgBuildingLights::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("spriteRenderer", spriteRenderer);
}

}  // namespace Game::Objects