#pragma once
// What a load by GUID or path hands back: a pointer to the component on a
// template scene object for component types (callers instantiate it), a
// shared asset for everything else (sprites, clips, prefabs, data tables).
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"

namespace Game::inline Foundation {

template <class T>
inline constexpr bool kIsComponentAsset = std::is_base_of_v<engine::Component, T>;

template <class T>
using AssetRef = std::conditional_t<kIsComponentAsset<T>, T*, std::shared_ptr<T>>;

}  // namespace Game::Foundation