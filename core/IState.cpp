/*
 * Builds the basic record of a state from its object's name.
 */
#include "core/IState.h"

namespace Core {

nlohmann::json IState::ToJSON() { return nlohmann::json{{"name", GetName()}}; }

}  // namespace Core
