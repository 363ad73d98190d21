#pragma once
// Makers of the room's mode handlers. The layers that own the play and build
// modes register theirs; a room made without them (core-only tools and
// tests) gets a plain handler that only does the entities' mode set-up.
#include <functional>
#include <memory>

#include "core/ISystemHandler.h"
#include "core/SystemHandlerMode.h"

namespace Core {

using SystemHandlerFactory = std::function<std::unique_ptr<ISystemHandler>()>;

// Sets the maker of the handler for `mode`, replacing any earlier one.
void RegisterSystemHandler(SystemHandlerMode mode, SystemHandlerFactory make);
// A new handler for `mode`: the registered one's, else the plain one.
std::unique_ptr<ISystemHandler> MakeSystemHandler(SystemHandlerMode mode);

}  // namespace Core
