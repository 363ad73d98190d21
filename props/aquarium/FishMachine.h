#pragma once
// The fish machine: a slot-machine stand whose reel composes a random fish
// (pattern, body, tail) and shows it in the window; delivering puts that fish
// in a bag into the tray. One bag per spin; the reel shows no fish before a
// spin or after its fish is given.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IObject.h"
#include "engine/tween/Ease.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Props {

class FishBag;
class IOAquarium;

class FishMachine : public Core::IObject {
  ENGINE_COMPONENT(FishMachine)
 public:
  using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
  struct FishParts {
    SpriteList patterns, body, tail;
    void SerializeFields(engine::Fields& f);
  };
  struct PatternRow {
    std::shared_ptr<engine::Sprite> patternIcon;
    SpriteList patternedBodies, patternedTails;
    void SerializeFields(engine::Fields& f);
  };
  // Seconds the reel turns, then shows its pick before the window fish.
  static constexpr float kReelTime = 2.0f;
  static constexpr float kRevealTime = 1.0f;

  // --- authored ---
  std::vector<FishParts> fishList;
  std::vector<PatternRow> patternRows;
  engine::Ref<engine::SceneObject> bgImage;
  engine::Ref<engine::SpriteRenderer> eyeRenderer, bodyRenderer, tailRenderer;
  engine::Ref<engine::SceneObject> slotMachineFish;
  engine::Ref<engine::Transform> handleTransform;
  engine::Ref<engine::SceneObject> displayFish;
  engine::Ref<engine::SpriteRenderer> displayFishBody, displayFishTail;
  // The fish-in-a-bag template.
  std::string fishBagPrefab;
  engine::Ref<engine::Transform> spawnPos;
  std::string sound = "Vending Machine Animation 1";
  float lerpTime = 0.5f;
  engine::Vector3 startPoint, endPoint;
  engine::Ease easeType = engine::Ease::InBack;

  // --- state ---
  engine::Vector3 originalPosition;
  std::shared_ptr<engine::Sprite> finalEyes, finalBody, finalTail;
  bool isSpinning = false;
  engine::Ref<Core::IObject> child;

  void Init() override;
  void SpinFromEvent();
  // The fish on show, in a bag, to the tray; nothing during a spin, with a
  // bag waiting, or before a spin.
  FishBag* InstantiateFish();
  void OnChildRemoved(Core::IEntity* removed) override;
  bool IsShowingFish() const;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  static void SetFishSprites(const std::shared_ptr<engine::Sprite>& eyes, const std::shared_ptr<engine::Sprite>& body,
                             const std::shared_ptr<engine::Sprite>& tail, engine::SpriteRenderer* eyeR,
                             engine::SpriteRenderer* bodyR, engine::SpriteRenderer* tailR);
  // A uniformly random entry and its index (none, -1 for an empty list).
  static std::pair<std::shared_ptr<engine::Sprite>, int> GetRandomPart(const SpriteList& list);

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine SpinRoutine();
  void ClearReel();
  void ShowPatterned(int pattern, int body, int tail);
};

}  // namespace Game::Props