#pragma once
// The day-night button that rides under the room camera. A tap fades the
// camera background and the global 2D light between day and night; lamps
// brighten the night through IlluminateScene. Glow sprites and lit windows
// follow the light through the light event. Saved as the room's
// "DayNightData".
#include <functional>
#include <utility>
#include <vector>

#include "core/IObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Light2D;
}  // namespace engine

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Objects {

class IODayNight : public Core::IObject {
  ENGINE_COMPONENT(IODayNight)
 public:
  using LightListener = std::function<void(int state, float t)>;
  using ModeListener = std::function<void(int state)>;
  static constexpr int kNight = 0;
  static constexpr int kDay = 1;

  // --- authored ---
  engine::Color BgDayColor{0.91f, 0.96f, 1.0f, 1.0f};
  engine::Color BgNightColor{0.13f, 0.16f, 0.33f, 1.0f};
  bool fixAtOnePoint = false;
  bool isLeftSide = false;
  float entityOffset = 1.5f;
  engine::Color dayTimeLightColor = engine::Color::white();
  engine::Color NightTimeLightColor{0.35f, 0.38f, 0.6f, 1.0f};
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Light2D> globalLight2D;

  // --- state ---
  int state = kNight;
  float cameraWidth = 0;
  float xCamLeftLimit = 0, xCamRightLimit = 0;
  float xSceneLeftLimit = 0, xSceneRightLimit = 0;
  float t = 0;
  float newLocalX = 0;
  // The night light brightened by the lamps.
  engine::Color currentColor;
  float illuminateValue = 0;

  // The day-night button of the room, or null.
  static IODayNight* Of(Core::InteractiveSystem* room);

  void Init() override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void IUpdate() override;
  // The button only takes taps.
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  // Starts a one-second transition; false while one is running.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  void UpdateDayNightEntityPosition();
  // Adds `value` (either sign) to the lamps' light, never below 0.
  void IlluminateScene(float value);
  // Flips the state and fades toward it over 1 / speed seconds.
  engine::Routine UpdateDayNightTime(float speed);
  // Sets the global light and raises the light event.
  void UpdateColor(engine::Color color);
  // 1 - e^(-1.2 x): how far `x` of lamp light takes the night toward the day.
  static float GetExponentialCurveY(float x);
  bool IsTransitionRunning() const { return coroutine_.IsRunning(); }
  engine::Color GlobalLightColor() const;

  int AddOnUpdatingGlobalLight(LightListener fn);
  void RemoveOnUpdatingGlobalLight(int handle);
  int AddOnModeChanged(ModeListener fn);
  void RemoveOnModeChanged(int handle);

  void SerializeFields(engine::Fields& f) override;

 private:
  // currentColor from illuminateValue along the lamp curve.
  void UpdateCurrentColor();
  // Where the light's red lies between night and day, 0..1.
  float DayFraction(engine::Color color) const;
  void SetBackground(engine::Color color);

  engine::RoutineHandle coroutine_;
  int nextListener_ = 1;
  std::vector<std::pair<int, LightListener>> lightListeners_;
  std::vector<std::pair<int, ModeListener>> modeListeners_;
};

}  // namespace Game::Objects