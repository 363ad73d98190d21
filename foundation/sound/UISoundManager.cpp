/*
 * Maps a button type to one of four clips and plays it on a single source. Awake settles which
 * instance the rest of the UI reaches through Instance. ReadButtonType carries the types to and
 * from JSON for the components that hold one.
 */
#include "foundation/sound/UISoundManager.h"

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Foundation {

namespace {
engine::Ref<UISoundManager> g_instance;
// Indexed by the value of UIButtonType, so the order must match the enum: Close is 2 and "Close"
// stands at index 2. A new type needs its name at the same position.
constexpr std::array<const char*, 5> kTypeNames = {"NoSound", "Default", "Close", "PopupOpen", "PopupClose"};
}  // namespace

UISoundManager* UISoundManager::Instance() { return g_instance.get(); }

void UISoundManager::Awake() {
  if (UISoundManager* live = g_instance.get(); live && live != this) {
    // The whole object goes, not just this component. Its OnDestroy then leaves g_instance alone,
    // as that points at the live one.
    engine::Destroy(gameObject());
    return;
  }
  g_instance = this;
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  gameObject()->DontDestroyOnLoad();
}

void UISoundManager::OnDestroy() {
  if (g_instance.get() == this) g_instance = nullptr;
}

void UISoundManager::Play(UIButtonType type) {
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  std::shared_ptr<engine::AudioClip> clip;
  switch (type) {
    case UIButtonType::NoSound: break;
    case UIButtonType::Close: clip = closeClick; break;
    case UIButtonType::PopupOpen: clip = popupOpen; break;
    case UIButtonType::PopupClose: clip = popupClose; break;
    // Numbers from JSON are not range-checked, so a value outside the enum ends up here and sounds
    // like Default.
    default: clip = defaultClick; break;
  }
  if (clip && source->isActiveAndEnabled()) source->PlayOneShot(clip);
}

void UISoundManager::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("audioSource", audioSource);
  f.asset("defaultClick", defaultClick);
  f.asset("closeClick", closeClick);
  f.asset("popupOpen", popupOpen);
  f.asset("popupClose", popupClose);
}

void ReadButtonType(engine::Fields& f, const char* name, UISoundManager::UIButtonType& value) {
  if (f.writing()) {
    const int i = static_cast<int>(value);
    // A value without a name is written as its number, so 7 is saved as 7 and reads back as 7.
    f.node()[name] = (i >= 0 && i < static_cast<int>(kTypeNames.size())) ? nlohmann::json(kTypeNames[i]) : nlohmann::json(i);
    return;
  }
  // A missing field keeps what the caller already had, such as PopupOpen for a popup's openType.
  if (!f.has(name)) return;
  const nlohmann::json& j = f.node()[name];
  if (j.is_number_integer()) {
    value = static_cast<UISoundManager::UIButtonType>(j.get<int>());
    return;
  }
  if (j.is_string()) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
      if (j.get<std::string>() == kTypeNames[i]) {
        value = static_cast<UISoundManager::UIButtonType>(i);
        return;
      }
  }
  // An unknown name or another JSON type leaves the value unchanged.
  engine::Log::Warning(std::string("Unknown button sound type in \"") + name + "\": " + j.dump());
}

}  // namespace Game::Foundation
