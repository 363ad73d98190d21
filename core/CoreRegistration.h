#pragma once

namespace Core {

// Registers the room runtime's component types and data loaders, and makes
// the headless dump show each entity's kind and saved record. Idempotent.
void RegisterCoreComponents();

}  // namespace Core
