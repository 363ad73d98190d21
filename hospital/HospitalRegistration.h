#pragma once

namespace Game {

// Registers the hospital's component types and what the clinic does as it
// opens. Idempotent.
void RegisterHospitalComponents();

}  // namespace Game
