#pragma once
// The kinds an ordinary prop may be dropped on, until the simple-object kind
// carries them itself. BASKET appears twice because the authored list does.
#include "core/ID.h"

namespace Game {

inline constexpr int kSimpleReleaseFilter[] = {
    Core::ID::GROUND,          Core::ID::WALL,         Core::ID::OBSTRUCTWALL,  Core::ID::GROUNDSURFACE,
    Core::ID::CHARACTER_HAND,  Core::ID::BOUNDARIES,   Core::ID::BASKET,        Core::ID::CHAIR,
    Core::ID::BASKET,          Core::ID::GIFTPACKINGAREA, Core::ID::DUSTBIN,    Core::ID::TRASH,
    Core::ID::OBSTRUCTAREA,    Core::ID::CONVEYORBELT, Core::ID::CHARACTER_HEAD, Core::ID::TRAMPOLINE,
    Core::ID::OBJECTHOLDER,    Core::ID::PORTAL,       Core::ID::FISHTANK,      Core::ID::PLASTICBAG,
};

}  // namespace Game
