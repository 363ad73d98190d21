#pragma once

namespace Game::inline Creators {
// The build mode's own kinds: the palette, the wall and floor papers, the
// dustbin, and the rooms' build-mode handler.
void RegisterSceneCreatorComponents();
}
