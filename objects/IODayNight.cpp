/*
 * Keeps the room's day or night state and fades the camera background and the global light between
 * the two. Init finds the light and the limits and starts a very short fade, a tap starts a slower
 * one, and both run UpdateDayNightTime, which flips the state and then moves the colours frame by
 * frame. Light changes go through UpdateColor, which also tells the light listeners; mode
 * listeners are told at the end of a fade. The lamps' sum in illuminateValue sets currentColor,
 * the colour a fade to night aims for.
 */
#include "objects/IODayNight.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Objects {

namespace {
// The short transition that settles the look when the room opens.
constexpr float kStartSpeed = 20.0f;
// Progress per second: a tap's fade takes about one second, the opening one at 20 about 0.05.
constexpr float kTapSpeed = 1.0f;
}  // namespace

IODayNight* IODayNight::Of(Core::InteractiveSystem* room) {
  return room ? dynamic_cast<IODayNight*>(room->dayNight.get()) : nullptr;
}

// Each further lamp adds less, and the night nears the day without passing it: 0 gives 0, 1 gives
// about 0.70, 2 gives about 0.91.
float IODayNight::GetExponentialCurveY(float x) { return 1.0f - std::exp(-1.2f * x); }

void IODayNight::Init() {
  IObject::Init();
  isStatic = true;
  if (!globalLight2D) globalLight2D = GetComponent<engine::Light2D>();
  // With no light authored or on this object, the first global light found is used.
  if (!globalLight2D)
    for (engine::Light2D* l : engine::Light2D::All())
      if (l->lightType() == engine::Light2DType::Global) {
        globalLight2D = l;
        break;
      }
  if (!animator) animator = GetComponent<engine::Animator>();
  Core::InteractiveSystem* room = ISystem();
  cameraWidth = room ? room->cameraSize.x : 0;
  const float h = cameraWidth / 2;
  const float inset = fixAtOnePoint ? entityOffset : 1.5f;
  // Limits around the camera's centre, in the button's local space: a width of 20 and an inset of
  // 1.5 give -8.5 to 8.5.
  xCamLeftLimit = inset - h;
  xCamRightLimit = h - inset;
  // Without a scrolling layer both scene limits keep their values, 0 unless set elsewhere; equal
  // limits leave a riding button at its left end.
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr) {
    xSceneLeftLimit = layer->LeftLimit();
    xSceneRightLimit = layer->RightLimit();
  }
  UpdateDayNightEntityPosition();
  // Sets currentColor (and the night light) without adding anything.
  IlluminateScene(0);
  // Not kept as the running transition: it must not block the first tap.
  StartCoroutine(UpdateDayNightTime(kStartSpeed));
}

void IODayNight::IUpdate() {
  IObject::IUpdate();
  UpdateDayNightEntityPosition();
}

void IODayNight::UpdateDayNightEntityPosition() {
  engine::Vector3 local = transform()->localPosition();
  if (fixAtOnePoint) {
    local.x = isLeftSide ? xCamLeftLimit : xCamRightLimit;
  } else {
    Core::InteractiveSystem* room = ISystem();
    const float camX = room ? room->CameraPosition().x : 0;
    const float span = xSceneRightLimit - xSceneLeftLimit;
    // The button crosses the view as the camera crosses the scene. With scene limits -10 and 30
    // and the camera at 0, t is 0.25; between -8.5 and 8.5 that puts the button at -4.25.
    t = span == 0 ? 0 : std::clamp((camX - xSceneLeftLimit) / span, 0.0f, 1.0f);
    newLocalX = xCamLeftLimit + t * (xCamRightLimit - xCamLeftLimit);
    // The depth stays as placed under the camera, in front of the room.
    local.x = newLocalX;
  }
  transform()->SetLocalPosition(local);
}

bool IODayNight::OnTap(engine::Vector2, int) {
  // A second fade would flip the state again and write the same light and background every frame
  // alongside the first.
  if (coroutine_.IsRunning()) return false;
  coroutine_ = StartCoroutine(UpdateDayNightTime(kTapSpeed));
  return true;
}

// --- light ----------------------------------------------------------------------------

void IODayNight::UpdateCurrentColor() {
  const float a = std::clamp(GetExponentialCurveY(illuminateValue), 0.0f, 1.0f);
  currentColor = NightTimeLightColor + (dayTimeLightColor - NightTimeLightColor) * a;
}

void IODayNight::IlluminateScene(float value) {
  illuminateValue = std::max(0.0f, illuminateValue + value);
  UpdateCurrentColor();
  // By day only currentColor changes; the light stays as it is and the lamps show at the next fade
  // to night.
  if (state != kDay) UpdateColor(currentColor);
}

float IODayNight::DayFraction(engine::Color color) const {
  // Red alone stands for the whole colour. With night red 0.35 and day red 1, a red of 0.675 gives
  // 0.5. Equal reds would divide by zero, so they give 0.
  const float span = dayTimeLightColor.r - NightTimeLightColor.r;
  if (span == 0) return 0;
  return std::clamp((color.r - NightTimeLightColor.r) / span, 0.0f, 1.0f);
}

