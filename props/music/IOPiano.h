#pragma once
// A piano with a row of keys. A tap plays the key under it; a finger
// dragged across plays each key it newly touches. An adult let go in front
// of it, or sitting down on its stool, plays it: notes run left and right
// at once from the key nearest to the player, one key every 0.05 s.
#include <memory>
#include <vector>

#include "core/IObject.h"

namespace engine {
class AudioClip;
}

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Objects { class IOChair; }
namespace Game::inline Props {

class PianoKey;

class IOPiano : public Core::IObject {
  ENGINE_COMPONENT(IOPiano)
 public:
  static constexpr float kTapLit = 2.1f;
  static constexpr float kRunLit = 0.5f;
  static constexpr float kRunStep = 0.05f;

  // --- authored ---
  // The base notes; the keys cycle through them.
  std::vector<std::shared_ptr<engine::AudioClip>> midToneClip;
  // Left to right.
  std::vector<engine::Ref<PianoKey>> pianoKeys;
  // A seat in front of it (optional): whoever sits down there plays.
  engine::Ref<IOChair> stool;

  // --- state ---
  engine::Ref<PianoKey> currentPianoKey;

  void Init() override;
  void IUpdate() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  // An adult whose feet are within its height plays and stays put.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // The key a player at `feet` starts from: one whose collider holds the
  // point, else the nearest (a later overlapping key wins).
  int MiddleKey(engine::Vector2 feet) const;
  // Runs the notes out from the key nearest to `player`.
  void PlayFrom(CharacterBehaviour* player);
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine PlayLeft(int middle);
  engine::Routine PlayRight(int middle);
  int stoolListener_ = 0;
};

}  // namespace Game::Props