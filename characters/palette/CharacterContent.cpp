/*
 * Fills the master palette's column with cards and turns one finger's movement into either
 * scrolling or a new character. Init hides the card template and starts InstantiateCharacters on
 * the panel, which also works out topLimit. OnPointerDown remembers the finger and the character
 * under it; OnPointerDrag then moves targetPosition or hands the finger to a copy from
 * GetNewInstance, and IUpdate brings the column to targetPosition. dragPointerId is the shared
 * switch: while it is not EMPTY a finger holds the column and a second press is refused.
 */
#include "characters/palette/CharacterContent.h"

#include <algorithm>

#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/CharacterBehaviour.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/CharacterPaletteData.h"
#include "characters/palette/ICardFigure.h"
#include "characters/palette/MasterPalette.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

namespace {
constexpr float kFallbackCardHeight = 2.0f;
// Share of the remaining distance that the released column covers in each IUpdate call.
constexpr float kFollow = 0.3f;
// A pull that ends right on the threshold counts, float noise aside.
constexpr float kPullSlack = 1e-4f;
}  // namespace

// Only the template's own local scale counts, not that of its parents. Without a sprite, or with
// one of zero height, the fallback still leaves a step between cards.
float CharacterContent::CardHeight() const {
  engine::SceneObject* tpl = card.get();
  auto* r = tpl ? tpl->GetComponent<engine::SpriteRenderer>() : nullptr;
  const float h = r ? r->localBounds().extents.y * 2.0f * tpl->transform()->localScale().y : 0.0f;
  return h > 0 ? h : kFallbackCardHeight;
}

float CharacterContent::ColumnY() const {
  engine::Transform* column = contentParent.get();
  return column ? column->localPosition().y : 0.0f;
}

void CharacterContent::SetColumnY(float y) {
  engine::Transform* column = contentParent.get();
  if (!column) return;
  const engine::Vector3 p = column->localPosition();
  // With few cards topLimit can fall below bottomLimit (one card of height 2 gives 2 - 6 = -4),
  // and std::clamp needs an upper bound no lower than the lower one, hence the max; such a column
  // stays at bottomLimit.
  column->SetLocalPosition({p.x, std::clamp(y, bottomLimit, std::max(bottomLimit, topLimit)), p.z});
}

float CharacterContent::LocalY(engine::Vector2 worldPoint) const {
  engine::Transform* panel = masterPalette_ ? masterPalette_->transform() : transform();
  return panel->InverseTransformPoint({worldPoint.x, worldPoint.y, 0}).y;
}

void CharacterContent::Init(MasterPalette* panel) {
  masterPalette_ = panel;
  SetColumnY(ColumnY());
  targetPosition = ColumnY();
  cards.clear();
  if (engine::SceneObject* tpl = card.get()) tpl->SetActive(false);
  if (panel) panel->StartCoroutine(InstantiateCharacters());
}

int CharacterContent::NoOfCharacters() const {
  int n = 0;
  // Counts GUIDs whether or not they load, so the result can exceed characterCount, which counts
  // the cards made.
  for (const auto& data : characterData)
    if (data && data->maleGUIDs) n += static_cast<int>(data->maleGUIDs->size());
  return n;
}

engine::Routine CharacterContent::InstantiateCharacters() {
  engine::Transform* column = contentParent.get();
  engine::SceneObject* tpl = card.get();
  if (!column || !tpl) {
    engine::Log::Warning("Master palette: no column or card template; the list stays empty");
    co_return;
  }
  const float height = CardHeight();
  for (const auto& data : characterData) {
    if (!data || !data->maleGUIDs) continue;
    for (const std::string& guid : *data->maleGUIDs) {
      auto* adult = dynamic_cast<CharacterBehaviour*>(AssetLoader::LoadAssetByGUID<PaletteObject>(guid));
      if (!adult) continue;
      engine::SceneObject* made = engine::Instantiate(tpl, column);
      if (!made) continue;
      // Only a card that was made moves the position on, so a GUID that fails to load leaves no
      // gap. From y = 6 with height 2 the cards stand at 4, 2, 0 and so on.
      cardPosition = {0, cardPosition.y - height, 0};
      made->transform()->SetLocalPosition(cardPosition);
      made->SetName(adult->GetName());
      made->SetActive(true);
      engine::SceneObject* figure = MakeFigure(made, adult);
      cards.push_back({engine::Ref<engine::SceneObject>(made), guid, engine::Ref<engine::SceneObject>(figure)});
      ++characterCount;
    }
  }
  // Ten cards of height 2 give 20 - 6 = 14 as the highest column position; three cards or fewer
  // give 0 or less.
  topLimit = height * static_cast<float>(characterCount) - 3 * height;
  co_await engine::Wait::NextFrame();
}

ICardFigure* CharacterContent::FigureOf(const Card& c) {
  engine::SceneObject* o = c.figure.get();
  if (!o) return nullptr;
  for (const auto& comp : o->components())
    if (auto* f = dynamic_cast<ICardFigure*>(comp.get())) return f;
  return nullptr;
}

