/*
 * Turns the fader's height into a volume, passes it to the music layers, and picks a dance from it
 * for the adults inside characterArea. Fader drags, layer button taps, the master switch and
 * characters stepping in all lead to the same final check, which decides whether a character may
 * be animated. Init must come first, because it fixes the fader's world range and subscribes to
 * the buttons.
 */
#include "props/music/IOMusicDanceController.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/ICharacterPart.h"
#include "characters/PlayCharacterAnimation.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "props/music/IOMusicButton.h"

namespace Game::inline Props {

namespace {
constexpr float kCrossFade = 0.1f;

}  // namespace

bool IOMusicDanceController::HoldsAnimatedObject(CharacterBehaviour* c) {
  for (ICharacterPart* part : c->parts)
    if (Core::IObject* held = part->HeldObject(); held && held->GetComponent<PlayCharacterAnimation>()) return true;
  return false;
}

// The limits are exclusive at the top, so exactly 0.3 already gives "Dance_2" and 0.7 gives
// "Dance_3".
IOMusicDanceController::Move IOMusicDanceController::GroupMove(float volume) {
  if (volume < 0.05f) return {"Idle", true};
  if (volume < 0.3f) return {"Dance_1", false};
  if (volume < 0.7f) return {"Dance_2", false};
  return {"Dance_3", false};
}

// Stricter than the group rule at low volume: at 0.07 the group gets "Dance_1" while a newcomer
// gets "Idle". From 0.1 up both agree.
IOMusicDanceController::Move IOMusicDanceController::SingleMove(float volume) {
  if (volume < 0.1f) return {"Idle", true};
  return GroupMove(volume);
}

std::vector<CharacterBehaviour*> IOMusicDanceController::AdultsIn(Core::InteractiveSystem* room) {
  std::vector<CharacterBehaviour*> out;
  if (!room) return out;
  for (auto& [key, obj] : room->iObjects) {
    auto* c = dynamic_cast<CharacterBehaviour*>(obj);
    // The search keeps a character registered under more than one key from being listed twice.
    if (c && !c->InPalette() && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

void IOMusicDanceController::Init() {
  IObject::Init();
  onReleaseFilter.Reset();
  const float y = Position().y;
  // The range is fixed around the fader's position at this moment and must be set before VolumeAt
  // is used. Starting at y 2 with offsets 1 and -1, it runs from 3 down to 1, and the volume
  // begins at 0.5.
  worldTopY = y + startY;
  worldBottomY = y + endY;
  elevationOffset = 0;
  currentVolume = VolumeAt(y);
  SetMusicVolume(currentVolume);
  // Old subscriptions go first, so a repeated Init does not make one tap call CheckForMusic
  // several times.
  for (auto& [b, h] : listeners_)
    if (IOMusicButton* button = b.get()) button->onTapAction.RemoveListener(h);
  listeners_.clear();
  engine::Ref<IOMusicDanceController> self(this);
  for (auto& ref : ioMusicButtons)
    if (IOMusicButton* button = ref.get())
      listeners_.emplace_back(ref, button->onTapAction.AddListener([self] {
        if (IOMusicDanceController* me = self.get()) me->CheckForMusic();
      }));
  CheckForMusic();
}

float IOMusicDanceController::VolumeAt(float y) const {
  // A range of no height would divide by zero, so it counts as silent.
  if (worldTopY == worldBottomY) return 0;
  return std::clamp((y - worldBottomY) / (worldTopY - worldBottomY), 0.0f, 1.0f);
}

engine::Vector3 IOMusicDanceController::OnPositionUpdate(engine::Vector3 newPosition) {
  const engine::Vector3 now = Position();
  newPosition.x = now.x;
  newPosition.z = now.z;
  // The ends are sorted because std::clamp needs its lower bound first, and startY may be authored
  // below endY. The volume is then taken from the limited height, not from the finger.
  newPosition.y = std::clamp(newPosition.y, std::min(worldBottomY, worldTopY), std::max(worldBottomY, worldTopY));
  currentVolume = VolumeAt(newPosition.y);
  SetMusicVolume(currentVolume);
  SetCharacterAnimation();
  return IObject::OnPositionUpdate(newPosition);
}

void IOMusicDanceController::OnReleased() { IsGeneratedFromPalette = false; }

void IOMusicDanceController::SetMusicVolume(float volume) {
  for (auto& ref : ioMusicButtons)
    if (IOMusicButton* b = ref.get()) b->SetVolume(volume);
}

// Looks at the buttons' own switches and not at the master. Without any buttons it returns false,
// so the dances still follow the fader.
bool IOMusicDanceController::IsAllMuted() const {
  bool any = false;
  for (auto& ref : ioMusicButtons)
    if (IOMusicButton* b = ref.get()) {
      any = true;
      if (b->IsMusicOn()) return false;
    }
  return any;
}

void IOMusicDanceController::AllIdle() {
  for (CharacterBehaviour* c : AdultsIn(ISystem())) CheckPlayCharacterAnimation("Idle", c, true);
}

void IOMusicDanceController::CheckForMusic() {
  if (!IsAllMuted()) SetCharacterAnimation();
  else AllIdle();
}

void IOMusicDanceController::MusicOnOff() {
  isMusicOn = !isMusicOn;
  for (auto& ref : ioMusicButtons)
    if (IOMusicButton* b = ref.get()) b->SetMusicState(isMusicOn);
  if (engine::SpriteRenderer* r = musicRenderer.get()) r->SetSprite(isMusicOn ? onSprite : offSprite);
  // Turning off calls AllIdle directly, since IsAllMuted does not know about the master switch.
  if (isMusicOn) SetCharacterAnimation();
  else AllIdle();
}

void IOMusicDanceController::SetCharacterAnimation() {
  if (IsAllMuted()) return;
  const Move move = GroupMove(currentVolume);
  for (CharacterBehaviour* c : AdultsIn(ISystem())) CheckPlayCharacterAnimation(move.first, c, move.second);
}

void IOMusicDanceController::CheckPlayCharacterAnimation(CharacterBehaviour* character) {
  if (!character || IsAllMuted()) return;
  const Move move = SingleMove(currentVolume);
  CheckPlayCharacterAnimation(move.first, character, move.second);
}

// Characters outside the area, or whose parent has its own PlayCharacterAnimation, are left
// entirely alone; without an area nobody is animated.
void IOMusicDanceController::CheckPlayCharacterAnimation(const std::string& animationName,
                                                         CharacterBehaviour* character, bool noDance) {
  if (!character) return;
  engine::BoxCollider2D* area = characterArea.get();
  const engine::Vector3 p = character->Position();
  if (!area || !area->OverlapPoint({p.x, p.y})) return;
  if (Core::IEntity* parent = character->Parent(); parent && parent->GetComponent<PlayCharacterAnimation>()) return;
  // A held object with its own animation keeps the animator, but the two fields below are still
  // updated to the room's current move.
  if (!HoldsAnimatedObject(character))
    if (engine::Animator* a = character->CharacterAnimator()) a->CrossFadeInFixedTime(animationName, kCrossFade);
  character->isSpecialAnimation = !noDance;
  character->specialAnimationName = animationName;
}

void IOMusicDanceController::OnTapAction(const std::string& action, int, engine::Component*) {
  if (action == "music") MusicOnOff();
}

void IOMusicDanceController::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.refs("ioMusicButtons", ioMusicButtons);
  f("startY", startY);
  f("endY", endY);
  f.ref("characterArea", characterArea);
  f.asset("onSprite", onSprite);
  f.asset("offSprite", offSprite);
  f.ref("musicRenderer", musicRenderer);
  f("isMusicOn", isMusicOn);
}

}  // namespace Game::Props
