#pragma once
// A ticket machine: its display shows one ticket after another, every two
// seconds; a tap prints, a second later, the ticket on show then.
#include <memory>
#include <string>
#include <vector>

#include "core/IObject.h"

namespace engine {
class Animator;
class Prefab;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class IOTicketMachineAdvance : public Core::IObject {
  ENGINE_COMPONENT(IOTicketMachineAdvance)
 public:
  // Seconds each ticket stays on the display, and from a tap to the print.
  static constexpr float kDisplayTime = 2.0f;
  static constexpr float kPrintDelay = 1.0f;

  // --- authored ---
  engine::Ref<engine::SpriteRenderer> displayRenderer;
  std::vector<std::shared_ptr<engine::Sprite>> spritesOfTicket;
  // Parallel to spritesOfTicket.
  std::vector<std::shared_ptr<engine::Prefab>> tickets;
  // Local to the machine.
  engine::Vector3 ticketSpawnPos;
  // Shows the ticket on show; may be absent.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::string sound;

  // --- state ---
  engine::Ref<engine::Animator> anim;
  std::shared_ptr<engine::Prefab> ticket;
  int shown = -1;

  void Init() override;
  // Prints the ticket on show a second later; always consumed.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Display();
  engine::Routine Print();
  void Show(int i);
};

}  // namespace Game::Props