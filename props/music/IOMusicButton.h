#pragma once
// One music layer's switch. Its layer plays all along (authored looping);
// the switch only mutes and unmutes it, and the master switch of the room's
// music controller can silence every layer at once.
#include "core/IObject.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Game::inline Props {

class IOMusicButton : public Core::IObject {
  ENGINE_COMPONENT(IOMusicButton)
 public:
  // --- authored ---
  // "anim1" while on, "anim0" while off.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> audioSource;
  bool isMusicOn = false;

  // --- state ---
  // The master switch as the controller last told it.
  bool globalMusicState = true;
  // Raised after every tap.
  engine::Signal<> onTapAction;

  bool IsMusicOn() const { return isMusicOn; }

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  // Flips its own switch; always true.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // The master switch: off mutes the layer whatever the button says.
  void SetMusicState(bool state);
  void SetVolume(float volume);
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowState();
};

}  // namespace Game::Props