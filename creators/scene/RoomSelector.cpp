/*
 * Puts two actions on one control: Start hooks the button's click to OnRoomSelected and the
 * trigger's long press to ResetRoom. OnRoomSelected loads the building scene for path + roomId,
 * and ResetRoom deletes the files stored under that same name.
 */
#include "creators/scene/RoomSelector.h"

#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/storage/StorageManager.h"
#include "creators/scene/LongPressEventTrigger.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline Creators {

void RoomSelector::Start() {
  auto* trigger = GetComponent<LongPressEventTrigger>();
  // Added here if the object has none; either way this selector's longPressDuration replaces the
  // trigger's own threshold.
  if (!trigger) trigger = gameObject()->AddComponent<LongPressEventTrigger>();
  trigger->durationThreshold = longPressDuration;
  longPressEventTrigger = trigger;
  engine::Ref<RoomSelector> self(this);
  trigger->onLongPress.AddListener([self] {
    if (RoomSelector* s = self.get()) {
      engine::Log::Info("Long pressed " + s->GetName());
      s->ResetRoom();
    }
  });
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener([self] {
      if (RoomSelector* s = self.get()) s->OnRoomSelected();
    });
}

void RoomSelector::OnRoomSelected() {
  // The release that ends a long press is not also a choice of the room.
  if (LongPressEventTrigger* t = longPressEventTrigger.get(); t && t->longPressTriggered) return;
  if (roomId.empty()) {
    engine::Log::Warning(GetName() + ": no room id; nothing to open");
    return;
  }
  // With roomId "room1" the sceneId is "custom_rooms/room1".
  nlohmann::json config = {{"sceneId", std::string(path) + roomId}, {"slotID", path}, {"createMode", true}};
  PP_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  GameManager::LoadScene(kSceneName, config);
}

void RoomSelector::ResetRoom() {
  // Copied because the answer arrives through a callback, which then needs nothing from this
  // selector.
  const std::string id = roomId;
  PluginManager::Instance()->UI->showDialog(kDialogTitle, kResetQuestion, {"Yes", "Cancel"}, [id](int index) {
    // Index 0 is "Yes". An empty id would name "custom_rooms/.json", so it deletes nothing.
    if (index != 0 || id.empty()) return;
    // Either may be missing (a room never opened has neither).
    StorageManager::Delete(std::string(path) + id + ".json");
    StorageManager::Delete(std::string(path) + id + ".png");
  });
}

void RoomSelector::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("roomId", roomId);
  f("longPressDuration", longPressDuration);
}

}  // namespace Game::Creators
