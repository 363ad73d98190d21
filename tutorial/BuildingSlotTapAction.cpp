/*
 * Runs the tutorial steps that lead from the town map into a building: tapping the slot, choosing
 * in the popup, or tapping the apartment on the old map. Constructors look up the screen and
 * target, so a step must be built while its screen is up. InitEvent then subscribes to the events
 * that can end the step, and for the two map steps pans the target into view before the dimming,
 * mask and hand appear. Completion is signalled through IsPerformed alone. ExitEvent drops the
 * subscriptions, and the map steps also stop their tweens and put the guides away.
 */
#include "tutorial/BuildingSlotTapAction.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/UIScreen.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "tutorial/ITutorialTownMap.h"
#include "tutorial/TutorialSystem.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Tutorial {

namespace {

void HideScreenshotButton() {
  if (GameManager* gm = GameManager::Find())
    if (ScreenShotCamera* cam = gm->GetScreenShotCamera()) cam->ToggleButtonVisibility(Core::Palette::State::Hidden);
}

// Without a collider the bounds shrink to the item's position, so the pan distances are then
// worked out from that point; a null item gives the origin.
engine::Bounds BoundsOf(Core::IObject* item) {
  if (engine::Collider2D* c = item ? item->TouchCollider() : nullptr) return c->bounds();
  return engine::Bounds(item ? item->transform()->position() : engine::Vector3{}, {0, 0, 0});
}

Core::IOScrollingObject* ScrollingLayer(Core::InteractiveSystem* room) {
  return room ? room->scrollingListner.get() : nullptr;
}

}  // namespace

// --- a building slot --------------------------------------------------------------------

BuildingSlotTapAction::BuildingSlotTapAction(std::string name) : TutorialAction(std::move(name)) {
  sceneSelectionScreen = ITutorialTownMap::Find();
  tutorialSceneItem = sceneSelectionScreen ? sceneSelectionScreen->TutorialSlot() : nullptr;
}

// Places the guides first, then pans if the slot sticks out on the right, and only then reveals
// them. The same reveal serves both ways, run directly when no pan is needed or handed to the pan.
void BuildingSlotTapAction::InitEvent() {
  Core::IObject* item = tutorialSceneItem.get();
  ITutorialTownMap* town = sceneSelectionScreen;
  if (!item || !town || !town->TutorialSlotTapped()) {
    // The apartment may already be open (the building was picked without
    // a popup): nothing to tap, nothing to wait for.
    engine::Log::Warning("Tutorial step " + eventName + ": no tutorial building slot on screen; going on");
    IsPerformed = true;
    return;
  }
  Listen(*town->TutorialSlotTapped(), item, [this](bool empty) { SlotAreaClicked(empty); });
  town->EnterPlayMode();
  town->SetPlusModeActiveForTutorial();
  TutorialSystem* system = System();
  engine::Transform* hand = handTransform.get();
  engine::Transform* mask = highLightMaskTransform.get();
  engine::SpriteRenderer* dim = alphaRenderer.get();
  engine::Camera* cam = SceneCamera();
  if (hand && system) {
    // The parent is set before the position because SetPosition gives a world position, which has
    // to hold under the new parent.
    hand->SetParent(system->transform(), false);
    const engine::Vector3 p = item->transform()->position();
    hand->SetPosition({p.x, p.y + 0.75f, p.z - 1});
  }
  if (dim && cam) {
    // Hanging on the camera keeps the dimming over the view during the pan; reveal moves it off
    // again.
    dim->transform()->SetParent(cam->transform(), false);
    dim->transform()->SetLocalPosition({0, 0, 1});
  }
  // Copies the hand's position, so this has to come after the hand is placed. Zero scale lets the
  // highlight grow from nothing.
  if (mask && hand) {
    mask->SetPosition(hand->position());
    mask->SetLocalScale({0, 0, 0});
  }
  auto reveal = Guard([this] {
    engine::SequencePtr seq = engine::Tweens::Sequence();
    // Either tween may be missing and is then left out. Appending makes the order dimming, mask,
    // hand, so the hand comes last.
    if (engine::TweenPtr d = DimIn()) seq->Append(d);
    if (engine::TweenPtr m = MaskIn(highLightMaskTransform.get())) seq->Append(m);
    seq->AppendCallback(Guard([this] {
      // The slot can be tapped while the reveal still plays; without this test the hand would come
      // back after SlotAreaClicked has hidden it.
      if (!tapped_) ShowHand(true);
    }));
    Keep(seq);
    // They stay where they are while the map moves on.
    if (TutorialSystem* s = System()) {
      if (engine::SpriteRenderer* d = alphaRenderer.get()) d->transform()->SetParent(s->transform(), true);
      if (engine::Transform* m = highLightMaskTransform.get()) m->SetParent(s->transform(), true);
    }
  });
  Core::IOScrollingObject* layer = ScrollingLayer(Room());
  // With no layer to pan or no camera to measure by, the guides appear where they are.
  if (!layer || !cam) {
    reveal();
    return;
  }
  const float x = cam->transform()->position().x;
  const float halfWidth = cam->orthographicSize() * cam->aspect();
  const float right = BoundsOf(item).max().x;
  // Only the right side is checked. With the camera at 0 and a half width of 8, a slot reaching to
  // 10 gives 2 plus the margin, and one reaching to 7 gives 0 and no pan.
  const float distance = right > x + halfWidth ? right - (x + halfWidth) + kPanMargin : 0;
  if (distance <= 0) {
    reveal();
    return;
  }
  layer->PanCameraSmoothly(x, x + distance, 0, kPanSmoothTime, true, reveal);
}

