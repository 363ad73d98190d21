/*
 * Plays a particle effect chosen by the id of the entity hovered. AddData builds the table from
 * ids to effects, OnEnter looks up the interactor there, sets colours, starts the effect and
 * remembers it, and OnExit stops the remembered one.
 */
#include "hospital/VfxHoverAction.h"

#include "characters/CharacterHead.h"
#include "core/ID.h"
#include "core/IObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "hospital/AnimationHoverAction.h"
#include "objects/Drawable.h"
#include "props/IODrawingBoard.h"

namespace Game::inline Hospital {

namespace {
// Alpha counts too: white at alpha 0.9 is off by 0.01 when squared, far above the limit, so it is
// not taken for white.
bool IsWhite(engine::Color c) {
  const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

// Each call replaces the whole table instead of adding to it.
void VfxHoverAction::AddData(int entityID) { vfxData = MakeTargetEffects(this, entityID, particleSpawnPos); }

bool VfxHoverAction::OnEnter(Core::IObject* interactee, Core::IEntity* interactor) {
  auto it = interactor ? vfxData.find(interactor->id) : vfxData.end();
  // Set even when nothing was found, so an exit after a refused entry does not stop the effect of
  // an earlier target.
  currentVfx = it == vfxData.end() ? nullptr : it->second.get();
  engine::ParticleSystem* fx = currentVfx.get();
  if (!fx) return false;
  if (auto* head = dynamic_cast<CharacterHead*>(interactor)) {
    if (interactee && interactee->id == static_cast<int>(Core::ID::HoverID::Scissor)) {
      const engine::Color hair = head->HairColor();
      fx->startColor = IsWhite(hair) ? engine::Color::black() : hair;
    }
    if (changeColorOverLife) {
      fx->colorOverLifetime = true;
      fx->lifetimeColorStart = colorGradientStart;
      fx->lifetimeColorEnd = colorGradientEnd;
    } else {
      fx->startColor = vfxColor;
    }
  } else if (dynamic_cast<IODrawingBoard*>(interactor) || dynamic_cast<Drawable*>(interactor)) {
    fx->startColor = vfxColor;
  }
  // Started last, so the colours set above are in place when emission begins.
  fx->Play();
  return true;
}

void VfxHoverAction::OnExit(Core::IObject*, Core::IEntity*) {
  if (engine::ParticleSystem* fx = currentVfx.get()) fx->Stop();
}

void VfxHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("particleSpawnPos", particleSpawnPos);
  f("changeColorOverLife", changeColorOverLife);
  f("vfxColor", vfxColor);
  f("colorGradientStart", colorGradientStart);
  f("colorGradientEnd", colorGradientEnd);
}

}  // namespace Game::Hospital
