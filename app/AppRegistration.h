#pragma once
// The app shell's component types and data tables, and the headless driver's
// view of it (the scene history in the dump, the scene builder as "loading").
namespace Game::inline App {
void RegisterAppComponents();
}  // namespace Game::App