// The flag is ignored, and tapped_ lets only the first tap through, so a second one can't
// subscribe again. The guides go at once, but the step is not performed until a scene has loaded
// or UpdateEvent sees the popup.
void BuildingSlotTapAction::SlotAreaClicked(bool) {
  if (tapped_) return;
  tapped_ = true;
  ResetAlphaSprite();
  ShowHand(false);
  ResetHighLightMask();
  // What the tap opens: the building popup, or the apartment's scene.
  if (SceneBuilder* b = SceneBuilder::Instance())
    Listen(b->OnNextSceneLoaded, b, [this](const std::string&) { IsPerformed = true; });
}

// Opening the popup loads no scene, so the listener from the tap would not end the step; the
// current screen is checked here instead. The tapped_ test keeps a popup from counting before the
// slot was tapped.
void BuildingSlotTapAction::UpdateEvent() {
  // An empty slot's tap opens the building popup rather than a scene.
  if (tapped_ && !IsPerformed && dynamic_cast<ITutorialBuildingPopup*>(ScreenManager::Current())) IsPerformed = true;
}

// Repeats the clearing done on a tap because a step can also be left untapped, by the skip button
// or the back key.
void BuildingSlotTapAction::ExitEvent() {
  HideScreenshotButton();
  RemoveSubscriptions();
  KillTweens();
  ResetAlphaSprite();
  ShowHand(false);
  ResetHighLightMask();
  // Room() is asked again here, since the scene may have changed since InitEvent.
  if (Core::IOScrollingObject* layer = ScrollingLayer(Room())) layer->lockX = true;
}

// --- the building popup -----------------------------------------------------------------

BuildingSelectorAction::BuildingSelectorAction(std::string name) : TutorialAction(std::move(name)) {
  UIScreen* current = ScreenManager::Current();
  // The cast gives null when there is no screen or the current one is no building popup. InitEvent
  // then takes its other path and waits for a scene.
  buildingPopupScreen = dynamic_cast<ITutorialBuildingPopup*>(current);
  if (buildingPopupScreen) popupObject_ = current;
}

void BuildingSelectorAction::InitEvent() {
  if (buildingPopupScreen && popupObject_.get()) {
    Listen(buildingPopupScreen->BuildingSelected(), popupObject_.get(),
           [this](const BuildingData& b, bool save) { BuildingSelected(b, save); });
    return;
  }
  // No popup to choose in: the step ends with the building's scene.
  if (SceneBuilder* b = SceneBuilder::Instance()) {
    // If the building's scene is already open, its load event has passed and waiting for it would
    // hang the step. While a load is still going on, the event is yet to come, so the step
    // subscribes.
    if (GameManager::CurrentSceneType == SceneType::GAME_SCENE && !SceneBuilder::IsSceneLoading()) {
      IsPerformed = true;
      return;
    }
    Listen(b->OnNextSceneLoaded, b, [this](const std::string&) { IsPerformed = true; });
  }
}

