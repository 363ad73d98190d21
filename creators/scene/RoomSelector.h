#pragma once
// A button of the room-choice screen that opens one custom room in build
// mode ("custom_rooms/<roomId>"); held down for longPressDuration seconds it
// asks whether to reset the room, and "Yes" deletes the room's file and its
// picture, so the room next opens empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game::inline Creators {

class LongPressEventTrigger;

class RoomSelector : public engine::Component {
  ENGINE_COMPONENT(RoomSelector)
 public:
  static constexpr const char* path = "custom_rooms/";
  static constexpr const char* kDialogTitle = "Velloran";
  static constexpr const char* kResetQuestion = "Do you want to reset this room?";
  // The scene every custom room is built in.
  static constexpr const char* kSceneName = "SceneCreator";

  std::string roomId;
  float longPressDuration = 1.2f;
  engine::Ref<LongPressEventTrigger> longPressEventTrigger;

  void Start() override;
  void OnRoomSelected();
  void ResetRoom();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Creators