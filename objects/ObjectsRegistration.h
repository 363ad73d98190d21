#pragma once

namespace Game::inline Objects {

// Registers the ordinary object kinds (simple objects, the dustbin and its
// lid) and the build palette with the component registry. Safe to call twice.
void RegisterObjectsComponents();

}  // namespace Game::Objects