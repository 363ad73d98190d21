/*
 * Demonstrates each drag by looping a hand between startPos and endPos, both in camera space,
 * until the child does the move. InitEvent computes the points, puts hand and mask under the
 * camera, and builds a sequence that grows the mask and ends in a callback. That callback sets
 * shown_, shows the hand and starts the loop; UpdateEvent waits for shown_ before reacting to the
 * child's finger. A signal from the dragged object reaches OnEntityDragged, which sets
 * IsPerformed, and ExitEvent clears the visuals. DragEntityTutorialAction gets its signal through
 * Follow, the other steps subscribe in their callbacks.
 */
#include "tutorial/DragEntityTutorialAction.h"

#include <cmath>

#include "tutorial/IOTutorialWrapper.h"
#include "tutorial/TutorialCharacter.h"
#include "tutorial/TutorialCharacterPalette.h"
#include "tutorial/TutorialCreatorPalette.h"
#include "tutorial/TutorialSystem.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorContent.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "creators/scene/IETrash.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Tutorial {

namespace {

// The hand rides on the camera at a camera-space point, the mask on the hand.
void HandUnderCamera(engine::Transform* hand, engine::Transform* mask, engine::Camera* cam, engine::Vector3 local,
                     bool resetRotation) {
  // Passing false keeps local values on reparenting, and the local position is then overwritten,
  // so the hand holds its place on screen even if the camera moves.
  if (hand && cam) {
    hand->SetParent(cam->transform(), false);
    hand->SetLocalPosition(local);
    if (resetRotation) hand->SetLocalRotation(engine::Quaternion::identity());
  }
  if (mask && hand) {
    // The mask starts at zero scale so that the MaskIn tween can grow it; as a child of the hand
    // it moves along with it.
    mask->SetParent(hand, false);
    mask->SetLocalPosition({0, 0, 0.5f});
    mask->SetLocalScale({0, 0, 0});
  }
}

// A missing object yields the world origin, so callers can pass a lookup result without checking
// it.
engine::Vector3 PositionOf(const Core::IObject* o) { return o ? o->transform()->position() : engine::Vector3{}; }

}  // namespace

// --- from the palette grid ----------------------------------------------------------------

void DragEntityTutorialAction::InitEvent() {
  // Stays at the world origin when there is no palette or no grid.
  engine::Vector3 from{};
  if (TutorialCreatorPalette* p = palette.get())
    if (CreatorContent* grid = p->content.get()) {
      // The first thumbnail is what the child pulls; without one, beside the grid.
      if (!grid->wrappers.empty() && grid->wrappers.front()->loadedObject)
        from = grid->wrappers.front()->loadedObject->transform()->position();
      else
        from = grid->transform()->position() + kGridOffset;
    }
  startPos = CameraSpace(from);
  // Taking the depth of endPos keeps the whole demonstration in one plane, so the hand moves only
  // in x and y.
  startPos.z = endPos.z;
  HandUnderCamera(handTransform.get(), highLightMaskTransform.get(), SceneCamera(), startPos, false);
  engine::SequencePtr seq = engine::Tweens::Sequence();
  // MaskIn can return null; the sequence then holds just the callback, and the hand still appears.
  if (engine::TweenPtr grow = MaskIn(highLightMaskTransform.get())) seq->Append(grow);
  seq->AppendCallback(Guard([this] {
    shown_ = true;
    ShowHand(true);
    moveSequence = HandLoop(startPos, endPos, 0, true);
  }));
  Keep(seq);
}

void DragEntityTutorialAction::UpdateEvent() {
  // Until the callback has set shown_ there is no loop to stop or restart, so finger tracking must
  // wait for it.
  if (IsPerformed || !shown_) return;
  FollowTheFinger(moveSequence, true);
}

void DragEntityTutorialAction::Follow(engine::Signal<Core::IObject*>& signal, Core::IObject* owner) {
  Listen(signal, owner, [this](Core::IObject* placed) { OnEntityDragged(placed); });
}

void DragEntityTutorialAction::OnEntityDragged(Core::IObject* placed) {
  entity = placed;
  // A table or chair stops listening at once, so a further release before ExitEvent is not
  // reported again. Other objects, such as floor paper, stay subscribed until ExitEvent.
  if (dynamic_cast<IOTutorialTableWrapper*>(placed) || dynamic_cast<IOTutorialChairWrapper*>(placed))
    RemoveSubscriptions();
  PlayHand(Tap());
  IsPerformed = true;
}

