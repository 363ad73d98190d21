/*
 * Puts a swim ring around a character's waist and restores it when it comes off. PlaceOnCharacter
 * turns the sorting group off so that the two halves can be drawn on either side of the body;
 * OnRemovedFromCharacter turns it on again so that the loose ring sorts as one object.
 */
#include "characters/wearables/wear/IOFloatingTube.h"

#include "characters/CharacterBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/RestPoint.h"

namespace Game::inline Characters {

void IOFloatingTube::Init() {
  IOSimple::Init();
  id = Core::ID::FLOATINGTUBE;
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND, Core::ID::CHAIR});
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
  sortingGroup = GetComponent<engine::SortingGroup>();
  restPoint = GetComponent<RestPoint>();
}

void IOFloatingTube::PlaceOnCharacter(CharacterBehaviour* character, engine::Transform* content) {
  if (!character) return;
  // Already under the waist (the slot put it there): parenting it again
  // would report it as taken off.
  if (Parent() != character || transform()->parent() != content) SetParent(character, content);
  SetLocalRotation(engine::Quaternion::identity());
  // A ring with a rest point is shifted by the negated offset: offsetPos (0.5, -1) gives the
  // target (-0.5, 1, 0). Without one it goes to the content's origin.
  const engine::Vector3 target = restPoint ? engine::Vector3{-offsetPos.x, -offsetPos.y, 0} : engine::Vector3{};
  MoveTo(target, std::nullopt, true);
  if (engine::SortingGroup* g = sortingGroup.get()) g->SetEnabled(false);
  // With the default orders, 3 and -20, body parts sorted between them appear inside the ring.
  if (engine::SpriteRenderer* r = frontRenderer.get()) r->SetSortingOrder(frontSortingOrder);
  if (engine::SpriteRenderer* r = backRenderer.get()) r->SetSortingOrder(backSortingOrder);
}

void IOFloatingTube::OnRemovedFromCharacter() {
  // Rotation and scale ease back, since the ring may have taken on others while worn.
  SetLocalRotationLerped(engine::Quaternion::identity());
  SetLocalScaleLerped({1, 1, 1});
  if (engine::SortingGroup* g = sortingGroup.get()) g->SetEnabled(true);
}

void IOFloatingTube::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("frontRenderer", frontRenderer);
  f.ref("backRenderer", backRenderer);
  f("frontSortingOrder", frontSortingOrder);
  f("backSortingOrder", backSortingOrder);
  f("offsetPos", offsetPos);
}

}  // namespace Game::Characters
