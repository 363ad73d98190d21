#pragma once
// The music room's fader: dragged up and down it sets the volume of every
// music layer, and the volume decides how the adults standing in its area
// move ("Idle" at almost nothing, then "Dance_1" to "Dance_3"). With every
// layer switched off they go back to "Idle". A master switch silences the
// layers. Nothing of it is saved.
#include <string>
#include <utility>
#include <vector>

#include "core/IObject.h"
#include "props/scene/ITapActionTarget.h"

namespace engine {
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Props {

class IOMusicButton;

class IOMusicDanceController : public Core::IObject, public ITapActionTarget {
  ENGINE_COMPONENT(IOMusicDanceController)
 public:
  // An animation and whether it means "not dancing".
  using Move = std::pair<std::string, bool>;

  // --- authored ---
  std::vector<engine::Ref<IOMusicButton>> ioMusicButtons;
  // The slider's top and bottom, as offsets from where it starts.
  float startY = 1;
  float endY = -1;
  engine::Ref<engine::BoxCollider2D> characterArea;
  std::shared_ptr<engine::Sprite> onSprite;
  std::shared_ptr<engine::Sprite> offSprite;
  engine::Ref<engine::SpriteRenderer> musicRenderer;

  // --- state ---
  bool isMusicOn = true;
  float worldTopY = 0;
  float worldBottomY = 0;
  float currentVolume = 0;

  // The room's dance for everybody at `volume` (below 0.05 is "Idle").
  static Move GroupMove(float volume);
  // The dance of one character stepping in (below 0.1 is "Idle").
  static Move SingleMove(float volume);
  // The adults placed in the room (not those in the palette).
  static std::vector<CharacterBehaviour*> AdultsIn(Core::InteractiveSystem* room);
  // Either hand holds something that gives the character its own animation.
  static bool HoldsAnimatedObject(CharacterBehaviour* c);

  void Init() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  // The fader stays where the finger left it.
  void OnReleased() override;
  // 0 at the bottom, 1 at the top.
  float VolumeAt(float y) const;

  // The master switch.
  void MusicOnOff();
  void CheckForMusic();
  void SetMusicVolume(float volume);
  // The group rule for every adult in the room.
  void SetCharacterAnimation();
  // True when there are buttons and none is on.
  bool IsAllMuted() const;
  // A character stepping into a dance area.
  void CheckPlayCharacterAnimation(CharacterBehaviour* character);
  void CheckPlayCharacterAnimation(const std::string& animationName, CharacterBehaviour* character, bool noDance);
  // "music": the master switch.
  void OnTapAction(const std::string& action, int argument, engine::Component* button) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void AllIdle();
  std::vector<std::pair<engine::Ref<IOMusicButton>, int>> listeners_;
};

}  // namespace Game::Props