engine::SceneObject* CharacterContent::MakeFigure(engine::SceneObject* made, CharacterBehaviour* adult) const {
  if (cardFigure.empty()) return nullptr;
  engine::SceneObject* tpl = AssetLoader::LoadTemplateByPath(cardFigure);
  engine::SceneObject* figure = tpl ? engine::Instantiate(tpl, made->transform()) : nullptr;
  if (!figure) {
    engine::Log::Warning("Master palette: no card figure at \"" + cardFigure + "\"; the cards show no figure");
    return nullptr;
  }
  figure->transform()->SetLocalPosition(kFigurePosition);
  figure->transform()->SetLocalScale({kFigureScale, kFigureScale, 1});
  // Drawn over the card, in the card's unlit layer.
  auto* r = made->GetComponent<engine::SpriteRenderer>();
  if (auto* group = figure->GetComponent<engine::SortingGroup>(); group && r) {
    group->SetSortingLayerName(r->sortingLayerName());
    group->SetSortingOrder(r->sortingOrder() + 1);
  }
  figure->SetActive(true);
  Card probe{engine::Ref<engine::SceneObject>(made), adult->PrefabGuid(), engine::Ref<engine::SceneObject>(figure)};
  if (ICardFigure* f = FigureOf(probe)) {
    f->ShowCharacter(adult);
  } else {
    engine::Log::Warning("Master palette: \"" + cardFigure + "\" is no card figure");
    engine::Destroy(figure);
    return nullptr;
  }
  return figure;
}

void CharacterContent::IUpdate() {
  const float y = ColumnY();
  // A held column sits at the target at once; a released one eases: from 0 towards 10 it goes to
  // 3, 5.1, 6.57. Only the column is clamped, so targetPosition itself may lie beyond the limits.
  SetColumnY(dragPointerId != EMPTY ? targetPosition : y + (targetPosition - y) * kFollow);
}

Core::IObject* CharacterContent::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (dragPointerId != EMPTY) return nullptr;
  draggedCharacter = nullptr;
  // The first card in list order that is hit wins. With no hit the finger is still taken, for
  // scrolling alone.
  for (const Card& c : cards) {
    engine::SceneObject* o = c.card.get();
    auto* hit = o ? o->GetComponent<engine::Collider2D>() : nullptr;
    ICardFigure* figure = FigureOf(c);
    if ((hit && hit->OverlapPoint(worldPoint)) || (figure && figure->IsOnFigure(worldPoint))) {
      draggedCharacter = dynamic_cast<CharacterBehaviour*>(AssetLoader::LoadAssetByGUID<PaletteObject>(c.guid));
      break;
    }
  }
  dragPointerId = pointerId;
  dragStart = worldPoint;
  // Keeps the grabbed spot under the finger: pressed at 1.5 with the column at 0.5 the offset is
  // 1, so a drag to 3 sets the target to 2.
  offset = LocalY(worldPoint) - ColumnY();
  return masterPalette_;
}

Core::IObject* CharacterContent::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  // Both sides are negative for a pull to the left: from x = 5 to 2.8 is -2.2, which passes
  // against -2.1999.
  if (worldPoint.x - dragStart.x <= DRAG_THRESHOLD + kPullSlack) {
    // The column lets go of the finger before anything can fail, so a pull with no character or no
    // room just ends, and further drags of that finger get null until a new press.
    dragPointerId = EMPTY;
    CharacterBehaviour* tpl = draggedCharacter.get();
    draggedCharacter = nullptr;
    Core::InteractiveSystem* room = masterPalette_ ? masterPalette_->HeldSystem() : nullptr;
    if (!tpl || !room) return masterPalette_;
    CharacterBehaviour* copy = GetNewInstance(tpl, room->transform(), {worldPoint.x, worldPoint.y, 0});
    if (!copy) return masterPalette_;
    draggedCharacter = copy;
    room->UpdateSelectedObjectOnDragFromPalette(copy);
    return copy->OnPointerDown(worldPoint, pointerId);
  }
  targetPosition = LocalY(worldPoint) - offset;
  return masterPalette_;
}

Core::IObject* CharacterContent::OnPointerUp(engine::Vector2 /*worldPoint*/, int pointerId) {
  // Another finger's release leaves the drag running.
  if (pointerId == dragPointerId) dragPointerId = EMPTY;
  return masterPalette_;
}

CharacterBehaviour* CharacterContent::GetNewInstance(CharacterBehaviour* character, engine::Transform* parent,
                                                    engine::Vector3 worldPosition) {
  Core::InteractiveSystem* room = masterPalette_ ? masterPalette_->HeldSystem() : nullptr;
  if (!character || !room) return nullptr;
  engine::SceneObject* made = engine::Instantiate(character->gameObject(), parent);
  auto* copy = made ? made->GetComponent<CharacterBehaviour>() : nullptr;
  if (!copy) {
    if (made) engine::Destroy(made);
    engine::Log::Warning("Master palette: " + character->GetName() + " could not be copied");
    return nullptr;
  }
  copy->SetName(character->GetName());
  made->SetActive(true);
  copy->SetISystem(room);
  const engine::Vector3 at{worldPosition.x, worldPosition.y, character->transform()->position().z};
  copy->transform()->SetPosition(at);
  copy->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
  copy->SetLocalScaleLerped({1, 1, 1});
  // It belongs to the room from now on and is saved with it.
  SceneBuilder* sb = SceneBuilder::Instance();
  if (auto* palette = sb ? dynamic_cast<CharacterPalette*>(sb->characterPalette.get()) : nullptr) {
    // Saving comes before the transfer, so that a copy whose save succeeds already has its own key
    // when it joins the scene. Without a scene builder or palette the copy is still returned, but
    // neither step is done.
    palette->database.SaveAsNewCharacter(copy);
    palette->TransferObjectToCurrentScene(copy);
  }
  return copy;
}

void CharacterContent::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.assets("characterData", characterData);
  f.ref("contentParent", contentParent);
  f.ref("card", card);
  f("bottomLimit", bottomLimit);
  f("cardFigure", cardFigure);
}

}  // namespace Game::Characters
