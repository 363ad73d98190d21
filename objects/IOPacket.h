#pragma once
// A closed food packet: a tap opens it with a puff, and a moment later the
// food inside drops out where the packet was.
#include <string>

#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IOPacket : public IOSimple {
  ENGINE_COMPONENT(IOPacket)
 public:
  static constexpr float kOpenSeconds = 0.25f;

  // --- authored ---
  // Template GUID of the food inside.
  std::string packetFood;
  // The closed packet's look; hidden as it opens.
  engine::Ref<engine::SpriteRenderer> packet;
  std::string sound;

  bool IsOpening() const { return opening_.IsRunning(); }

  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine InstantiateFood();
  engine::RoutineHandle opening_;
};

}  // namespace Game::Objects