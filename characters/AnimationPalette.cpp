/*
 * Slides the expression strip open and shut, and passes touches on to the row inside it.
 * OnSceneLoaded attaches it to the room's camera, fits it to the camera's width and fills the row.
 * From then on TogglePalette only changes isShowing, and UpdatePositions eases paletteVisibility
 * after it and derives background, mask and end cap from that one value. The row and its faces
 * read the resulting edge back through RowEndX and OpenRowEnd.
 */
#include "characters/AnimationPalette.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/sound/SoundManager.h"
#include "characters/AnimationAssetManager.h"
#include "characters/AnimationContent.h"
#include "characters/AnimationDisplayThumbnail.h"
#include "characters/ICharacterPaletteHost.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

using Core::Palette::State;

void AnimationPalette::Init() {
  IObject::Init();
  id = Core::ID::PALETTE;
  isStatic = true;
  // Init can run more than once; a table already set is kept, while the row is handed the current
  // system each time.
  if (!animationAssetManager)
    animationAssetManager = animationAssetKey.empty() ? AnimationAssetManager::Shipped()
                                                      : engine::Assets::Load<AnimationAssetManager>(animationAssetKey);
  if (AnimationContent* c = content.get()) c->Init(HeldSystem(), animationAssetManager, this);
}

engine::Routine AnimationPalette::OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json /*configData*/) {
  if (!iSystem) co_return;
  if (engine::Collider2D* touch = TouchCollider()) {
    engine::Vector3 lp = touch->transform()->localPosition();
    touch->transform()->SetLocalPosition({lp.x, lp.y, -1});
  }
  // Has to precede Init, which passes the held system on to the row. Parts that already have a
  // system keep theirs.
  SetISystem(iSystem);
  // Its toggle and the reset entry are the room's too.
  for (Core::IEntity* part : GetComponentsInChildren<Core::IEntity>())
    if (part != this && !part->HeldSystem()) part->SetISystem(iSystem);
  Init();
  if (engine::Camera* cam = iSystem->Camera()) transform()->SetParent(cam->transform(), false);
  if (AnimationContent* c = content.get()) c->gameObject()->SetActive(true);
  SetButtonPositions();
  // Null when the room's handler is not a palette host; toggling then leaves the character palette
  // alone.
  currentGameSystem = dynamic_cast<ICharacterPaletteHost*>(iSystem->GameplayHandler());
  // A closed strip takes no touches; TogglePalette enables the collider when it opens.
  if (engine::Collider2D* touch = TouchCollider()) touch->SetEnabled(false);
  if (SceneBuilder* sb = SceneBuilder::Instance()) sb->animationPalette = this;
  // Comes last because it takes a frame per expression, and after SetButtonPositions because the
  // scroll limit is computed from resetEndPos.
  if (AnimationContent* c = content.get()) co_await c->SetData();
}

// For a camera 26 wide, h is 13: the strip opens to 13, the mask to 11.5 and the cap to 11.2. The
// collider is 12 wide around 6.5, so it spans 0.5 to 12.5, and the strip starts at -12, one unit
// inside the left edge. Below a width of 22 the open size stays at 11.
void AnimationPalette::SetButtonPositions() {
  Core::InteractiveSystem* room = HeldSystem();
  const float h = room ? room->cameraSize.x * 0.5f : 9.0f;
  paletteOpenSize = std::max(h, 11.0f);
  bgEndSize.x = paletteOpenSize;
  spriteMaskEndSize.x = paletteOpenSize - 1.5f;
  resetEndPos.x = paletteOpenSize - 1.8f;
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(TouchCollider())) {
    box->SetOffset({(paletteOpenSize - 1) * 0.5f + 0.5f, box->offset().y});
    box->SetSize({paletteOpenSize - 1, 1.2f});
  }
  transform()->SetLocalPosition({1 - h, -4.8f, 5.5f});
}

void AnimationPalette::UpdatePositions() {
  // The state's numeric value is the target, so changing the enum's values changes where the strip
  // slides.
  const float target = static_cast<float>(static_cast<int>(isShowing));
  // At 60 frames a second the step is 0.2, giving 0.2, then 0.36 on the way to 1. The clamp makes
  // a frame longer than 1/12 s land on the target instead of overshooting.
  paletteVisibility += (target - paletteVisibility) * engine::Mathf::Clamp01(engine::Time::deltaTime() * 12);
  const float t = engine::Mathf::Clamp01(paletteVisibility);
  if (engine::SpriteRenderer* bg = bgRenderer.get()) bg->SetSize(bgStartSize + (bgEndSize - bgStartSize) * t);
  if (engine::Transform* mask = spriteMask.get()) mask->SetLocalScale(spriteMaskStartSize + (spriteMaskEndSize - spriteMaskStartSize) * t);
  if (engine::Transform* cap = resetTransform.get()) cap->SetLocalPosition(resetStartPos + (resetEndPos - resetStartPos) * t);
}

