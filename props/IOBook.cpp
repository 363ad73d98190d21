#include "props/IOBook.h"

namespace Game {

void IOBook::Init() {
  IOSimple::Init();
  id = Core::ID::BOOK;
}

}  // namespace Game
