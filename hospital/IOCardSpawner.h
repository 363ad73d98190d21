#pragma once
// The waiting room's ticket dispenser. A tap puts a ticket with the smallest
// free number in its slot (none while one waits there, none once as many
// tickets are out as it may hand out); its own display shows the number
// after the one just given.
#include <memory>
#include <string>

#include "core/IObject.h"
#include "engine/tween/Ease.h"
#include "objects/DigitDisplay.h"

namespace engine {
class Animator;
class Prefab;
class SceneObject;
}  // namespace engine

namespace Game::inline Hospital {

class IOCard;

class IOCardSpawner : public Core::IObject {
  ENGINE_COMPONENT(IOCardSpawner)
 public:
  // --- authored ---
  std::shared_ptr<engine::Prefab> cardPrefab;
  engine::Ref<DigitDisplay> numberText;
  // How many tickets may be out at once, and the highest number given.
  int cardSpawnLimit = 5;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> slot;
  float lerpTime = 0.5f;
  // Local points of the slide out of the slot.
  engine::Vector3 startPoint;
  engine::Vector3 endPoint;
  engine::Ease easeType = engine::Ease::Linear;
  std::string sound;
  bool alsoLerp = false;

  // --- state ---
  engine::Ref<IOCard> _child;
  int cardNo = 0;

  void Init() override;
  // Makes a ticket unless the limit is out; always accepted.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // The waiting ticket was taken.
  void OnChildRemoved(Core::IEntity* child) override;
  // The smallest number no ticket carries (1 when none is out, or all are).
  int GetCardNo() const;
  void SpawnObject();
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Lerp(IOCard* card);
  void ShowNumber(int no);
  void StopListening();
  int loadListener_ = 0;
};

}  // namespace Game::Hospital
