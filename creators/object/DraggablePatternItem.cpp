/*
 * Gives a swatch its picture and keeps it within reach. The picture comes from the serialized GUID
 * at Init or from an asset through SetData; on release the position is clamped to the part of the
 * camera's view that the panel leaves free.
 */
#include "creators/object/DraggablePatternItem.h"

#include <algorithm>

#include "core/ID.h"
#include "creators/object/ObjectAsset.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/AssetLoader.h"

namespace Game::inline Creators {

void DraggablePatternItem::Init() {
  IObject::Init();
  // Moved flat on the table, right under the finger.
  elevationOffset = 0;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // A sprite already on the renderer wins over the GUID, so one set by an earlier SetData is kept.
  if (spriteRenderer && !spriteRenderer->sprite() && !spriteGuid.empty())
    spriteRenderer->SetSprite(AssetLoader::LoadAssetByGUID<engine::Sprite>(spriteGuid));
}

void DraggablePatternItem::SetData(const std::shared_ptr<CustomizableAsset>& asset) {
  auto* texture = dynamic_cast<TextureItemAsset*>(asset.get());
  if (!texture) return;
  spriteGuid = texture->spriteGuid;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->SetSprite(AssetLoader::LoadAssetByGUID<engine::Sprite>(spriteGuid));
}

void DraggablePatternItem::OnReleased() {
  IObject::OnReleased();
  // Never lost under the panel or past the screen's edge.
  auto* creator = dynamic_cast<ObjectCreatorInteractiveSystem*>(ISystem());
  // With another system, or before the camera's size is known, there are no bounds to clamp to and
  // the swatch stays where it was dropped.
  if (!creator || creator->cameraSize.x <= 0) return;
  const engine::Vector3 c = creator->cameraPosition;
  const engine::Vector2 half = creator->cameraSize * 0.5f;
  const float margin = 0.5f;
  const float left = c.x - half.x + margin;
  // With the camera at x 0, a width of 20 and a panel ratio of 0.3, x is held between -9.5 and
  // 3.5. The max matters when the free strip is narrower than both margins: std::clamp is
  // undefined if its upper bound is below its lower.
  const float right = std::max(left, c.x - half.x + creator->cameraSize.x * (1 - creator->panelRatio) - margin);
  engine::Vector3 p = transform()->position();
  p.x = std::clamp(p.x, left, right);
  // The same guard for a very low view; z is left alone.
  p.y = std::clamp(p.y, c.y - half.y + margin, std::max(c.y - half.y + margin, c.y + half.y - margin));
  SetPosition(p);
}

void DraggablePatternItem::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("dragCollider", dragCollider);
  f.ref("scaleCollider", scaleCollider);
  f.ref("rotateCollider", rotateCollider);
  f.ref("spriteRenderer", spriteRenderer);
  f("spriteGuid", spriteGuid);
}

}  // namespace Game::inline Creators
