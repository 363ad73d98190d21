#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

struct InputState {
  std::vector<RawPointerEvent> queue;
  // Key changes since the last frame began; they become this frame's state.
  std::set<KeyCode> pendingDown, pendingUp;
  std::set<KeyCode> held, downThisFrame, upThisFrame;
  std::string pendingText, frameText;
  std::set<int> pressed;
  Vector2 lastPosition;
  int lastRolledFrame = -1;
};

InputState& S() {
  static InputState s;
  return s;
}

// A point far off the screen (or not a number) would turn into a world
// position that is no number either. Pointers may go one screen beyond each
// edge (dragging out of the window is ordinary) and are held there; a
// coordinate that is no number keeps the pointer's last one.
float NearScreen(float v, float last, int size) {
  if (std::isnan(v)) v = last;
  const float s = static_cast<float>(std::max(0, size));
  return std::isnan(v) ? 0.0f : std::clamp(v, -s, 2.0f * s);
}

void Queue(RawPointerEvent::Type type, int id, Vector2 raw) {
  const Vector2 last = S().lastPosition;
  const Vector2 pos = ClampToScreen(raw, last);
  // Dragging past the edge is ordinary; only absurd values are worth a line.
  auto absurd = [](float v) { return !std::isfinite(v) || std::fabs(v) > 1e6f; };
  if (absurd(raw.x) || absurd(raw.y))
    Log::Warning("Pointer " + std::to_string(id) + " at (" + std::to_string(raw.x) + ", " + std::to_string(raw.y) +
                 ") is far off the screen; taken at its edge");
  S().queue.push_back({type, id, pos});
  S().lastPosition = pos;
}

}  // namespace

Vector2 ClampToScreen(Vector2 p, Vector2 fallback) {
  return {NearScreen(p.x, fallback.x, Screen::width()), NearScreen(p.y, fallback.y, Screen::height())};
}

namespace Input {

void PointerDown(int pointerId, Vector2 screenPos) {
  S().pressed.insert(pointerId);
  Queue(RawPointerEvent::Type::Down, pointerId, screenPos);
}

void PointerMove(int pointerId, Vector2 screenPos) { Queue(RawPointerEvent::Type::Move, pointerId, screenPos); }

void PointerUp(int pointerId, Vector2 screenPos) {
  S().pressed.erase(pointerId);
  Queue(RawPointerEvent::Type::Up, pointerId, screenPos);
}

void KeyDown(KeyCode key) {
  if (key == KeyCode::None) return;
  S().pendingDown.insert(key);
}

void KeyUp(KeyCode key) {
  if (key == KeyCode::None) return;
  S().pendingUp.insert(key);
}

void TextInput(const std::string& utf8) { S().pendingText += utf8; }

bool GetKeyDown(KeyCode key) { return S().downThisFrame.count(key) > 0; }
bool GetKey(KeyCode key) { return S().held.count(key) > 0; }
bool GetKeyUp(KeyCode key) { return S().upThisFrame.count(key) > 0; }
bool BackPressed() { return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Back); }
int touchCount() { return static_cast<int>(S().pressed.size()); }
Vector2 mousePosition() { return S().lastPosition; }
const std::string& textThisFrame() { return S().frameText; }

std::vector<RawPointerEvent> TakePointerEvents() {
  std::vector<RawPointerEvent> out;
  out.swap(S().queue);
  return out;
}

void BeginFrame() {
  InputState& s = S();
  // The frame loop and a backend may both ask; roll over once per frame.
  if (s.lastRolledFrame == Time::frameCount()) return;
  s.lastRolledFrame = Time::frameCount();
  s.downThisFrame.swap(s.pendingDown);
  s.upThisFrame.swap(s.pendingUp);
  s.pendingDown.clear();
  s.pendingUp.clear();
  for (KeyCode k : s.downThisFrame) s.held.insert(k);
  for (KeyCode k : s.upThisFrame) s.held.erase(k);
  s.frameText.swap(s.pendingText);
  s.pendingText.clear();
}

void Reset() { S() = InputState{}; }

}  // namespace Input
}  // namespace engine
