#pragma once
// A sculpture carved in stages, from rough to finished: the carving tool
// takes it one stage on, every second tap one stage back. Saved as "state".
#include <memory>
#include <vector>

#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Props {

class IOSculpture : public IOSimple {
  ENGINE_COMPONENT(IOSculpture)
 public:
  static constexpr const char* kStateKey = "state";

  // --- authored ---
  std::vector<std::shared_ptr<engine::Sprite>> spritesToChange;
  engine::Ref<engine::ParticleSystem> poofEffect;  // optional
  bool isCompletedAtStart = true;

  // --- state ---
  int currentIndex = 0;
  int tapCount = 0;

  void Init() override;
  // One stage on; false at the last stage.
  bool ChangeSprite();
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;

  void SerializeFields(engine::Fields& f) override;

 private:
  int LastIndex() const { return spritesToChange.empty() ? 0 : static_cast<int>(spritesToChange.size()) - 1; }
  void ShowStage();
  void Poof();
};

}  // namespace Game::Props