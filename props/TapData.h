#pragma once
// What a button tells its listeners: which choice it stands for and how
// often it has been tapped.
#include "engine/scene/Fields.h"

namespace Game::inline Props {

struct TapData {
  int index = 0;
  int tapCount = 0;
  void SerializeFields(engine::Fields& f) {
    f("index", index);
    f("tapCount", tapCount);
  }
};

}  // namespace Game::Props