void DragEntityTutorialAction::ExitEvent() {
  RemoveSubscriptions();
  // Tweens are killed before the mask and hand are reset, so a running loop can't move or show
  // them again.
  KillTweens();
  ResetHighLightMask();
  Dim();
  ShowHand(false);
  // What the child placed stays where it is for the rest of the tutorial.
  if (Core::IObject* placed = entity.get()) placed->ToggleAllColliders(false);
}

// --- the table once more ------------------------------------------------------------------

void TableEntityDraggedInBuildModeAction::InitEvent() {
  TutorialSystem* s = System();
  IOTutorialTableWrapper* table = s ? s->table.get() : nullptr;
  startPos = CameraSpace(PositionOf(table));
  startPos.z = 10;
  engine::Vector2 d = engine::Random::insideUnitCircle();
  // The random point is scaled to length 1, so the hand travels 3 units in a random direction. For
  // example (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), putting endPos 1.8 right of and 2.4
  // above startPos. A point almost at the centre would mean dividing by nearly zero, so it gives
  // no movement instead.
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  d = length > 1e-5f ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{0, 0};
  endPos = {startPos.x + 3 * d.x, startPos.y + 3 * d.y, startPos.z};
  HandUnderCamera(handTransform.get(), highLightMaskTransform.get(), SceneCamera(), startPos, true);
  engine::SequencePtr seq = engine::Tweens::Sequence();
  if (engine::TweenPtr grow = MaskIn(highLightMaskTransform.get())) seq->Append(grow);
  seq->AppendCallback(Guard([this] {
    TutorialSystem* s = System();
    if (IOTutorialTableWrapper* table = s ? s->table.get() : nullptr) {
      // The table's colliders are enabled only now, after the listener is in place, so a release
      // that follows can't be missed.
      Listen(table->EntityDraggedInBuildMode, table, [this](Core::IObject* t) { OnEntityDragged(t); });
      table->ToggleAllColliders(true);
    }
    shown_ = true;
    ShowHand(true);
    moveHandSequence = HandLoop(startPos, endPos, kLoopDelay, false);
  }));
  Keep(seq);
}

void TableEntityDraggedInBuildModeAction::UpdateEvent() {
  if (IsPerformed || !shown_) return;
  FollowTheFinger(moveHandSequence, false);
}

void TableEntityDraggedInBuildModeAction::OnEntityDragged(Core::IObject* table) {
  IsPerformed = true;
  // Colliders go off as soon as the move is done, so the table can't be picked up again while the
  // step is ending.
  if (table) table->ToggleAllColliders(false);
}

void TableEntityDraggedInBuildModeAction::ExitEvent() {
  RemoveSubscriptions();
  KillTweens();
  ResetHighLightMask();
  ShowHand(false);
  Dim();
}

// --- the chair into the dustbin -----------------------------------------------------------

namespace {
IETrash* TrashOf(Core::InteractiveSystem* room) {
  auto* build = room ? room->Handler<CreatorSystemHandler>() : nullptr;
  return build ? build->trash.get() : nullptr;
}
}  // namespace

void ChairDragToTrashAction::InitEvent() {
  Core::InteractiveSystem* room = Room();
  IETrash* trash = TrashOf(room);
  if (trash) {
    // The trash gets its room back before it is made visible; ExitEvent takes both away again.
    trash->SetISystem(room);
    trash->ToggleVisibility(Core::Palette::State::Visible);
  }
  TutorialSystem* s = System();
  IOTutorialChairWrapper* chair = s ? s->chair.get() : nullptr;
  startPos = CameraSpace(PositionOf(chair));
  startPos.z = 1;
  engine::Camera* cam = SceneCamera();
  // An orthographic size is half the view height, so the full width is twice the size times the
  // aspect. Size 5 and aspect 1.6 give 16, and endPos.x becomes -7, one unit inside the left edge.
  // Without a camera the width of 17.8 gives -7.9.
  const float width = cam ? 2 * cam->orthographicSize() * cam->aspect() : 17.8f;
  endPos = {-0.5f * width + 1, -4.4f, 1};
  engine::Transform* mask = highLightMaskTransform.get();
  if (trash && mask) {
    // The trash gets its own copy of the mask, since the original rides on the hand. It also
    // starts at zero scale and is owned by this step, which destroys it in ExitEvent.
    engine::SceneObject* copy = engine::Instantiate(mask->gameObject(), trash->transform());
    trashHighlightTransform = copy->transform();
    copy->transform()->SetLocalPosition({0, 0.5f, -0.5f});
    copy->transform()->SetLocalScale({0, 0, 0});
    copy->SetActive(true);
  }
  HandUnderCamera(handTransform.get(), mask, cam, startPos, true);
  engine::SequencePtr seq = engine::Tweens::Sequence();
  if (engine::TweenPtr grow = MaskIn(mask)) seq->Append(grow);
  // Join runs this tween alongside the previous one, so both highlights grow together.
  if (engine::TweenPtr grow = MaskIn(trashHighlightTransform.get())) seq->Join(grow);
  seq->AppendCallback(Guard([this] {
    TutorialSystem* s = System();
    shown_ = true;
    ShowHand(true);
    if (IOTutorialChairWrapper* chair = s ? s->chair.get() : nullptr) {
      chair->ToggleAllColliders(true);
      // Only the trash accepting the chair completes the step; letting go of it anywhere else just
      // brings the hand back.
      Listen(chair->chairHandledByTrashCallback, chair, [this] { OnEntityDragged(); });
    }
  }));
  Keep(seq);
}

