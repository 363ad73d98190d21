#pragma once

namespace Game {

// Registers the props' component types and the recipe table loader. Idempotent.
void RegisterPropsComponents();

}  // namespace Game
