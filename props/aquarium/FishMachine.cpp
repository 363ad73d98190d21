/*
 * Runs a spin as a coroutine and hands out its result as a bag. SpinFromEvent starts the lever and
 * reel tweens and then SpinRoutine, which waits, picks the parts, shows them on the reel and
 * finally paints the window fish. InstantiateFish copies the sprites from the window renderers
 * into a new bag, so the bag matches what the window shows. The two paths meet in isSpinning,
 * child and the active flag of displayFish: delivery needs no spin running, no bag still held and
 * a visible window fish.
 */
#include "props/aquarium/FishMachine.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "props/aquarium/FishBag.h"

namespace Game::inline Props {

namespace {
// The lever's pull, and the reel strip's travel per turn.
constexpr engine::Vector3 kLeverPulled{0, 0, -40};
constexpr float kLeverTime = 0.3f;
constexpr engine::Vector3 kReelEnd{0, -11.3f, 0};
constexpr float kReelTurnTime = 0.85f;
constexpr float kReelBackTime = 0.2f;

// Skips a renderer that is not set, but passes a null sprite on; ClearReel relies on that to blank
// the reel.
void SetSprite(engine::SpriteRenderer* r, const std::shared_ptr<engine::Sprite>& s) {
  if (r) r->SetSprite(s);
}
}  // namespace

void FishMachine::FishParts::SerializeFields(engine::Fields& f) {
  f.assets("patterns", patterns);
  f.assets("body", body);
  f.assets("tail", tail);
}

void FishMachine::PatternRow::SerializeFields(engine::Fields& f) {
  f.asset("patternIcon", patternIcon);
  f.assets("patternedBodies", patternedBodies);
  f.assets("patternedTails", patternedTails);
}

void FishMachine::Init() {
  IObject::Init();
  isStatic = true;
  // Remembered before any spin moves the strip, because SpinRoutine stops the strip part-way
  // through a turn and needs a place to bring it back to.
  if (engine::SceneObject* bg = bgImage.get()) originalPosition = bg->transform()->localPosition();
  // The reel stays empty until a spin picks a fish, so no fish is shown that
  // cannot be had.
  if (!IsShowingFish()) ClearReel();
}

void FishMachine::ClearReel() {
  SetFishSprites(nullptr, nullptr, nullptr, eyeRenderer.get(), bodyRenderer.get(), tailRenderer.get());
}

bool FishMachine::OnTap(engine::Vector2, int) {
  // A tap on the machine hands over the fish on show, as the tray button does.
  if (!IsShowingFish()) return false;
  // The result is not looked at: with a fish in the window the tap counts as handled even if a
  // spin or a waiting bag makes InstantiateFish return null.
  InstantiateFish();
  return true;
}

// The active flag of the window object doubles as the record that there is a fish to give. A
// window fish that is already active at Init can therefore be delivered without a spin.
bool FishMachine::IsShowingFish() const {
  const engine::SceneObject* d = displayFish.get();
  return d && d->activeSelf();
}

void FishMachine::SetFishSprites(const std::shared_ptr<engine::Sprite>& eyes, const std::shared_ptr<engine::Sprite>& body,
                                 const std::shared_ptr<engine::Sprite>& tail, engine::SpriteRenderer* eyeR,
                                 engine::SpriteRenderer* bodyR, engine::SpriteRenderer* tailR) {
  SetSprite(eyeR, eyes);
  SetSprite(bodyR, body);
  SetSprite(tailR, tail);
}

std::pair<std::shared_ptr<engine::Sprite>, int> FishMachine::GetRandomPart(const SpriteList& list) {
  if (list.empty()) return {nullptr, -1};
  // The upper bound has to be exclusive, as the result is used directly as an index: a list of 3
  // must give 0, 1 or 2.
  const int i = engine::Random::Range(0, static_cast<int>(list.size()));
  return {list[static_cast<size_t>(i)], i};
}

void FishMachine::SpinFromEvent() {
  // SpinRoutine sets the flag and clears it at its end, so another pull during its 2 + 1 seconds
  // of waiting starts no second set of tweens.
  if (isSpinning) return;
  // Two Yoyo loops are one trip down and one back, so the whole pull takes 0.6 seconds.
  if (engine::Transform* lever = handleTransform.get())
    engine::DOLocalRotate(lever, kLeverPulled, kLeverTime)->SetEase(engine::Ease::OutQuad)->SetLoops(2, engine::LoopType::Yoyo);
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !sound.empty()) sounds->PlayOneShot(sound, 1.0f);
  // Loops without end, jumping back to the start after each 0.85 second turn; SpinRoutine has to
  // kill it.
  if (engine::SceneObject* bg = bgImage.get())
    engine::DOLocalMove(bg->transform(), kReelEnd, kReelTurnTime)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Restart);
  StartCoroutine(SpinRoutine());
}

