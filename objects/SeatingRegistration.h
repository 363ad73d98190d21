#pragma once

namespace Game::inline Objects {

// Registers chairs, beds and their markers (and the group and carrier kinds
// they recognise) with the component registry. Safe to call twice.
void RegisterSeatingComponents();

}  // namespace Game::Objects