void ChairDragToTrashAction::UpdateEvent() {
  if (IsPerformed || !shown_) return;
  // HandShown makes each branch run once per change rather than on every update: the first update
  // with something held kills the loop, and the first one with nothing held starts a new loop.
  if (Holding()) {
    if (HandShown()) {
      ShowHand(false);
      ResetAlphaSprite();
      if (moveHandSequence) moveHandSequence->Kill();
      moveHandSequence = nullptr;
    }
  } else if (!HandShown()) {
    TutorialSystem* s = System();
    // The chair may have been dropped somewhere new, so the start point is read again before the
    // hand returns.
    startPos = CameraSpace(PositionOf(s ? s->chair.get() : nullptr));
    startPos.z = 1;
    if (engine::Transform* hand = handTransform.get()) hand->SetLocalPosition(startPos);
    ShowHand(true);
    Dim();
    moveHandSequence = HandLoop(startPos, endPos, kLoopDelay, false);
  }
}

void ChairDragToTrashAction::OnEntityDragged() { IsPerformed = true; }

void ChairDragToTrashAction::ExitEvent() {
  RemoveSubscriptions();
  KillTweens();
  ResetHighLightMask();
  if (engine::Transform* highlight = trashHighlightTransform.get()) {
    // The shrink tween starts after KillTweens and outlives the step. Its completion callback
    // therefore holds a reference to the copy rather than to this action, and checks that the copy
    // still exists before destroying it.
    engine::Ref<engine::SceneObject> object(highlight->gameObject());
    engine::DOScale(highlight, 0.0f, kHighlightOutSeconds)->SetEase(engine::Ease::OutBack)->OnComplete([object] {
      if (engine::SceneObject* o = object.get()) engine::Destroy(o);
    });
  }
  ShowHand(false);
  Dim();
  if (IETrash* trash = TrashOf(Room())) {
    trash->SetISystem(nullptr);
    trash->state = Core::Palette::State::Hidden;
  }
}

// --- a character out of the palette -------------------------------------------------------

void CharacterDragAction::InitEvent() {
  TutorialSystem* s = System();
  TutorialCharacterPalette* p = s ? s->characterPalette.get() : nullptr;
  // The cast leaves character null when the palette has no character or one of another type.
  character = p ? dynamic_cast<TutorialCharacter*>(p->GetCharacter()) : nullptr;
  startPos = CameraSpace(PositionOf(character.get()));
  startPos.z = 1;
  // The demonstration ends at the centre of the view, at the same depth as the start.
  endPos = {0, 0, startPos.z};
  HandUnderCamera(handTransform.get(), highLightMaskTransform.get(), SceneCamera(), startPos, false);
  engine::SequencePtr seq = engine::Tweens::Sequence();
  if (engine::TweenPtr grow = MaskIn(highLightMaskTransform.get())) seq->Append(grow);
  seq->AppendCallback(Guard([this] {
    shown_ = true;
    ShowHand(true);
    if (TutorialCharacter* c = character.get()) {
      // The strip has finished rising by now.
      startPos = CameraSpace(PositionOf(c));
      startPos.z = endPos.z;
      Listen(c->OnCharacterDroppedInSceneCallback, c, [this] { OnEntityDragged(); });
    }
    moveHandSequence = HandLoop(startPos, endPos, 0, false);
  }));
  Keep(seq);
}

void CharacterDragAction::UpdateEvent() {
  if (IsPerformed || !shown_) return;
  FollowTheFinger(moveHandSequence, false);
}

// One drop is enough, so the subscription ends here instead of waiting for ExitEvent.
void CharacterDragAction::OnEntityDragged() {
  IsPerformed = true;
  RemoveSubscriptions();
}

void CharacterDragAction::ExitEvent() {
  RemoveSubscriptions();
  KillTweens();
  ResetHighLightMask();
  ShowHand(false);
  Dim();
}

}  // namespace Game::Tutorial
