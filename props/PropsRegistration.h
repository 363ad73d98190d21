#pragma once

namespace Game::inline Props {

// Registers the props' component types and the recipe table loader. Idempotent.
void RegisterPropsComponents();

}  // namespace Game::Props