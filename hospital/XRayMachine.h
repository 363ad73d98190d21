#pragma once
// The standing X-ray machine of the machine station: a character stepping
// onto its standing place switches it on and its screen shows a random X-ray
// picture (a tap steps through them); the print button prints the sheet of
// the picture shown. While off the screen is hidden and takes no taps, and
// the print button only looks pressed.
#include <memory>
#include <vector>

#include "hospital/IMachine.h"

namespace engine {
class Animator;
class Collider2D;
class Prefab;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Core { class IECounterStandingSurface; }
namespace Game::inline Objects { class IOSimpleTap; }
namespace Game::inline Props { class IOAnimatedObjectSpawner; }
namespace Game::inline Hospital {

class XRayMachine : public IMachine {
  ENGINE_COMPONENT(XRayMachine)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> buttonRenderer;
  std::shared_ptr<engine::Sprite> selectSprite, unSelectSprite;
  engine::Ref<Core::IECounterStandingSurface> standingSurface;
  engine::Ref<IOSimpleTap> xRayDisplay;
  engine::Ref<IOAnimatedObjectSpawner> xRayPrinter;
  engine::Ref<engine::Collider2D> printBtnCollider;
  // The printable sheet of each screen state.
  std::vector<std::shared_ptr<engine::Prefab>> xRayPrefabs;
  engine::Ref<engine::Animator> animator;

  // --- state ---
  bool isMachineOn = false;
  bool isPrintBtnPressed = false;

  void StartXRayMachine(Core::IObject* patient);
  void StopXRayMachine(Core::IObject* patient);
  // The sheet of the picture shown; null while off, or when the screen's
  // state has no sheet (logged).
  Core::IObject* PrintXray();

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool OnButton(engine::Vector2 p) const;
  void ShowButton(bool pressed);
  void ScreenJoinsRoom(bool on);
};

}  // namespace Game::Hospital
