#pragma once
// The station's medicine selector: two carousels, one of bottles and one of
// medicines, each with a previous, a chosen and a next place, turned one
// step at a time by its arrows. A tap makes the chosen bottle, filled with
// the chosen medicine, in the output slot; one bottle waits there at a time
// and the selector rests 4 s after each making.
#include <memory>
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
class SceneObject;
}  // namespace engine

namespace Game::inline Hospital {

class IOSelector : public Core::IObject {
  ENGINE_COMPONENT(IOSelector)
 public:
  static constexpr float kTurnSeconds = 0.75f;
  static constexpr float kDropSeconds = 0.5f;
  static constexpr float kMedicineDropY = -1.5f;
  static constexpr float kBottleDropY = -1.7f;
  static constexpr float kRestSeconds = 4.0f;

  // One carousel: three places and the pictures they cycle through.
  struct Carousel {
    engine::Ref<engine::SpriteRenderer> prev, chosen, next;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::string> guids;
    engine::Vector3 gap;
    int state = 0;
    bool moving = false;
    // Pictures and GUIDs pair up; extras in the longer list are ignored.
    int Count() const { return static_cast<int>(std::min(sprites.size(), guids.size())); }
  };

  // --- authored ---
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> slot;
  std::string dingSound;
  Carousel bottles, medicines;

  // --- state ---
  bool _isInstantiating = false;
  engine::Ref<Core::IObject> items;

  int BottleState() const { return bottles.state; }
  int MedicineState() const { return medicines.state; }
  bool IsMaking() const { return _isInstantiating; }

  void Init() override;
  // `state` is +1 or -1: the chosen index becomes (index - state) mod count.
  void UpdateBottleState(int state) { Turn(bottles, state); }
  void UpdateMedicineState(int state) { Turn(medicines, state); }
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void OnChildRemoved(Core::IEntity* child) override;
  void FromJSON(const nlohmann::json& node) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  virtual engine::Routine InstantiateItem();
  // Everything under the selector joins its room; a bottle found in the slot
  // is the one waiting there.
  void SettingIsystem();
  void PlayDingSound();

 private:
  void SetUp(Carousel& c, const char* name);
  void Turn(Carousel& c, int state);
  static void Show(engine::SpriteRenderer* r, const Carousel& c, int index);
};

}  // namespace Game::Hospital
