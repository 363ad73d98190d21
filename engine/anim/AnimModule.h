#pragma once

namespace engine {

// Registers the Animator component and the clip and controller loaders, and
// steps animators each frame (Update phase, order 50: after the components'
// Update). Safe to call more than once.
void RegisterAnimModule();

}  // namespace engine