float AnimationPalette::RowEndX() const {
  if (engine::SpriteRenderer* r = toggleRenderer.get()) return r->bounds().min().x;
  const float t = engine::Mathf::Clamp01(paletteVisibility);
  return transform()->position().x + t * spriteMaskEndSize.x;
}

// Works however far the strip is open, as long as the toggle moves with the cap: their distance
// then stays the same. With the cap at 3, the toggle's left edge at 2.6 and an open cap at 9.2,
// the result is 8.8.
float AnimationPalette::OpenRowEnd() const {
  engine::Transform* cap = resetTransform.get();
  engine::SpriteRenderer* r = toggleRenderer.get();
  if (!cap || !r) return spriteMaskEndSize.x;
  return resetEndPos.x + (r->bounds().min().x - cap->position().x);
}

void AnimationPalette::IUpdate() {
  // Tutorial mode switches the whole strip off, and nothing in this class switches it on again.
  if (GameManager::IsTutorialModeActive()) {
    gameObject()->SetActive(false);
    return;
  }
  if (AnimationContent* c = content.get()) c->IUpdate();
}

// Makes no sound and does not call the host, so a host can open or close the strip through it
// without being called back.
void AnimationPalette::TogglePalette(State state) {
  isShowing = state;
  if (engine::Collider2D* touch = TouchCollider()) touch->SetEnabled(state == State::Visible);
  ToggleButtonUI();
}

void AnimationPalette::ToggleButtonUI() {
  const bool open = isShowing == State::Visible;
  if (engine::SpriteRenderer* r = toggleRenderer.get()) {
    // Without a sprite for the new state the toggle keeps its current picture.
    const std::shared_ptr<engine::Sprite>& s = open ? paletteCancelSprite : paletteVisibleSprite;
    if (s) r->SetSprite(s);
  }
  if (engine::SceneObject* b = expressionButton.get()) b->SetActive(!open);
}

void AnimationPalette::TogglePalette() {
  // Any state but Visible, NA included, counts as closed, so the first toggle opens the strip.
  const bool open = isShowing != State::Visible;
  TogglePalette(open ? State::Visible : State::Hidden);
  Core::InteractiveSystem* room = HeldSystem();
  if (SoundManager* audio = room ? room->Audio() : nullptr)
    audio->PlayOneShot(open ? paletteOpenAudio : paletteCloseAudio, 1.0f);
  // The host is told last, when isShowing already holds the new state.
  if (currentGameSystem) currentGameSystem->ToggleCharacterPalette();
}

// The three pointer methods return the row's answer unchanged: this palette while the row has the
// finger, the pulled-out copy's own answer once it takes over, or null for a pointer the row
// refuses.
Core::IObject* AnimationPalette::OnPointerDown(engine::Vector2 p, int id) {
  AnimationContent* c = content.get();
  return c ? c->OnPointerDown(p, id) : nullptr;
}
Core::IObject* AnimationPalette::OnPointerDrag(engine::Vector2 p, int id) {
  AnimationContent* c = content.get();
  return c ? c->OnPointerDrag(p, id) : nullptr;
}
Core::IObject* AnimationPalette::OnPointerUp(engine::Vector2 p, int id) {
  AnimationContent* c = content.get();
  return c ? c->OnPointerUp(p, id) : nullptr;
}

// Lets the toggle be triggered by method name; other messages go to the base class.
bool AnimationPalette::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "TogglePalette") {
    TogglePalette();
    return true;
  }
  return IObject::ReceiveMessage(method, arg);
}

void AnimationPalette::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("spriteMask", spriteMask);
  f.ref("resetTransform", resetTransform);
  f.ref("bgRenderer", bgRenderer);
  f.ref("toggleRenderer", toggleRenderer);
  f.asset("paletteVisibleSprite", paletteVisibleSprite);
  f.ref("expressionButton", expressionButton);
  f.asset("paletteCancelSprite", paletteCancelSprite);
  f("paletteOpenAudio", paletteOpenAudio);
  f("paletteCloseAudio", paletteCloseAudio);
  f.ref("content", content);
  f.ref("resetThumbnail", resetThumbnail);
  f.ref("displayThumbnail", displayThumbnail);
  f.ref("animationTemplate", animationTemplate);
  // Init reads this key, so the fields must be loaded before it runs.
  f("animationAssetKey", animationAssetKey);
}

}  // namespace Game::Characters
