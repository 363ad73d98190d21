#pragma once
// A numbered queue ticket from the waiting room's dispenser. It is carried
// like any prop and may be posted into the now-serving display; its number
// shows with two digits and is kept with the room.
#include <string>
#include <vector>

#include "objects/IOSimple.h"
#include "objects/DigitDisplay.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Game::inline Hospital {


class IOCard : public IOSimple {
  ENGINE_COMPONENT(IOCard)
 public:
  // --- authored ---
  engine::Ref<DigitDisplay> text;
  engine::Ref<engine::Animator> anim;

  // --- state ---
  int cardNo = 0;

  void Init() override;
  void SetCardNo(int no);
  int GetCardNo() const { return cardNo; }
  // Tickets have no animation of their own.
  void PlayAnimation() {}
  void StopAnimation() {}
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // Two digits, zero-padded: 1 is "01".
  static std::string Label(int no);
  // Every active ticket in the room that is not on its way out, lowest
  // number first.
  static std::vector<IOCard*> AllSorted(Core::InteractiveSystem* room);
  // Set once a display has swallowed it.
  bool swallowed = false;
};

}  // namespace Game::Hospital
