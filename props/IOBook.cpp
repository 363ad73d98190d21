#include "props/IOBook.h"

namespace Game {

void IOBook::Init() {
  IOSimple::Init();
  id = Core::ID::BOOK;
}

void IOBook::OnGroundSurfaceReached() {
  if (!IsChildStackPresent()) SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace Game
