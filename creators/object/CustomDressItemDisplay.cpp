#include "creators/object/CustomDressItemDisplay.h"

#include "characters/wearables/wear/BodyWear.h"
#include "core/IObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

std::array<engine::SpriteRenderer*, CustomDressItemDisplay::kPartCount> CustomDressItemDisplay::PartRenderers() const {
  return {lUHandRenderer.get(), lLHandRenderer.get(), rUHandRenderer.get(), rLHandRenderer.get(),
          shirtRenderer.get(),  lowerBodyRenderer.get(), drapeRenderer.get(), rULegRenderer.get(),
          rLLegRenderer.get(),  lULegRenderer.get(),  lLLegRenderer.get()};
}

void CustomDressItemDisplay::Init() {
  if (initialised_) return;  // the empty look is remembered once, never a shown outfit's
  const auto renderers = PartRenderers();
  for (int i = 0; i < kPartCount; ++i) defaults_[i] = renderers[i] ? renderers[i]->sprite() : nullptr;
  initialised_ = true;
}

void CustomDressItemDisplay::SetItemOnDisplay(Core::IObject* item) {
  auto* wear = dynamic_cast<Characters::BodyWear*>(item);
  if (!wear) return;  // only an outfit has parts to show
  if (!initialised_) Init();
  if (plusIcon) plusIcon->SetEnabled(false);
  // The outfit stays on the stand to be picked up, but unseen: the form shows it.
  if (engine::SpriteRenderer* own = wear->Renderer()) own->SetSprite(nullptr);
  shown_ = wear;
  const Characters::GarmentSprites& p = wear->parts;
  const std::shared_ptr<engine::Sprite> sprites[kPartCount] = {
      p.leftUpperHand, p.leftLowerHand, p.rightUpperHand, p.rightLowerHand, p.shirt,        p.lower,
      p.drape,         p.rightUpperLeg, p.rightLowerLeg,  p.leftUpperLeg,   p.leftLowerLeg};
  const auto renderers = PartRenderers();
  for (int i = 0; i < kPartCount; ++i)
    if (renderers[i]) renderers[i]->SetSprite(sprites[i]);
}

void CustomDressItemDisplay::ResetDisplayItem() {
  if (plusIcon) plusIcon->SetEnabled(true);
  const auto renderers = PartRenderers();
  for (int i = 0; i < kPartCount; ++i)
    if (renderers[i]) renderers[i]->SetSprite(defaults_[i]);
  // An outfit taken off the stand by other means than a pick-up (which
  // shows its held look) must not stay invisible in the room.
  if (Characters::BodyWear* wear = shown_.get()) {
    if (engine::SpriteRenderer* own = wear->Renderer(); own && !own->sprite() && !wear->mannequin) own->SetSprite(wear->folded);
  }
  shown_ = nullptr;
}

void CustomDressItemDisplay::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("plusIcon", plusIcon);
  f.ref("lUHandRenderer", lUHandRenderer);
  f.ref("lLHandRenderer", lLHandRenderer);
  f.ref("rUHandRenderer", rUHandRenderer);
  f.ref("rLHandRenderer", rLHandRenderer);
  f.ref("shirtRenderer", shirtRenderer);
  f.ref("lowerBodyRenderer", lowerBodyRenderer);
  f.ref("drapeRenderer", drapeRenderer);
  f.ref("rULegRenderer", rULegRenderer);
  f.ref("rLLegRenderer", rLLegRenderer);
  f.ref("lULegRenderer", lULegRenderer);
  f.ref("lLLegRenderer", lLLegRenderer);
}

}  // namespace Game::inline Creators
