#pragma once
// A dustbin's lid: an ordinary prop that may also be put on a dustbin,
// which it then closes.
#include <string>

#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IODustbinTop : public IOSimple {
  ENGINE_COMPONENT(IODustbinTop)
 public:
  std::string dustbinLidSound;

  void Init() override;
  void PlayLidSound();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects