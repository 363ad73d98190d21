#pragma once
// The key of a locker: dropped into any locker it opens it; dragged over an
// opened locker of its own number it swings that door open.
#include <memory>
#include <string>

#include "objects/IOSimple.h"

namespace Game::inline Props {

class IOLocker;

class LockerKey : public IOSimple {
  ENGINE_COMPONENT(LockerKey)
 public:
  // --- authored ---
  int lockerKeyNo = 0;
  // The look of the key in the lock (optional).
  std::shared_ptr<engine::Sprite> insertedKeySprite;
  bool playUnlockSound = false;
  std::string unlockedSound;

  // --- state ---
  engine::Ref<IOLocker> locker;
  std::shared_ptr<engine::Sprite> defaultKeySprite;
  // Used up in a lock: only its picture is left.
  bool usedUp = false;

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props