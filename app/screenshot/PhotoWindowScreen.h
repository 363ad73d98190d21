#pragma once
// The photo window a photo frame opens in a room; for now a plain screen.
#include "app/screens/SimpleScreen.h"

namespace Game {

class PhotoWindowScreen : public SimpleScreen {
  ENGINE_COMPONENT(PhotoWindowScreen)
};

}  // namespace Game
