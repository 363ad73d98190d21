#pragma once
// A pop-out box: a tap makes something jump out of it with a little hop to
// one side. A box with its own list of things never runs out; a box that
// makes one given thing (a medicine bottle from the station, say) makes a
// few and then disappears in a puff. In blood-test mode it turns the sample
// held by its holder into a report instead.
#include <memory>
#include <string>
#include <vector>

#include "objects/IOSimple.h"
#include "engine/tween/Ease.h"

namespace engine {
class Prefab;
}

namespace Game::inline Hospital {

class IObjectHolder;

class IOInstantiateWithTween : public IOSimple {
  ENGINE_COMPONENT(IOInstantiateWithTween)
 public:
  static constexpr float kHop = 0.5f;
  static constexpr float kNearer = 0.5f;
  static constexpr float kPuffNearer = 0.25f;
  static constexpr float kGoneDelay = 0.5f;

  // --- authored ---
  std::string itemGuid;
  std::shared_ptr<engine::Prefab> vfxPoof;
  // A quick start that settles gently.
  engine::Ease easingType = engine::Ease::OutQuad;
  float lerpDuration = 0.2f;
  int spawnLimitCount = 2;
  std::string spawningSound = "Arcade Charater Jump 15";
  std::string destroySound = "Plastic Pop Shine";
  std::vector<std::shared_ptr<engine::Prefab>> spawnedObjects;
  bool isMedicine = false;
  bool forceDestroy = false;
  bool bloodTest = false;
  engine::Ref<IObjectHolder> interactedObject;
  std::shared_ptr<engine::Prefab> spawnReport;
  std::string DestroySound = "sfx_spawn";

  // --- state ---
  int count = 0;

  // An empty GUID is ignored.
  void SetItemGuid(const std::string& guid);
  bool IsUsedUp() const { return usedUp_; }

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void MakeObject();
  void MakeReport();
  // Puts `made` out of the box and hops it to one side; `release` lets it
  // settle by the release rules at the end.
  void PopOut(Core::IObject* made, bool release);
  std::shared_ptr<engine::Prefab> Template() const;
  bool usedUp_ = false;
};

}  // namespace Game::Hospital