engine::Routine FishMachine::SpinRoutine() {
  isSpinning = true;
  if (engine::SceneObject* reel = slotMachineFish.get()) reel->SetActive(false);
  ClearReel();
  co_await engine::Wait::Seconds(kReelTime);
  // -1 stands for "nothing picked" and is what GetRandomPart gives for an empty list;
  // ShowPatterned skips such an index.
  int pattern = -1, body = -1, tail = -1;
  if (fishList.empty()) {
    engine::Log::Warning(GetName() + ": no fish to pick from");
  } else {
    // The three parts come from one entry but are drawn separately, so an entry with 2 patterns, 3
    // bodies and 2 tails can give 12 different fish. The indices are kept because the pattern
    // table is looked up by them.
    const FishParts& parts = fishList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fishList.size())))];
    std::tie(finalEyes, pattern) = GetRandomPart(parts.patterns);
    std::tie(finalBody, body) = GetRandomPart(parts.body);
    std::tie(finalTail, tail) = GetRandomPart(parts.tail);
  }
  if (engine::SceneObject* bg = bgImage.get()) {
    // The endless loop must go before the return tween starts, or both would drive the same
    // position. After 2 seconds at 0.85 a turn the strip is about 2.35 turns in, so it has to
    // travel back to its resting place.
    engine::Tweens::Kill(bg->transform());
    engine::DOLocalMove(bg->transform(), originalPosition, kReelBackTime);
  }
  if (engine::SceneObject* reel = slotMachineFish.get()) reel->SetActive(true);
  SetFishSprites(finalEyes, finalBody, finalTail, eyeRenderer.get(), bodyRenderer.get(), tailRenderer.get());
  co_await engine::Wait::Seconds(kRevealTime);
  if (engine::SceneObject* d = displayFish.get()) d->SetActive(true);
  // The plain parts go on first; ShowPatterned then replaces the ones its table has, and the rest
  // stay as set here.
  SetSprite(displayFishBody.get(), finalBody);
  SetSprite(displayFishTail.get(), finalTail);
  ShowPatterned(pattern, body, tail);
  // Cleared after the reveal wait and the repaint, so a fish left in the window from an earlier
  // spin cannot be bagged while its successor is being chosen.
  isSpinning = false;
}

void FishMachine::ShowPatterned(int pattern, int body, int tail) {
  // The pattern table is authored apart from the fish lists: an index it
  // lacks keeps the plain pick rather than reading past its end.
  if (pattern < 0 || pattern >= static_cast<int>(patternRows.size())) {
    if (pattern >= 0) engine::Log::Warning(GetName() + ": no pattern row " + std::to_string(pattern));
    return;
  }
  const PatternRow& row = patternRows[static_cast<size_t>(pattern)];
  // Body and tail are looked up separately: pattern 1, body 2, tail 0 reads patternedBodies[2] and
  // patternedTails[0] of row 1. If just one of them is there, the fish gets that one patterned and
  // keeps the other plain.
  if (body >= 0 && body < static_cast<int>(row.patternedBodies.size()))
    SetSprite(displayFishBody.get(), row.patternedBodies[static_cast<size_t>(body)]);
  else if (body >= 0)
    engine::Log::Warning(GetName() + ": pattern row " + std::to_string(pattern) + " has no body " + std::to_string(body));
  if (tail >= 0 && tail < static_cast<int>(row.patternedTails.size()))
    SetSprite(displayFishTail.get(), row.patternedTails[static_cast<size_t>(tail)]);
  else if (tail >= 0)
    engine::Log::Warning(GetName() + ": pattern row " + std::to_string(pattern) + " has no tail " + std::to_string(tail));
}