void IODayNight::UpdateColor(engine::Color color) {
  if (engine::Light2D* light = globalLight2D.get()) light->SetColor(color);
  const float dayT = DayFraction(color);
  // A listener may leave while being told.
  auto copy = lightListeners_;
  for (auto& [handle, fn] : copy)
    if (fn) fn(state, dayT);
}

engine::Color IODayNight::GlobalLightColor() const {
  engine::Light2D* light = globalLight2D.get();
  return light ? light->color() : currentColor;
}

void IODayNight::SetBackground(engine::Color color) {
  Core::InteractiveSystem* room = ISystem();
  if (engine::Camera* cam = room ? room->Camera() : nullptr) cam->SetBackgroundColor(color);
}

engine::Routine IODayNight::UpdateDayNightTime(float speed) {
  float p = 0;
  // The fade starts from the colour the light has now, lamps included, so there is no jump at its
  // start.
  const engine::Color start = GlobalLightColor();
  // The opening fade flips the state too: a room that starts at 0 fades to day unless a record
  // sets the state afterwards.
  state = (state + 1) % 2;
  if (engine::Animator* anim = animator.get()) anim->Play(state == kDay ? "NightToDay" : "DayToNight");
  for (;;) {
    // Tested before p is advanced, so the frame in which p passes 1 has already set the full
    // target colours, clamped to 1.
    if (p > 1) {
      // Copied so that a listener can remove itself while being called.
      auto copy = modeListeners_;
      for (auto& [handle, fn] : copy)
        if (fn) fn(state);
      co_return;
    }
    p += engine::Time::deltaTime() * speed;
    // The state is read every frame: a restore during the opening fade wins.
    const float eased = state == kDay ? p : 1 - p;
    // Cubed, so the background stays near the night colour for longer than the light does: halfway
    // through, in either direction, it is only 0.125 of the way to day.
    const float b = std::clamp(eased * eased * eased, 0.0f, 1.0f);
    SetBackground(BgNightColor + (BgDayColor - BgNightColor) * b);
    // Read again each frame, so a lamp switched during a fade to night moves its target.
    const engine::Color target = state == kDay ? dayTimeLightColor : currentColor;
    UpdateColor(start + (target - start) * std::clamp(p, 0.0f, 1.0f));
    co_await engine::Wait::NextFrame();
  }
}

// --- record ---------------------------------------------------------------------------

nlohmann::json IODayNight::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  const engine::Color c = GlobalLightColor();
  node["illumination"] = illuminateValue;
  // The colour is stored as JSON text inside a string, which is why FromJSON parses it a second
  // time.
  node["GlobalLightColor"] = nlohmann::json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}.dump();
  node["state"] = state;
  return node;
}

void IODayNight::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  // Read before the colour, because UpdateColor passes the state on to the light listeners. Any
  // number other than 1 counts as night.
  if (auto it = node.find("state"); it != node.end() && it->is_number()) {
    state = it->get<int>() == kDay ? kDay : kNight;
  } else {
    engine::Log::Warning("day-night record without a readable state; it stays " + std::to_string(state));
  }
  if (auto it = node.find("illumination"); it != node.end() && it->is_number())
    illuminateValue = std::max(0.0f, it->get<float>());
  // The same lamp curve as the live light, so a reload looks as it did.
  UpdateCurrentColor();
  // Without a saved colour the light is left as it is; only text that cannot be read falls back to
  // the colour of the state.
  if (auto it = node.find("GlobalLightColor"); it != node.end() && it->is_string() && !it->get<std::string>().empty()) {
    try {
      UpdateColor(nlohmann::json::parse(it->get<std::string>()).get<engine::Color>());
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("unreadable saved global light colour: ") + e.what());
      UpdateColor(state == kDay ? dayTimeLightColor : currentColor);
    }
  }
  if (engine::Animator* anim = animator.get()) anim->Play(state == kDay ? "NightToDay" : "DayToNight");
  // Set at once, without a fade, and the mode listeners are not called for a restore.
  SetBackground(state == kDay ? BgDayColor : BgNightColor);
}

// --- listeners ------------------------------------------------------------------------

int IODayNight::AddOnUpdatingGlobalLight(LightListener fn) {
  // Both listener lists draw on one counter that starts at 1, so a handle is not shared between
  // them.
  const int handle = nextListener_++;
  lightListeners_.emplace_back(handle, std::move(fn));
  return handle;
}

void IODayNight::RemoveOnUpdatingGlobalLight(int handle) {
  std::erase_if(lightListeners_, [handle](const auto& l) { return l.first == handle; });
}

int IODayNight::AddOnModeChanged(ModeListener fn) {
  const int handle = nextListener_++;
  modeListeners_.emplace_back(handle, std::move(fn));
  return handle;
}

void IODayNight::RemoveOnModeChanged(int handle) {
  std::erase_if(modeListeners_, [handle](const auto& l) { return l.first == handle; });
}

void IODayNight::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("BgDayColor", BgDayColor);
  f("BgNightColor", BgNightColor);
  f("fixAtOnePoint", fixAtOnePoint);
  f("isLeftSide", isLeftSide);
  f("entityOffset", entityOffset);
  f("dayTimeLightColor", dayTimeLightColor);
  f("NightTimeLightColor", NightTimeLightColor);
  f.ref("animator", animator);
  f.ref("globalLight2D", globalLight2D);
  f("state", state);
}

}  // namespace Game::Objects
