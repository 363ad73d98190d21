/*
 * Sets which kinds a wig can be released onto, and shows or hides its own renderers by what holds
 * it. HairHandler::ApplyWig counts on the latter: it copies the wig's sprites to the wearer's
 * hair, then parents the wig, which would otherwise draw the same hair twice.
 */
#include "characters/wearables/skin/IOWig.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void IOWig::Init() {
  IOSimple::Init();
  id = Core::ID::WIG;
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER, Core::ID::WIGHANGER});
}

void IOWig::SetParent(Core::IEntity* parent, engine::Transform* parentTransform) {
  IOSimple::SetParent(parent, parentTransform);
  SetLocalRotation(engine::Quaternion::identity());
  // No parent, or a parent of another kind, leaves the wig visible.
  const bool shown = !parent || (parent->id != Core::ID::CHARACTER && parent->id != Core::ID::WIGHANGER);
  if (engine::SpriteRenderer* r = frontHair.get()) r->SetEnabled(shown);
  if (engine::SpriteRenderer* r = backHair.get()) r->SetEnabled(shown);
}

void IOWig::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("frontHair", frontHair);
  f.ref("backHair", backHair);
}

}  // namespace Game::Characters