// Any choice will do; neither the building nor the flag is looked at.
void BuildingSelectorAction::BuildingSelected(const BuildingData&, bool) { IsPerformed = true; }

void BuildingSelectorAction::ExitEvent() { RemoveSubscriptions(); }

// --- the old town map -------------------------------------------------------------------

SceneOpenAction::SceneOpenAction(std::string name) : TutorialAction(std::move(name)) {
  sceneSelectionScreen = ITutorialTownMap::Find();
  apartmentSelectionItem = sceneSelectionScreen ? sceneSelectionScreen->SelectionItem(island) : nullptr;
}

void SceneOpenAction::InitEvent() {
  Core::IObject* item = apartmentSelectionItem.get();
  ITutorialTownMap* town = sceneSelectionScreen;
  TutorialSystem* system = System();
  // Subscribed before the building is looked for, so the step can still end by the scene's loading
  // when there is no building to point at.
  if (SceneBuilder* b = SceneBuilder::Instance())
    Listen(b->OnNextSceneLoaded, b, [this](const std::string& name) { NewSceneLoaded(name); });
  if (!item || !town) {
    engine::Log::Warning("Tutorial step " + eventName + ": no " + ToString(island) + " building on screen");
    return;
  }
  town->EnterPlayMode();
  town->SetApartmentActiveForTutorial(island);
  engine::Transform* hand = handTransform.get();
  engine::Transform* mask = highLightMaskTransform.get();
  engine::SpriteRenderer* dim = alphaRenderer.get();
  engine::Camera* cam = SceneCamera();
  if (hand && system) {
    hand->SetParent(system->transform(), false);
    const engine::Vector3 p = item->transform()->position();
    hand->SetPosition({p.x, p.y, p.z - 1});
  }
  if (dim && cam) {
    dim->transform()->SetParent(cam->transform(), false);
    dim->transform()->SetLocalPosition({0, 0, 1});
  }
  if (mask && hand) {
    mask->SetPosition(hand->position());
    mask->SetLocalScale({0, 0, 0});
  }
  auto reveal = Guard([this] {
    engine::SequencePtr seq = engine::Tweens::Sequence();
    if (engine::TweenPtr d = DimIn()) seq->Append(d);
    if (engine::TweenPtr m = MaskIn(highLightMaskTransform.get())) seq->Append(m);
    // No tap check is needed as in the slot step: this step doesn't follow taps, only scene loads.
    seq->AppendCallback(Guard([this] { ShowHand(true); }));
    Keep(seq);
    if (TutorialSystem* s = System()) {
      if (engine::SpriteRenderer* d = alphaRenderer.get()) d->transform()->SetParent(s->transform(), true);
      if (engine::Transform* m = highLightMaskTransform.get()) m->SetParent(s->transform(), true);
    }
  });
  Core::IOScrollingObject* layer = ScrollingLayer(Room());
  if (!layer || !cam) {
    reveal();
    return;
  }
  const float x = cam->transform()->position().x;
  const float halfWidth = cam->orthographicSize() * cam->aspect();
  const float left = BoundsOf(item).min().x;
  // The mirror of the slot step: only the left side is checked, and no margin is added. With the
  // camera at 0, a half width of 8 and a building starting at -11, the target is -3, which puts
  // the view's left edge exactly at -11.
  const float target = left < x - halfWidth ? x - ((x - halfWidth) - left) : x;
  // Exact comparison works because target is x itself when the building is already in view.
  if (target == x) {
    reveal();
    return;
  }
  layer->PanCameraSmoothly(x, target, 0.15f, 0.3f, true, reveal);
}

void SceneOpenAction::NewSceneLoaded(const std::string& sceneName) {
  // Loading another scene doesn't end the step; the subscription stays and goes on waiting for the
  // island's own scene.
  if (sceneName != ToString(island)) return;
  IsPerformed = true;
  HideScreenshotButton();
  ResetHighLightMask();
  if (Core::IOScrollingObject* layer = ScrollingLayer(Room())) layer->lockX = true;
}

// Also covers leaving before the scene has loaded, when NewSceneLoaded has not reset the mask.
void SceneOpenAction::ExitEvent() {
  ShowHand(false);
  RemoveSubscriptions();
  KillTweens();
  ResetAlphaSprite();
  ResetHighLightMask();
}

}  // namespace Game::Tutorial
