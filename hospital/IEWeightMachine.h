#pragma once
// The pet scale: what stands on it is weighed and the display shows a
// number that fits it (a pet, a grown-up, a small thing); "00" once empty.
// Rooms draw no text, so the reading is shown with digit sprites.
#include <memory>
#include <string>
#include <vector>

#include "core/surfaces/IECounterStandingSurface.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Hospital {

class IEWeightMachine : public Core::IECounterStandingSurface {
  ENGINE_COMPONENT(IEWeightMachine)
 public:
  static constexpr const char* kEmptyReading = "00";
  // Readings (inclusive) by what is weighed.
  static constexpr int kPetMin = 30, kPetMax = 49;
  static constexpr int kAdultMin = 45, kAdultMax = 69;
  static constexpr int kSimpleMin = 10, kSimpleMax = 29;

  // --- authored ---
  // The display's digits, left to right, and the pictures of 0 to 9.
  std::vector<engine::Ref<engine::SpriteRenderer>> textMeshPro;
  std::vector<std::shared_ptr<engine::Sprite>> digitSprites;

  const std::string& Reading() const { return reading_; }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Show(const std::string& text);
  std::string reading_ = kEmptyReading;
};

}  // namespace Game::Hospital