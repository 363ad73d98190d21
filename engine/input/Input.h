#pragma once
// Raw input as the backends deliver it. Pointer events are queued here and
// dispatched by the EventSystem at the start of the next frame, in order.
// Screen positions are pixels with the origin at the bottom left.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { None, Escape, Back, Return, Space, Backspace, Tab, Left, Right, Up, Down, F1, F12 };

struct RawPointerEvent {
  enum class Type { Down, Move, Up } type = Type::Down;
  int pointerId = 0;
  Vector2 position;
};

// `p` kept within one screen of the screen (-width..2 x width, likewise for
// height, pixels); a coordinate that is no number takes `fallback`'s.
Vector2 ClampToScreen(Vector2 p, Vector2 fallback);

namespace Input {
// Backend / driver entry points; positions are kept near the screen.
void PointerDown(int pointerId, Vector2 screenPos);
void PointerMove(int pointerId, Vector2 screenPos);
void PointerUp(int pointerId, Vector2 screenPos);
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
void TextInput(const std::string& utf8);

// Frame queries (valid during the frame after the event arrived).
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);
// The back key this frame: Escape or the platform back button.
bool BackPressed();
int touchCount();          // pointers currently pressed
Vector2 mousePosition();   // last known pointer position
const std::string& textThisFrame();

// Engine internals: take the queued pointer events (EventSystem) and roll
// key states over at the start of a frame.
std::vector<RawPointerEvent> TakePointerEvents();
void BeginFrame();
void Reset();
}  // namespace Input

}  // namespace engine
