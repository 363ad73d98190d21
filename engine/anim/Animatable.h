#pragma once
// How clips reach a component's colour, sprite and named floats without the
// animator knowing the component. Either implement IAnimatable on your own
// component, or register an adapter for a type you cannot change:
//
//   AnimatableAdapter a;
//   a.getColor = [](Component& c, Color& out) { out = static_cast<Badge&>(c).tint(); return true; };
//   a.setColor = [](Component& c, const Color& v) { static_cast<Badge&>(c).SetTint(v); };
//   Animatables::Register<Badge>(std::move(a));
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Colour and sprite getters return false when the component has no such
// value, so the animator looks on for another component of the same object.
// GetAnimatedFloat returns false for a name not set yet; such a float is
// still animated (on the first component that has none of them set), and
// cleared again when no state animates it any more.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual bool GetAnimatedColor(Color& /*out*/) const { return false; }
  virtual void SetAnimatedColor(const Color& /*c*/) {}
  virtual bool GetAnimatedFloat(const std::string& /*name*/, float& /*out*/) const { return false; }
  virtual void SetAnimatedFloat(const std::string& /*name*/, float /*v*/) {}
  virtual void ClearAnimatedFloat(const std::string& /*name*/) {}
  // The current sprite's asset key ("" when none).
  virtual bool GetAnimatedSprite(std::string& /*key*/) const { return false; }
  virtual void SetAnimatedSprite(const std::string& /*key*/) {}
};

struct AnimatableAdapter {
  std::function<bool(Component&)> matches;  // set by Register<T>
  std::function<bool(Component&, Color&)> getColor;
  std::function<void(Component&, const Color&)> setColor;
  std::function<bool(Component&, const std::string&, float&)> getFloat;
  std::function<void(Component&, const std::string&, float)> setFloat;
  std::function<void(Component&, const std::string&)> clearFloat;  // optional: unset a float again
  std::function<bool(Component&, std::string&)> getSprite;
  std::function<void(Component&, const std::string&)> setSprite;
};

namespace Animatables {
void Register(AnimatableAdapter adapter);
template <class T>
void Register(AnimatableAdapter adapter) {
  adapter.matches = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
  Register(std::move(adapter));
}
// The most recently registered adapter matching c, else the IAnimatable one
// when c implements it; nullptr otherwise.
const AnimatableAdapter* Find(Component& c);
}  // namespace Animatables

}  // namespace engine
