#pragma once

namespace Game::inline Tutorial {
// The tutorial's kinds: its driver, the palette variants, the apartment's
// objects that report the child's moves, and the completion panel.
void RegisterTutorialComponents();
}
