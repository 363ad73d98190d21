#pragma once
// Start-up and shut-down of the platform services (preferences, HTTP).

namespace engine {

// Hooks the services into the frame loop: HTTP callbacks at the start of each
// frame, a preference write at the end of any frame that changed one, and a
// world reset that drops pending requests and writes, then forgets, the
// preferences (the next use reads the file again). Safe to call more than once.
void RegisterPlatformModule();
// Writes unsaved preferences and stops the HTTP worker (application quit).
void ShutdownPlatformModule();

}  // namespace engine
