#pragma once
// A pulled tooth: the mouth swallows it. Implemented by the hospital's tooth.
namespace Game::inline Characters {

class ITooth {
 public:
  virtual ~ITooth() = default;
};

}  // namespace Game::Characters