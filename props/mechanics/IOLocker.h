#pragma once
// A locker: a tap door that stays shut until its key is put into it. A key
// may be used up, after which a preference remembers the locker was opened
// for good and taps open and close it freely. Each locker keeps its own
// preference: an authored name, or one made from the room and its place.
#include <string>

#include "objects/IOAnimatedDoor.h"

namespace Game::inline Props {

class LockerKey;

class IOLocker : public IOAnimatedDoor {
  ENGINE_COMPONENT(IOLocker)
 public:
  // The preference name that asks for a name made from the locker's place.
  static constexpr const char* kDefaultPrefsKey = "key";
  // Seconds from putting the key in to the door opening.
  static constexpr float kOpenDelay = 0.5f;
  // Seconds a released key stays out of baskets.
  static constexpr float kKeyReleaseTime = 1.0f;

  // --- authored ---
  // The number a key must carry to re-open it by hovering.
  int lockerNo = 0;
  engine::Ref<engine::Animator> anim;
  // Local positions: the key hole, and where a released key is put.
  engine::Vector3 keyPos;
  engine::Vector3 keyDropPos;
  // Keys of its number may re-open it by hovering.
  bool lockerOpened = false;
  std::string lockedSound;
  std::string unlockedSound;
  // The key stays in the lock after opening.
  bool openOnce = false;
  // The key is used up and the opening remembered.
  bool destroyKeyAfterOpen = false;
  std::string playerPrefsKey = kDefaultPrefsKey;

  // --- state ---
  engine::Ref<LockerKey> key;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // The preference this locker writes once a key is used up in it.
  std::string PrefsKey() const;
  bool IsOpenedForGood() const;
  bool HasKey() const { return static_cast<bool>(key); }
  void PlayAnim(const std::string& state);

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine OpenRoutine();
  engine::Routine ReleaseKeyRoutine();
  engine::RoutineHandle opening_;
};

}  // namespace Game::Props