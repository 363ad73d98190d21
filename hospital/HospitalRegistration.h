#pragma once

namespace Game::inline Hospital {

// Registers the hospital's component types and what the clinic does as it
// opens. Idempotent.
void RegisterHospitalComponents();

}  // namespace Game::Hospital