FishBag* FishMachine::InstantiateFish() {
  // A new spin may run while a bag is still waiting, but its fish stays in the window until
  // OnChildRemoved has cleared child.
  if (isSpinning || child || !IsShowingFish()) return nullptr;
  Core::InteractiveSystem* room = ISystem();
  auto prefab = engine::Assets::Load<engine::Prefab>(fishBagPrefab);
  if (!room || !prefab) {
    engine::Log::Warning(GetName() + ": cannot make a fish bag from " + fishBagPrefab);
    return nullptr;
  }
  engine::SceneObject* made = engine::Instantiate(*prefab, room->transform());
  auto* bag = made ? made->GetComponent<FishBag>() : nullptr;
  if (!bag) {
    engine::Log::Error(GetName() + ": " + fishBagPrefab + " is no fish bag");
    // The copy is already in the room by now, so it has to be removed or it would stay there as a
    // stray object.
    if (made) engine::DestroyImmediate(made);
    return nullptr;
  }
  const engine::Vector3 at = spawnPos ? spawnPos->position() : transform()->position();
  made->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
  const engine::SpriteRenderer* body = displayFishBody.get();
  const engine::SpriteRenderer* tail = displayFishTail.get();
  // Read from the window renderers rather than finalBody and finalTail, because those two hold the
  // plain picks and would lose the pattern.
  SetSprite(bag->fishBody.get(), body ? body->sprite() : nullptr);
  SetSprite(bag->fishTail.get(), tail ? tail->sprite() : nullptr);
  bag->SetISystem(room);
  bag->SetParent(this, nullptr);
  // startPoint and endPoint are in the machine's local space. Both are turned into world positions
  // once, here, so the flight does not follow a machine that moves meanwhile.
  bag->transform()->SetPosition(transform()->TransformPoint(startPoint));
  engine::Ref<FishBag> ref(bag);
  // The callback keeps refs and looks the bag up again when the flight ends, as the bag may be
  // gone after lerpTime seconds.
  engine::DOMove(bag->transform(), transform()->TransformPoint(endPoint), lerpTime)
      ->SetEase(easeType)
      ->OnComplete([ref, room = engine::Ref<Core::InteractiveSystem>(room)] {
        if (FishBag* b = ref.get()) b->SetISystem(room.get());
      });
  child = bag;
  // Hiding the window fish makes IsShowingFish false, which limits a spin to one bag even after
  // that bag has been taken away.
  if (engine::SceneObject* d = displayFish.get()) d->SetActive(false);
  // The fish has left the machine: the reel shows none until the next spin.
  ClearReel();
  return bag;
}

void FishMachine::OnChildRemoved(Core::IEntity* removed) {
  // Other children may leave too, so the slot is freed only when the one leaving is the bag that
  // was handed out.
  if (removed && removed == child.get()) child = nullptr;
  IObject::OnChildRemoved(removed);
}

void FishMachine::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.objects("fishList", fishList);
  f.objects("patternRows", patternRows);
  f.ref("bgImage", bgImage);
  f.ref("eyeRenderer", eyeRenderer);
  f.ref("bodyRenderer", bodyRenderer);
  f.ref("tailRenderer", tailRenderer);
  f.ref("slotMachineFish", slotMachineFish);
  f.ref("handleTransform", handleTransform);
  f.ref("displayFish", displayFish);
  f.ref("displayFishBody", displayFishBody);
  f.ref("displayFishTail", displayFishTail);
  f("fishBagPrefab", fishBagPrefab);
  f.ref("spawnPos", spawnPos);
  f("sound", sound);
  f("lerpTime", lerpTime);
  f("startPoint", startPoint);
  f("endPoint", endPoint);
  f("easeType", easeType);
}

}  // namespace Game::Props
