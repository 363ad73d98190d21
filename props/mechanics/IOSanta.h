#pragma once
// Santa: hands out a gift when tapped while one is ready, then counts down
// `delayBetweenGifts` seconds from the moment the gift is taken out of his
// hands; tapped meanwhile he laughs. A gift waiting in his hands blocks taps.
// Food let go on his mouth is eaten.
#include <memory>
#include <string>
#include <vector>

#include "core/IObject.h"

namespace engine {
class Animator;
class Image;
class Prefab;
class SceneObject;
class Transform;
}  // namespace engine

namespace Game::inline Props {

class IOSanta : public Core::IObject {
  ENGINE_COMPONENT(IOSanta)
 public:
  // Seconds food takes to shrink away.
  static constexpr float kEatTime = 0.5f;

  // --- authored ---
  std::vector<std::shared_ptr<engine::Prefab>> gifts;
  // Where a gift is held.
  engine::Ref<engine::Transform> giftParent;
  // Shown while a gift is ready.
  engine::Ref<engine::Transform> giftReadyTransform;
  // The countdown display, shown while no gift is ready.
  engine::Ref<engine::SceneObject> canvas;
  // Filled as the countdown runs: a UI image, or a bar whose x scale is the
  // fill; either may be absent.
  engine::Ref<engine::Image> timerImage;
  engine::Ref<engine::Transform> timerBar;
  std::string sfxSantaLaugh = "sfx_santa laugh";
  std::string sfxSantaGift = "sfx_santa gift";
  int delayBetweenGifts = 45;

  // --- state ---
  engine::Ref<Core::IObject> gift;
  engine::Ref<engine::Animator> animator;
  // Game time the next gift is ready; 0 at load, so one is ready at once.
  float nextGiftTimer = 0;

  bool isGiftReady() const;
  // The gift handed out and still in his hands, or null.
  Core::IObject* WaitingGift() const;
  // The countdown's fill, 0 just after a gift is taken to 1 when ready.
  float TimerFill() const;

  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // Hands out a ready gift, else laughs; always consumed.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void HandOutGift();
  void Animate(const char* state);
  void ShowReady(bool ready);
};

}  // namespace Game::Props