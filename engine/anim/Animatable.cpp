/*
 * Finds the adapter through which a component's colour, sprite and floats are read and written.
 * Registered adapters sit in one shared list that is searched first; components that implement
 * IAnimatable themselves share a single built-in adapter that forwards to the interface.
 */
#include "engine/anim/Animatable.h"

#include <deque>

namespace engine {

namespace {

std::deque<AnimatableAdapter>& Adapters() {  // deque: Find hands out stable pointers
  static std::deque<AnimatableAdapter> list;
  return list;
}

IAnimatable* AsAnimatable(Component& c) { return dynamic_cast<IAnimatable*>(&c); }

const AnimatableAdapter& InterfaceAdapter() {
  // Built once on first use. Its accessors use the cast result unchecked, so call them only on a
  // component for which matches returned true.
  static const AnimatableAdapter a = [] {
    AnimatableAdapter x;
    x.matches = [](Component& c) { return AsAnimatable(c) != nullptr; };
    x.getColor = [](Component& c, Color& out) { return AsAnimatable(c)->GetAnimatedColor(out); };
    x.setColor = [](Component& c, const Color& v) { AsAnimatable(c)->SetAnimatedColor(v); };
    x.getFloat = [](Component& c, const std::string& n, float& out) { return AsAnimatable(c)->GetAnimatedFloat(n, out); };
    x.setFloat = [](Component& c, const std::string& n, float v) { AsAnimatable(c)->SetAnimatedFloat(n, v); };
    x.clearFloat = [](Component& c, const std::string& n) { AsAnimatable(c)->ClearAnimatedFloat(n); };
    x.getSprite = [](Component& c, std::string& key) { return AsAnimatable(c)->GetAnimatedSprite(key); };
    x.setSprite = [](Component& c, const std::string& key) { AsAnimatable(c)->SetAnimatedSprite(key); };
    return x;
  }();
  return a;
}

}  // namespace

void Animatables::Register(AnimatableAdapter adapter) {
  // An adapter without a matches function is dropped, because Find calls it on every entry it
  // visits and an empty std::function throws.
  if (adapter.matches) Adapters().push_back(std::move(adapter));
}

const AnimatableAdapter* Animatables::Find(Component& c) {
  auto& list = Adapters();
  // Walks from newest to oldest, so a later registration for a base or equal type overrides an
  // earlier one.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->matches(c)) return &*it;
  if (AsAnimatable(c)) return &InterfaceAdapter();
  return nullptr;
}

}  // namespace engine
