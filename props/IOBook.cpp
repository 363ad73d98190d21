#include "props/IOBook.h"

#include "props/SimpleReleaseFilter.h"

namespace Game {

void IOBook::Init() {
  IObject::Init();
  id = Core::ID::BOOK;
  onReleaseFilter.AddInteractors(kSimpleReleaseFilter);
}

}  // namespace Game
