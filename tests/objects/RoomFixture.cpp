// The room fixture of the core tests, built into this binary too.
#include "core/RoomFixture.cpp"
