#pragma once
// The clicks of UI buttons and the open and close sounds of popups. One per
// app: the first survives scene loads, later copies remove themselves.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Fields;
}  // namespace engine

namespace Game::inline Foundation {

class UISoundManager : public engine::Component {
  ENGINE_COMPONENT(UISoundManager)
 public:
  enum class UIButtonType : int { NoSound = 0, Default = 1, Close = 2, PopupOpen = 3, PopupClose = 4 };

  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> defaultClick;
  std::shared_ptr<engine::AudioClip> closeClick;
  std::shared_ptr<engine::AudioClip> popupOpen;
  std::shared_ptr<engine::AudioClip> popupClose;

  // Plays the clip of `type` once on audioSource, over earlier UI sounds.
  void Play(UIButtonType type);

  static UISoundManager* Instance();

  void Awake() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;
};

// Button types in JSON: their names ("Close") or numbers.
void ReadButtonType(engine::Fields& f, const char* name, UISoundManager::UIButtonType& value);

}  // namespace Game::Foundation