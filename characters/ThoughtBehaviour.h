#pragma once
// The thought bubble over a character: after a random wait it takes a
// thought from the catalogue (an ailment or a wish), shows it in the bubble,
// often with a body animation, and fades its face expression in. The right
// treatment reports the thought (CheckThought): the bubble goes, the
// character plays its happy animation and the next wait begins.
//
// The first wait runs on the room's interactive system, so it lasts as long
// as the room; after a cure the wait runs on this component.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/Thought.h"
#include "characters/ThoughtBubble.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

class PaletteObject;

class ThoughtBehaviour : public engine::Component {
  ENGINE_COMPONENT(ThoughtBehaviour)
 public:
  using Thought = Game::Thought;

  static constexpr const char* ThoughtCompleteAnim = "Happy_After_Medicine";
  static constexpr int FACE_EXPRESSIONS_LAYER = 3;
  // Seconds before a thought: 60 to 299.
  static constexpr int kMinInterval = 60;
  static constexpr int kMaxInterval = 300;
  // Face layer weight per second while fading.
  static constexpr float kFaceFadeRate = 0.5f;

  // --- authored ---
  // The picture inside the bubble.
  engine::Ref<engine::SpriteRenderer> thoughtImage;
  // The bubble, shown and hidden as a whole.
  engine::Ref<engine::SceneObject> thoughtBubbleObject;
  // "anim1" when shown, "anim2" when hidden (may be missing).
  engine::Ref<engine::Animator> thoughtBubbleAnimator;

  // Told once when the current thought is cured; cleared after.
  void AddThoughtCompleteCallback(std::function<void()> callback);

  Thought CurrentThought() const { return currentThought_; }
  bool IsThoughtPresent() const { return currentThought_ != Thought::AllNormal; }
  // An adult in a doctor's garment never thinks and shows no bubble.
  bool IsDoctor() const;
  PaletteObject* Owner() const { return character_.get(); }
  int NextThoughtInterval() const { return nextThoughtInterval_; }
  // True while a wait for the next thought is running.
  bool IsSpawnPending() const { return spawnRoutine_.IsRunning(); }
  bool IsBubbleShown() const;

  // Binds the owner and starts its first wait (a restored thought is shown
  // again instead). Called once by the character's set-up.
  void Init(PaletteObject* character);
  // Gives the owner `entry` (when null, a random one that the owner's room
  // can cure). A present thought is kept unless `force`.
  void ApplyThought(const ThoughtBubble* entry, bool force);
  // The cure: completes the current thought when it is `thought`.
  void CheckThought(Thought thought);
  void OnThoughtComplete();
  void OnThoughtEnable();
  void OnThoughtDisable();
  // Taken out of the palette: shows its thought, or waits for one unless a
  // wait is still running (one that ended or stopped with its object does
  // not count).
  void CheckAndSpawnThought();
  // Dropped into the palette: stops a wait that runs on this component.
  void StopSpawning();
  // False in the pet rooms.
  static bool CanShowThought();
  // A uniformly random catalogue entry, or null with an empty catalogue.
  static const ThoughtBubble* GetRandomThought();
  // A uniformly random entry among those whose thought is in `curable`; the
  // whole catalogue when none is (a room that cures nothing still thinks).
  static const ThoughtBubble* GetRandomThought(const std::set<Thought>& curable);
  // The pick over a given catalogue, for the one above and for tests.
  static const ThoughtBubble* PickThought(const std::vector<ThoughtBubble>& catalogue,
                                          const std::set<Thought>& curable);

  // {"thought": "<name>"}.
  nlohmann::json ToJSON() const;
  // Reads the thought of such a record; an unknown name is logged and ignored.
  void FromJSON(const nlohmann::json& node);

  void Update() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  static engine::Routine SpawnRoutine(engine::Ref<ThoughtBehaviour> self, int seconds);
  void StartSpawning(engine::Component* runner);
  void OnSpawnTime();
  bool OwnerInPalette() const;
  engine::Animator* OwnerAnimator() const;

  engine::Ref<PaletteObject> character_;
  int nextThoughtInterval_ = 150;
  Thought currentThought_ = Thought::AllNormal;
  float faceExpressionsLayerWeight_ = 0;
  engine::RoutineHandle spawnRoutine_;
  // The running wait belongs to the room, not to this component.
  bool spawnOnSystem_ = false;
  std::vector<std::function<void()>> onThoughtComplete_;
};

}  // namespace Game::Characters