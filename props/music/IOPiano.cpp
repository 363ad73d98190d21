/*
 * Plays piano keys in three ways: a tap sounds one key, a drag sounds keys as the finger enters
 * them, and a character standing on the piano or joining the stool sets off a run outward from the
 * nearest key. The piano sets up and updates its keys itself. Both character routes meet in
 * PlayFrom, which starts two coroutines that run side by side.
 */
#include "props/music/IOPiano.h"

#include <limits>

#include "characters/CharacterBehaviour.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IOChair.h"
#include "props/music/PianoKey.h"

namespace Game::inline Props {

void IOPiano::Init() {
  IObject::Init();
  id = Core::ID::PIANO;
  for (size_t i = 0; i < pianoKeys.size(); ++i) {
    PianoKey* key = pianoKeys[i].get();
    if (!key) continue;
    key->Init();
    // Clips repeat when there are fewer than keys: with 7 clips, key 9 gets clip 2. With no clips,
    // SetClip is not called.
    if (!midToneClip.empty()) key->SetClip(midToneClip[i % midToneClip.size()]);
  }
  // A nonzero stoolListener_ means already subscribed, so a second Init does not make each sitter
  // start the run twice.
  if (IOChair* seat = stool.get(); seat && !stoolListener_) {
    engine::Ref<IOPiano> self(this);
    stoolListener_ = seat->OnObjectAdded.AddListener([self](Core::IObject* sitter) {
      if (IOPiano* piano = self.get()) piano->PlayFrom(dynamic_cast<CharacterBehaviour*>(sitter));
    });
  }
}

void IOPiano::IUpdate() {
  IObject::IUpdate();
  for (auto& ref : pianoKeys)
    if (PianoKey* key = ref.get()) key->IUpdate();
}

bool IOPiano::OnTap(engine::Vector2 worldPos, int) {
  for (auto& ref : pianoKeys) {
    PianoKey* key = ref.get();
    engine::Collider2D* c = key ? key->TouchCollider() : nullptr;
    if (c && c->OverlapPoint(worldPos)) {
      key->PlaySound(kTapLit);
      return true;
    }
  }
  return false;
}

Core::IObject* IOPiano::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  for (auto& ref : pianoKeys) {
    PianoKey* key = ref.get();
    engine::Collider2D* c = key ? key->TouchCollider() : nullptr;
    // The key sounded last is skipped, so a finger moving about within it does not strike it again
    // on each drag event.
    if (!c || key == currentPianoKey.get() || !c->OverlapPoint(worldPoint)) continue;
    currentPianoKey = key;
    key->PlaySound(kTapLit);
  }
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

bool IOPiano::OnHandleInteractee(Core::IObject* interactee) {
  auto* player = dynamic_cast<CharacterBehaviour*>(interactee);
  if (!player) return IObject::OnHandleInteractee(interactee);
  const float feet = player->Bottom();
  // The feet must lie strictly between the piano's bottom and top; otherwise the base class
  // handles the drop.
  if (!(feet > Bottom() && feet < Top())) return IObject::OnHandleInteractee(interactee);
  engine::Log::Info("Handling character ");
  engine::Vector3 p = player->Position();
  // The depth is taken from the ground at the height of the feet.
  if (Core::InteractiveSystem* room = ISystem(); room && room->mainGround) p.z = room->mainGround->GetZOrder(feet);
  player->SetPosition(p);
  PlayFrom(player);
  return true;
}

// Returns -1 when there is no usable key. A key covering the feet replaces the earlier pick even
// if its centre is farther away, and its distance becomes the one that later keys have to beat.
int IOPiano::MiddleKey(engine::Vector2 feet) const {
  int middle = -1;
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < pianoKeys.size(); ++i) {
    PianoKey* key = pianoKeys[i].get();
    if (!key) continue;
    const engine::Vector3 k = key->transform()->position();
    const float d = engine::Vector2::Distance(feet, {k.x, k.y});
    engine::Collider2D* c = key->TouchCollider();
    if ((c && c->OverlapPoint(feet)) || d < best) {
      best = d;
      middle = static_cast<int>(i);
    }
  }
  return middle;
}

void IOPiano::PlayFrom(CharacterBehaviour* player) {
  if (!player) return;
  const engine::Vector3 p = player->Position();
  const int middle = MiddleKey({p.x, player->Bottom()});
  if (middle < 0) return;
  // The left run includes the middle key and the right run starts one after it, so the middle
  // sounds once. From key 3 of 8, the pairs 3 and 4, 2 and 5, 1 and 6, 0 and 7 sound together.
  StartCoroutine(PlayLeft(middle));
  StartCoroutine(PlayRight(middle));
}

engine::Routine IOPiano::PlayLeft(int middle) {
  engine::Log::Info("Playing keys in left " + std::to_string(middle));
  for (int i = middle; i >= 0; --i) {
    if (i < static_cast<int>(pianoKeys.size()))
      if (PianoKey* key = pianoKeys[i].get()) key->PlaySound(kRunLit);
    // The wait also follows an empty slot, which keeps the two runs in step.
    co_await engine::Wait::Seconds(kRunStep);
  }
}

engine::Routine IOPiano::PlayRight(int middle) {
  engine::Log::Info("Playing keys in right " + std::to_string(middle));
  for (int i = middle + 1; i < static_cast<int>(pianoKeys.size()); ++i) {
    if (PianoKey* key = pianoKeys[i].get()) key->PlaySound(kRunLit);
    co_await engine::Wait::Seconds(kRunStep);
  }
}

void IOPiano::OnDestroy() {
  // Unsubscribes before the base teardown; the zero below marks the stool as free to be subscribed
  // to again.
  if (IOChair* seat = stool.get(); seat && stoolListener_) seat->OnObjectAdded.RemoveListener(stoolListener_);
  stoolListener_ = 0;
  IObject::OnDestroy();
}

void IOPiano::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.assets("midToneClip", midToneClip);
  f.refs("pianoKeys", pianoKeys);
  f.ref("stool", stool);
}

}  // namespace Game::Props
