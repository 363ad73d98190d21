/*
 * Shows a wig by copying its two sprites into the stand's own renderers, and clears them when it
 * is taken.
 */
#include "props/IEWigHanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/skin/IOWig.h"

namespace Game::inline Props {

bool IEWigHanger::Accepts(Core::IObject* o) const { return dynamic_cast<IOWig*>(o) != nullptr; }

void IEWigHanger::OnHang(Core::IObject* held) {
  auto* wig = dynamic_cast<IOWig*>(held);
  if (!wig) return;
  // A part the wig lacks clears the stand's renderer, so no hair of an earlier wig stays. The
  // sprites are copied at the moment of hanging; a later change to the wig's own does not show
  // here.
  const auto copy = [](engine::SpriteRenderer* to, engine::SpriteRenderer* from) {
    if (to) to->SetSprite(from ? from->sprite() : nullptr);
  };
  copy(frontHair.get(), wig->frontHair.get());
  copy(backHair.get(), wig->backHair.get());
}

void IEWigHanger::OnTaken(Core::IObject*) {
  if (engine::SpriteRenderer* r = frontHair.get()) r->SetSprite(nullptr);
  if (engine::SpriteRenderer* r = backHair.get()) r->SetSprite(nullptr);
}

void IEWigHanger::SerializeFields(engine::Fields& f) {
  WearHanger::SerializeFields(f);
  f.ref("frontHair", frontHair);
  f.ref("backHair", backHair);
}

}  // namespace Game::Props
