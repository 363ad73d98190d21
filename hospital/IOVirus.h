#pragma once
// A virus on a machine's screen: it roams its area until a tap bursts it.
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

namespace Game::inline Hospital {

class IOVirus : public Core::IObject {
  ENGINE_COMPONENT(IOVirus)
 public:
  static constexpr float kBurstSeconds = 0.3f;
  static constexpr float kFewestRoamSeconds = 6, kMostRoamSeconds = 10;

  engine::Ref<engine::Animator> animator;
  // The area it roams in.
  engine::Ref<engine::BoxCollider2D> boxCollider;
  std::string virusPopSound = "sfx_Beep Pop";
  bool randomColor = false;
  // Evenly spaced colour keys a random colour is picked between.
  std::vector<engine::Color> colorGradient;

  engine::Signal<> OnVirusDestroyed;

  bool IsPopping() const { return _isPopping; }
  // Off to a random point of its area, then the next, without end.
  void StartRoaming();
  // Stops roaming and any burst under way, without raising the event.
  void StopAll();

  void Init() override;
  // Taken (true) once: a tap during the burst is not.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Burst();
  bool _isPopping = false;
  engine::RoutineHandle burst_;
};

}  // namespace Game::Hospital